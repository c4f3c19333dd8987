// The rotary wheel's texts and pictures: the tokens of its data and result
// grids, its short description, its component rows and data-sheet values,
// its symbol in the unit view, its reaction to option changes (the unit's
// stacked flag and the two filter banks) and its sound attenuation.
//
// The winter figures come from the check record when the wheel is designed
// for summer (winter box clear) and its maker is not Hoval; otherwise from
// the design record.
#include "airprops/gas/Gas.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/grid/GridTokens.h"
#include "foundation/pictures/EMF.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/ReportSheet.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTexts.h"
#include "sections/framework/ViewServices.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"

#include <cmath>

namespace zan {

namespace {

using testi::P;

// Options of the wheel.
constexpr int kDisposizione = 167, kIgroscopico = 168, kVariatore = 169;
// Each bank has a class option and a companion option: 171 with 219 for FiltroRec, 207 with 220
// for FiltroRecEsp. UpdateImmagine and LoadAttenuazione must pair them alike, or a curve id mixes
// the numbers of two banks.
constexpr int kClasseRec = 171, kClasseRecEsp = 207, kPerditeRec = 219, kPerditeRecEsp = 220;
// Unlike the class options, these are held once for both banks: tokens 18 and 1018, for example,
// read the same option 172.
constexpr int kManometro = 172, kCelleParte = 173, kPannello = 174, kEstraibili = 175, kTelaio = 196;
constexpr int kDoppiaMandata = 203;
constexpr int kOrizzontale = 449, kVerticale = 450, kSovrapposta = 539;
// The views redraw the unit for a new arrangement.
constexpr long kHintDisposizione = 20;
// The line of a filter bank is cut at the last blank at or before this place.
constexpr int kTaglioLinea = 110;

QString fn(double x) {
    return FormatNumber(FinitoOZero(x), 2);
}

// Rounds, where tronca cuts: 1234.6 gives "1235" here and 1234 there.
QString interi(double x) {
    return QString::asprintf("%.0f", FinitoOZero(x));
}

// Converting a NaN or infinity to int is undefined in C++, hence the test. A finite value must
// still fit an int; the fraction is cut toward zero, so -3.7 gives -3.
int tronca(double v) {
    return std::isfinite(v) ? int(v) : 0;
}

// Works on its own copy of the text, so the motor fields passed in keep their units. The removal
// is case-sensitive and takes out every occurrence, which is why callers list both "V" and "v".
QString senza(QString testo, std::initializer_list<const char*> parti) {
    for (const char* p : parti)
        testo.remove(QLatin1String(p));
    return testo;
}

// The number the catalogue attaches to a value (its share of the
// pressure-drop curve id); 0 when the value is unknown.
double numeroValore(const CBaseSect& s, int valore) {
    const auto v = s.ValoriAccessori.constFind(valore);
    return v == s.ValoriAccessori.constEnd() || !std::isfinite(v->val2) ? 0.0 : v->val2;
}

// The pressure-drop curve of a bank by its class value and its companion
// value: the class value's number, whole, + the companion value's, whole.
int curvaBanco(const CBaseSect& s, int classe, int compagna) {
    // The class number is cut before the sum and the total after it: 3.7 and 2.6 give 3 + 2.6 =
    // 5.6, so curve 5, where a plain sum of 6.3 would give 6. An unknown value adds 0.
    return tronca(std::trunc(numeroValore(s, classe)) + numeroValore(s, compagna));
}

// The class values of the two banks, their filter kind index and texts.
struct Classe {
    // The first two fields are the search keys, one for each bank; tipo goes into the bank's
    // Efficienza, and the rest are text ids for P().
    int rec, recEsp, tipo;
    int cornice, corniceEsp; // the line's frame text
    int testo, testoEsp;     // the class text put into it
    int breve, breveEsp;     // the short description's line
};
// A new class needs a row here with the values of both banks. Without one the bank counts as
// fitted but keeps its previous Efficienza, and its description lines stay blank.
constexpr Classe kClassi[] = {
    {458, 573, 6, 100042, 100045, 1150010, 1150010, 102610, 102650},
    {459, 574, 7, 100042, 100045, 1150020, 1150020, 102620, 102651},
    {460, 575, 8, 100010, 100014, 1150000, 1150000, 102630, 102652},
    {614, 618, 15, 100042, 100045, 1150040, 1150040, 102621, 102653},
    {615, 619, 16, 100042, 100045, 1150050, 1150050, 102622, 102654},
    {616, 620, 2, 100042, 100045, 1150060, 1150060, 102623, 102655},
    {617, 621, 3, 100042, 100045, 1150070, 1150070, 102624, 102656},
    {663, 665, 4, 100042, 100045, 1150080, 1150080, 102625, 102657},
    {670, 672, 17, 100042, 100045, 1150030, 102877, 102626, 102658},
};
// These two values have no row in kClassi, so classe() returns null for them and the texts stay
// blank.
constexpr int kSenzaBanco = 551, kSenzaBancoEsp = 576;

// `esp` picks the key column: 573 is found only with esp true. The pointer refers to the constant
// table, so callers may keep it and must not free it.
const Classe* classe(int valore, bool esp) {
    for (const Classe& c : kClassi)
        if ((esp ? c.recEsp : c.rec) == valore) return &c;
    return nullptr;
}

// The panel-cell kinds whose gauges have the panel-cell texts.
bool celleFini(int tipo) {
    // These are the kinds of the rows 458, 459, 460 and 670 in kClassi; the other rows' kinds take
    // the second text of each gauge pair.
    return tipo == 6 || tipo == 7 || tipo == 8 || tipo == 17;
}

} // namespace

// ---- Option changes ---------------------------------------------------------------------------

void CRecupRotativoSect::UpdateImmagine(int optionId, int valueId) {
    // Without damper 1 the whole change is ignored, the redraw flag included.
    if (!GetSerranda(1)) return;
    if (optionId == kDisposizione) {
        // Not final for 539: this sets the flag to true, and the tests on the value further down
        // set it back to false.
        if (Offerta) Offerta->Verticale = valueId != kOrizzontale;
        if (valueId != kOrizzontale) MargineSimbolo = 0;
    }
    // The banks: fitted and classed by their class option, their curve by
    // the class and its companion option.
    const auto banco = [&](CFiltriACellaRec& b, bool& montato, int opzClasse, int opzCompagna, bool esp) {
        // The helper runs for both banks at each change, and this test leaves alone the bank the
        // option does not belong to: option 219 touches FiltroRec only.
        if (optionId != opzClasse && optionId != opzCompagna) return;
        // Only the class option decides whether the bank is fitted; a change of the companion
        // option leaves that flag and Efficienza as they were and only renews the curve.
        if (optionId == opzClasse) {
            montato = true;
            if (valueId == (esp ? kSenzaBancoEsp : kSenzaBanco))
                montato = false;
            else if (const Classe* c = classe(valueId, esp))
                b.Efficienza = c->tipo;
        }
        // The accessory grid tells the section of a value before it stores
        // it: the option that changes counts with the value given.
        const int classe = optionId == opzClasse ? valueId : GetValoreAccessorio(opzClasse);
        // From here on the local `classe` hides the function of that name, so the table lookup has
        // to stay above it. When option 171 changes to 459, the class is 459 and the companion is
        // the stored value of option 219.
        const int compagna = optionId == opzCompagna ? valueId : GetValoreAccessorio(opzCompagna);
        b.IdPerdite = curvaBanco(*this, classe, compagna);
        // Both pressure drops belong to the previous curve and must not outlast the change of
        // IdPerdite.
        b.PerditaPulita = 0;
        b.PerditaFinale = 0;
    };
    banco(FiltroRec, ConFiltroRec, kClasseRec, kPerditeRec, false);
    banco(FiltroRecEsp, ConFiltroRecEsp, kClasseRecEsp, kPerditeRecEsp, true);
    if (Offerta) {
        // These tests come after the arrangement block and have the last word on Verticale: 449
        // and 539 end as false, 450 as true. Only 449 and 450 also reset the move-on-top state.
        if (valueId == kOrizzontale) {
            Offerta->Verticale = false;
            Offerta->ResetMoveOnTop();
        } else if (valueId == kVerticale) {
            Offerta->Verticale = true;
            Offerta->ResetMoveOnTop();
        } else if (valueId == kSovrapposta) {
            Offerta->Verticale = false;
        }
    }
    // Sent once Verticale has its final value; sent earlier, the views would redraw the unit with
    // the old stacking.
    if (optionId == kDisposizione) updateHints().UpdateAllViews(nullptr, kHintDisposizione, nullptr);
    // Set for every option that gets this far, including those that concern neither the
    // arrangement nor a bank.
    FlagRidisegno = true;
}

// ---- Sound ------------------------------------------------------------------------------------

void CRecupRotativoSect::LoadAttenuazione(double key, double) {
    // The caller's second argument is ignored: the sum starts from zero here, with the section's
    // own curve first (add 0) and the others after it (add 1).
    Attenuazioni.fill(0);
    // The calls in this method name CBaseSect on purpose: an unqualified call would dispatch back
    // to this override and recurse without end.
    CBaseSect::LoadAttenuazione(key, 0);
    const CSerrandeSect* d1 = GetSerranda(1);
    const CSerrandeSect* d3 = GetSerranda(3);
    const auto opzione = [](const CSerrandeSect* d, int o) { return d ? d->GetValoreAccessorio(o) : -1; };
    // Curve 97 needs all three conditions: dampers 1 and 3 both set to no model, and no
    // recirculation damper. Otherwise 98 is loaded.
    const bool senzaSerrande = opzione(d1, opzserr::ModelloSerranda) == opzserr::Nessuna &&
                               opzione(d3, opzserr::ModelloSerranda) == opzserr::Nessuna &&
                               !IsSerrandaPresente(2);
    CBaseSect::LoadAttenuazione(senzaSerrande ? 97 : 98, 1);
    // The outdoor-air damper is damper 3 on the wheel.
    if (opzione(d3, opzserr::GrigliaProtezione) == opzserr::GrigliaSi) CBaseSect::LoadAttenuazione(99, 1);
    const auto curva = [&](int classe, int compagna) {
        // The same sum that UpdateImmagine stores in IdPerdite, worked out again from the stored
        // options: numbers 3 and 2 load curve 5.
        return curvaBanco(*this, GetValoreAccessorio(classe), GetValoreAccessorio(compagna));
    };
    if (ConFiltroRec) CBaseSect::LoadAttenuazione(curva(kClasseRec, kPerditeRec), 1);
    if (ConFiltroRecEsp) CBaseSect::LoadAttenuazione(curva(kClasseRecEsp, kPerditeRecEsp), 1);
}

// ---- Symbol -----------------------------------------------------------------------------------

QString CRecupRotativoSect::NomeSimbolo() const {
    // The suffix order is part of the file name. Arrangement 539 with recirculation and an exhaust
    // bank gives "rot2ricF.emf"; 450 with the same fittings gives "rot2ric.emf", as the F belongs
    // to 539 alone.
    const int disposizione = GetValoreAccessorio(kDisposizione);
    QString nome = disposizione == kOrizzontale ? QStringLiteral("rot1") : QStringLiteral("rot2");
    if (IsSerrandaPresente(2)) nome += QStringLiteral("ric");
    if (ConFiltroRecEsp && disposizione == kSovrapposta) nome += QStringLiteral("F");
    return nome + QStringLiteral(".emf");
}

// With `draw` false the method only measures: it still chooses the picture, sets RettSimbolo and
// returns the width. The incoming `r` counts only in scale mode; otherwise it is worked out from
// the width.
int CRecupRotativoSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    if ((Offerta && Offerta->InCaricamento) || !GetSerranda(1)) return 0;
    // The allowance is 89 pixels at 96 dpi and grows with the screen: at 144 dpi it is 133.5. A
    // stacked unit has none.
    MargineSimbolo = Offerta && Offerta->Verticale ? 0 : 89.0 * ScreenDpi() / 96.0;
    CaricaImmagine(NomeSimbolo());
    // The wheel stands across both decks (exhaust above, outdoor air below):
    // its symbol rises above the row by the upper deck's allowance, as an
    // upper-deck symbol does. Moving the top down instead left a symbol of a
    // few pixels in a row of 100.
    t = tronca(t - MargineSimbolo);
    // A picture that failed (ratio 0) takes the percentage width.
    const SwitchSimboli& sw = theSwitchSimboli();
    // The ratio is height over width, as the division below shows: a height of 300 with ratio 1.5
    // gives a width of 200.
    const double rapporto = Immagine ? Immagine->GetAspectRatio() : 0.0;
    int w = 0;
    // A right edge of 0 means that the caller gave no width, so even in scale mode the width then
    // comes from the proportions or the percentage. At 100 percent the symbol is as wide as it is
    // high.
    if (sw.inScala && r != 0)
        w = r - l;
    else if (sw.proporzioni && rapporto > 0)
        w = tronca((b - t) / rapporto);
    else
        w = tronca(double(PercLarghezzaSimbolo) * (b - t) / 100.0);
    // Drawing leftwards, the incoming `l` is the symbol's right edge, so `r` must take it before
    // `l` moves: l 500 and width 200 give 300 to 500. Drawing rightwards, the same figures give
    // 500 to 700.
    if (Offerta && Offerta->DisegnoVersoSinistra) {
        r = l;
        l = l - w;
    } else {
        r = l + w;
    }
    // A picture that is missing or not loaded is skipped, but the rectangle and the width stand,
    // so the symbol keeps its place in the row.
    if (draw && dc && Immagine && Immagine->isLoaded()) Immagine->Draw(*dc, QRect(l, t, r - l, b - t));
    RettSimbolo.setCoords(l, t, r, b);
    if (draw && dc) {
        // Damper 1 is the exhaust damper, damper 3 the outdoor-air damper.
        const bool orizzontale = GetValoreAccessorio(kDisposizione) != kOrizzontale;
        CSerrandeSect* d1 = GetSerranda(1);
        CSerrandeSect* d3 = GetSerranda(3);
        // A missing damper counts as not internal, so the drawing calls below may be given a null
        // damper together with false.
        const auto interna = [](const CSerrandeSect* d) {
            return d && d->GetValoreAccessorio(opzserr::ModelloSerranda) == opzserr::Interna;
        };
        // Dampers and filters are painted after the wheel's picture, as they lie over it.
        DisegnaAccessoriLato1(dc, l, t, r, b, d1, interna(d1), orizzontale);
        DisegnaAccessoriLato3(dc, l, t, r, b, d3, interna(d3), orizzontale);
        if (ConFiltroRec) DisegnaFiltri(dc, l, t, r, b, d1, interna(d1), orizzontale, 1);
        if (ConFiltroRecEsp) DisegnaFiltri(dc, l, t, r, b, d3, interna(d3), orizzontale, 0);
    }
    return w;
}

// ---- Grids ------------------------------------------------------------------------------------

bool CRecupRotativoSect::LoadGriglia(bool sopra, int tipoModulo) {
    // Set before the base call, which is given no file name and so depends on this field.
    NomeFileGriglia =
        sopra || tipoModulo == 3 ? QStringLiteral("RecRotativo1.ogl") : QStringLiteral("RecRotativo.ogl");
    // Only the data grid decides the return value: a result grid that cannot be read is logged and
    // left out, and the load can still succeed.
    const bool esito = CBaseSect::LoadGriglia(sopra, tipoModulo);
    if (tipoModulo == 0) {
        auto risultati = std::make_shared<CCoreGrid>();
        QString errore;
        if (risultati->LoadLayout(theCartellaReport(), QStringLiteral("RecRotativoRisultati.ogl"), &errore)) {
            risultati->SetUndoRecording(false);
            risultati->SetPrinterMetrics(false);
            risultati->OnGridInitialUpdate();
            // Handed over only once its layout is read, so FillGriglia and AddToStampa never meet
            // a half-loaded grid.
            Griglia2 = std::move(risultati);
        } else {
            qWarning("Rotary wheel: the result grid cannot be read: %s", qPrintable(errore));
            // Drops the grid of an earlier load too, so that old results are not shown or printed;
            // the users of Griglia2 test it for null.
            Griglia2.reset();
        }
    } else {
        Griglia2.reset();
    }
    return esito;
}

void CRecupRotativoSect::FillGriglia(CCoreGrid* grid) {
    CBaseSect::FillGriglia(grid);
    // The result grid goes through the same base filling as the data grid.
    if (Griglia2 && Griglia2->GetRowCount() > 0) CBaseSect::FillGriglia(Griglia2.get());
}

void CRecupRotativoSect::AddToStampa(IStampaReport* report) {
    if (!report) return;
    CBaseSect::AddToStampa(report);
    if (Griglia2 && Griglia2->GetRowCount() > 0) report->AppendGriglia(*Griglia2);
}

void CRecupRotativoSect::GetDescrizioneBreve(QStringList& lines) {
    // Two lines are appended in every case, an empty one for a bank without a class, so the
    // exhaust bank's text is always the second.
    const Classe* c = classe(GetValoreAccessorio(kClasseRec), false);
    const Classe* e = classe(GetValoreAccessorio(kClasseRecEsp), true);
    lines.append(c ? P(c->breve) : QString());
    lines.append(e ? P(e->breveEsp) : QString());
}

void CRecupRotativoSect::GetEtichetta(int id, const QString& cell, QString& out) {
    // The id range selects the source: 171 is taken as an accessory option, 10415 as a text id,
    // and 1 or less goes to the base.
    if (id >= 2 && id <= 2000)
        GetTestoAccessorio(id, cell, out);
    else if (id > 2000)
        out = P(id);
    else
        CBaseSect::GetEtichetta(id, cell, out);
}

void CRecupRotativoSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    // The blank is what a token shows when its case writes nothing, such as a winter figure with
    // winter printing off or a bank that is not fitted. Cases that must give an empty text clear
    // it themselves.
    out = QStringLiteral(" ");
    const bool C = CALCOLOINVERNO == 0 && Ditta != 3;
    const SRecuResult& M = Risultato;
    const SRecuResult& V = RisultatoVerifica;
    // R serves only the figures both records hold in the same field. The outlet temperatures and
    // humidities do not: the check record has them in rTESTERNA and the like, the design record in
    // rTESTERNAR and the like, so those cases choose by C.
    const SRecuResult& R = C ? V : M; // the winter figures
    const bool inverno = STAMPAINVERNO != 0;
    const auto se = [&](const QString& v) {
        if (inverno) out = v;
    };
    // The bank of a token (the exhaust bank's tokens are 1000 above).
    const bool esp = (id >= 1018 && id <= 1023) || id == 2226 || id == 2227;
    // For a token that concerns no bank this is simply FiltroRec, and it goes unused.
    CFiltriACellaRec& banco = esp ? FiltroRecEsp : FiltroRec;
    const bool montato = esp ? ConFiltroRecEsp : ConFiltroRec;
    const auto lineaBanco = [&](bool lineaEsp) {
        CFiltriACellaRec& b = lineaEsp ? FiltroRecEsp : FiltroRec;
        // Both bank lines share TestoFiltri, which holds the cut-off rest of the last line made,
        // so it must be read before the other bank's line is built. It is cleared first, so a
        // short line or an absent bank leaves no old rest.
        TestoFiltri.clear();
        if (!(lineaEsp ? ConFiltroRecEsp : ConFiltroRec)) return;
        QString lavoro = b.GetTestoClasse(false);
        QString linea = QStringLiteral(" ");
        if (const Classe* c = classe(GetValoreAccessorio(lineaEsp ? kClasseRecEsp : kClasseRec), lineaEsp)) {
            linea = P(lineaEsp ? c->corniceEsp : c->cornice);
            lavoro = P(lineaEsp ? c->testoEsp : c->testo);
        }
        ReplaceText(QStringLiteral("(V1)"), linea, lavoro);
        ReplaceText(QStringLiteral("(V2)"), linea, b.TestoConteggi(0, 1));
        // In a line of 130 characters with blanks at 104 and 112, the cut falls at 104: characters
        // 0 to 103 stay, the rest from 105 goes to TestoFiltri and the blank is dropped. A line
        // with no blank up to place 110 stays whole.
        if (linea.size() >= kTaglioLinea && !(Offerta && Offerta->LunghezzeCustom)) {
            int taglio = -1;
            for (int i = 0; i < linea.size() && i <= kTaglioLinea; ++i)
                if (linea[i] == QLatin1Char(' ')) taglio = i;
            if (taglio >= 0) {
                TestoFiltri = linea.mid(taglio + 1);
                linea = linea.left(taglio);
            }
        }
        out = linea;
    };
    switch (id) {
    case 2:
        se(interi(PORTESTERNA));
        break;
    case 8:
        se(interi(PORTESPULSA));
        break;
    case 3:
        se(fn(TEMPESTERNA));
        break;
    case 9:
        se(fn(TEMPESPULSA));
        break;
    case 4:
        se(interi(URESTERNA));
        break;
    case 10:
        se(interi(URESPULSA));
        break;
    case 5:
        se(C ? fn(V.rTESTERNA) : fn(M.rTESTERNAR));
        break;
    case 6:
        // The %d format relies on rDPESTERNA being an integer; a change of the field's type must
        // change the format too.
        se(C ? fn(V.rDPESTERNA) : QString::asprintf("%d", M.rDPESTERNA));
        break;
    case 7:
        se(fn(R.rPOTENZA));
        break;
    case 11:
        se(C ? fn(V.rTESPULSA) : fn(M.rTESPULSAR));
        break;
    case 12:
        se(C ? fn(V.rDPESPULSA) : QString::asprintf("%d", M.rDPESPULSA));
        break;
    case 13:
        se(fn(R.rRENDIMENTO));
        break;
    case 14:
        se(C ? fn(V.rURESTERNA) : interi(M.rURESTERNAR));
        break;
    case 15:
        se(C ? fn(V.rURESPULSA) : interi(M.rURESPULSAR));
        break;
    case 66:
        se(interi(RoundTo(FinitoOZero(R.rDPESTERNAREALE), 0)));
        break;
    case 67:
        se(interi(RoundTo(FinitoOZero(R.rDPESPULSAREALE), 0)));
        break;
    case 17:
        // The model does not pass through se(), so it prints with winter printing off as well.
        out = M.rMODELLO;
        break;
    case 18:
    case 1018:
        if (!montato) break;
        // The gauge option is common to both banks, but for 690 and 691 the text follows the
        // bank's own class: with 690, kind 6 prints 157375 and kind 15 prints 157376.
        switch (GetValoreAccessorio(kManometro)) {
        case 462:
            out = P(102420);
            break;
        case 463:
            out = P(102430);
            break;
        case 464:
            out = P(102510);
            break;
        case 599:
            out = P(12913);
            break;
        case 690:
            out = P(celleFini(banco.Efficienza) ? 157375 : 157376);
            break;
        case 691:
            out = P(celleFini(banco.Efficienza) ? 157379 : 157380);
            break;
        default:
            break;
        }
        break;
    case 19:
    case 1019:
        if (!montato) break;
        // Only 465 prints nothing; each value other than 465 and 466 takes text 102450.
        if (const int v = GetValoreAccessorio(kCelleParte); v == 466)
            out = P(102440);
        else if (v != 465)
            out = P(102450);
        break;
    case 20:
    case 1020:
        if (montato && GetValoreAccessorio(kEstraibili) == 472) out = P(100150);
        break;
    case 21:
    case 1021:
        if (montato && GetValoreAccessorio(kPannello) == 469) out = P(100100);
        break;
    case 23:
    case 1023:
        if (montato && GetValoreAccessorio(kTelaio) == 530) out = P(11293);
        break;
    case 22:
        lineaBanco(false);
        break;
    case 26:
        lineaBanco(true);
        break;
    case 2222:
    case 2226:
        if (montato) banco.GetDescrizioneTecnica(4, QStringLiteral("/v4"), out);
        break;
    case 2223:
    case 2227:
        if (montato && GetValoreAccessorio(kDoppiaMandata) == 563) out = P(11291);
        break;
    case 36: {
        // The water the wheel moves, kg/h.
        CGas gas;
        const double x = gas.GetHumidityRatio(TEMPESPULSA, URESPULSA, 1.013) -
                         gas.GetHumidityRatio(M.rTESPULSAR, M.rURESPULSAR, 1.013);
        // With a humidity difference of 3 and a flow of 10000 this is 3 / 1000 * 10000 * 1.204 =
        // 36.12, printed as 36. The outlet state is the design record's, even when the winter
        // figures come from the check record.
        out = interi(x / 1000 * PORTESPULSA * 1.204);
        break;
    }
    case 140: {
        out.clear();
        if (!Offerta) break;
        const double d1 = Offerta->GetPortata(99) - PORTESTERNA;
        const double d2 = Offerta->GetPortata(-1) - PORTESPULSA;
        // The text appears only when the two differences are unequal: unit flows 10000 and 9000
        // against wheel flows of 9000 each give 1000 and 0. Equal differences leave it empty.
        if (d1 == d2) break;
        out = P(157394);
        ReplaceText(QStringLiteral("(V1)"), out, interi(d1));
        ReplaceText(QStringLiteral("(V2)"), out, interi(d2));
        break;
    }
    case 168: {
        out.clear();
        const int v = GetValoreAccessorio(kIgroscopico);
        if (v == 452)
            out = P(104120);
        else if (v == 453)
            out = P(GetLineaProdotto() == 2 ? 104120 : 104130);
        break;
    }
    case 170:
        out.clear();
        if (Ditta == 1) out = P(97170);
        break;
    case 171:
    case 200:
        // Handled here so that these two tokens stay empty and do not reach the base's texts.
        out.clear();
        break;
    case 172:
        out.clear();
        // An exact comparison: any other figure, NaN included, takes 97190.
        if (Ditta == 1) out = P(M.rVALORE18 == 1.0 ? 97180 : 97190);
        break;
    case 179:
    case 180:
        out = interi(M.rALTEZZA);
        break;
    case 181:
        out = interi(M.rLUNGHEZZA);
        break;
    case 182:
        out = fn(M.rRISULTATO);
        break;
    case 183:
        out = fn(M.rVALORE104);
        break;
    case 201:
        out = senza(MotoreTensione, {"V", "v"});
        break;
    case 202:
        out = senza(MotoreFrequenza, {"Hz", "HZ"});
        break;
    case 203:
        // A power of 0 means none is known and prints empty rather than 0.000; 0.37 prints as
        // 0.370.
        out = MotorePotenza > 0 ? QString::asprintf("%.3f", MotorePotenza) : QString();
        break;
    case 204:
        out = senza(MotoreCorrente, {"A", "a"});
        break;
    default:
        CRecuperatoreSect::GetDescrizioneTecnica(id, cell, out);
        break;
    }
}

// ---- Component rows and data sheet ------------------------------------------------------------

void CRecupRotativoSect::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid) return;
    const auto riga = [&](const QString& etichetta, const QString& valore) {
        const int row = grid->GetRowCount() + 1;
        // If the row cannot be inserted nothing is written, as the values would fall outside the
        // grid.
        if (!grid->InsertRows(row, 1)) return;
        grid->SetValueRange(row, 3, etichetta);
        // Null and empty differ here: QString() marks a row with a label only and leaves the value
        // cell alone, while an empty text is still written.
        if (!valore.isNull()) grid->SetValueRange(row, 18, valore);
    };
    riga(QStringLiteral("Perdita di carico aria esterna (pa)"), QString::number(Risultato.rDPESTERNA));
    riga(QStringLiteral("Perdita di carico aria espulsa (pa)"), QString::number(Risultato.rDPESPULSA));
    FillDatiComponentiBase(grid);
    // Called for its effects, the filter-bank message and the view's refresh. It returns true in
    // every case, so the rows below follow even with a bank that does not fit.
    if (!ControllaValidita()) return;
    const bool jov = GetLineaProdotto() == 2;
    riga(QStringLiteral("Modello selezionato"), Risultato.rMODELLO);
    if (!jov) {
        riga(QStringLiteral("Prezzo modello:"),
             QStringLiteral("€ ") +
                 FormatCurrency(Prezzi.empty() ? COleCurrency() : Prezzi[0].prezzoUnitario));
        riga(QStringLiteral("Numero di pezzi:"), QString::asprintf("%d", Risultato.rNUMREC));
    }
    riga(GetValoreAccessorio(kIgroscopico) == 452 ? QStringLiteral("Modello igroscopico")
                                                  : QStringLiteral("Modello standard"),
         QString());
    riga(GetValoreAccessorio(kVariatore) == 455 ? QStringLiteral("Con variatore di velocità")
                                                : QStringLiteral("Senza variatore di velocità"),
         QString());
    if (!jov) {
        int voce = 1;
        FillDatiComponentiAccessori(grid, voce);
    }
}

bool CRecupRotativoSect::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    // A caller gives either a document to fill or a Word document in which one is inserted for
    // this section type; with neither, or if the insertion fails, the result is false.
    if (!documento) {
        if (!word) return false;
        documento = word->InsertCapitolato(IdSezione);
        if (!documento) return false;
    }
    documento->Attiva();
    documento->AzzeraFormatoRicerca();
    // Written as numbers, as the base writes its own: rounded to 2 decimals,
    // no trailing zeros.
    documento->SostituisciSegnaposto(327, fn(RoundTo(FinitoOZero(Risultato.rPOTENZA), 2)));
    documento->SostituisciSegnaposto(328, fn(RoundTo(FinitoOZero(Risultato.rRENDIMENTO), 2)));
    // Passes on the document found or inserted above, so the base works on the same one even when
    // the caller gave null.
    return CRecuperatoreSect::FillSchedaTecnica(documento, word, tipo);
}

} // namespace zan
