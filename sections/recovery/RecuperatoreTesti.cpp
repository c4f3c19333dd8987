// The technical description, the sheet-metal text, the data sheet and the
// damper captions of a heat-recovery section: the value tokens both kinds
// share (the damper, grille, joint and control lines, the season figures of
// the two selection results, the efficiencies), the damper blocks of the
// sheet-metal list, the section's placeholders and its dampers' texts in the
// offer document. They read the section and its dampers and change nothing
// but the work text of the filter lines.
#include "airprops/gas/Gas.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/SectionTexts.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/RecuperatoreSect.h"

#include <cmath>

namespace zan {

namespace {

using testi::P;

// The text is taken by value, so the replacement works on a copy and the caller's string changes
// only if the result is assigned back.
QString conV(QString testo, const char* codice, const QString& valore) {
    ReplaceText(QString::fromLatin1(codice), testo, valore);
    return testo;
}

QString fn(double x) {
    return FormatNumber(FinitoOZero(x), 2);
}

// "%.1f" of a value rounded to one decimal.
QString unDecimale(double x) {
    return QString::asprintf("%.1f", RoundTo(FinitoOZero(x), 1));
}

// Rounds to the nearest whole number instead of cutting: 12.7 is written as 13.
QString interi(double x) {
    return QString::asprintf("%.0f", FinitoOZero(x));
}

// The humidity ratio (g/kg) of an air state at 1.013 bar.
double umidita(double t, double rh) {
    return CGas().GetHumidityRatio(t, rh, 1.013);
}

// The line of one damper: count, material and the body text of its path.
QString lineaSerranda(const CRecuperatoreSect& s, int n) {
    const CSerrandeSect* d = s.GetSerranda(n);
    if (!d) return QStringLiteral(" ");
    QString materiale;
    int testo = 0;
    double portata = 0;
    bool presente = true;
    if (n == 2) {
        const int o121 = d->GetValoreAccessorio(opzserr::Ricircolo);
        if (o121 == opzserr::RicircoloZincata) materiale = P(98360);
        if (o121 == opzserr::RicircoloAlluminio) materiale = P(98370);
        testo = 102540;
        portata = s.Offerta ? s.Offerta->GetPortata(-1) : 0;
    } else {
        const int o94 = d->GetValoreAccessorio(opzserr::Materiale);
        if (o94 == opzserr::Zincata) materiale = P(98360);
        if (o94 == opzserr::Alluminio) materiale = P(98370);
        // Damper 1 of a plate and damper 3 of a wheel are on the outdoor-air path.
        const bool esterna = (n == 1) == (s.IdSezione == SezRecuperatoreStatico);
        // The comparison above works out as follows: on a plate, n = 1 is outdoor and n = 3
        // exhaust; on any other type, n = 1 is exhaust and n = 3 outdoor. The text number and the
        // flow below both hang on it, so they must change together.
        const int o197 = d->GetValoreAccessorio(opzserr::ModelloSerranda);
        presente = o197 != opzserr::Nessuna;
        if (!presente)
            testo = esterna ? 156000 : 156010;
        else if (o197 == opzserr::Interna)
            testo = esterna ? 156120 : 156130;
        else
            testo = esterna ? 102520 : 102530;
        portata = esterna ? s.PORTESTERNA : s.PORTESPULSA;
    }
    QString corpo = P(testo);
    // Without a damper the line still gives the size and flow of the path, but there is no
    // material to fill in, so (V1) is not touched.
    if (presente) corpo = conV(corpo, "(V1)", materiale);
    corpo = conV(corpo, "(V2)", d->TestoMisure());
    corpo = conV(corpo, "(V4)", FormatNumber(FinitoOZero(portata), 0));
    // The body is joined on after formatting instead of being part of the format string, so a
    // percent sign in a translated text stays plain text.
    return QString::asprintf("N°%d ", d->Unita()) + corpo;
}

// The damper's option has the value.
bool opzione(const CRecuperatoreSect& s, int n, int option, int value) {
    const CSerrandeSect* d = s.GetSerranda(n);
    return d && d->GetValoreAccessorio(option) == value;
}

} // namespace

// Each id is one value token. The answer starts as a single blank, and a case whose condition
// fails leaves that blank unless it clears the text first. Blank and empty are therefore two
// different answers, and a new case has to choose between them.
void CRecuperatoreSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    out = QStringLiteral(" ");
    const SRecuResult& M = Risultato;
    const SRecuResult& C = RisultatoVerifica;
    // Winter is the design season: the winter figures are the main result's.
    const bool W = CALCOLOINVERNO != 0 || HasNoCalcoloEstate();
    // With W true, winter reads the main result and summer the verification; with W false the two
    // swap. Cases that use these names need not know which season was the design one.
    const SRecuResult& inverno = W ? M : C;
    const SRecuResult& estate = W ? C : M;
    // Print gates only: they decide whether a season's figures are shown, not which result they
    // are read from.
    const bool h = STAMPAINVERNO != 0, e = VERIFICA != 0;
    const CSerrandeSect* d1 = GetSerranda(1);
    const CSerrandeSect* d3 = GetSerranda(3);
    // A text that starts empty and is written when the damper's option has the value.
    const auto accessorio = [&](int n, int option, int value, int testo) {
        // Cleared first, so an option that does not match gives an empty text and not the initial
        // blank.
        out.clear();
        if (opzione(*this, n, option, value)) out = P(testo);
    };
    // A figure under a print gate.
    const auto se = [&](bool gate, const QString& v) {
        // The gate covers the assignment alone. The value is an argument, so it is worked out on
        // every call, even when it is not printed.
        if (gate) out = v;
    };
    const auto frazione = [&](int) {
        // The unit does not keep its treatment chain's air fractions: no
        // figure rather than a made-up one.
        return QStringLiteral(" ");
    };
    switch (id) {
    case 16:
        out.clear();
        if (IsSerrandaPresente(2))
            out = P(opzione(*this, 2, opzserr::Ricircolo, opzserr::RicircoloAlluminio) ? 98410 : 98420);
        break;
    case 30:
        // A damper on the upper deck gets no line here; the blank stays.
        if (d1 && !d1->OnTop) out = lineaSerranda(*this, 1);
        break;
    case 35:
        if (!IsSerrandaPresente(2))
            out.clear();
        else
            out = lineaSerranda(*this, 2);
        break;
    case 39:
        if (d3 && !d3->OnTop) out = lineaSerranda(*this, 3);
        break;
    case 32:
        accessorio(1, opzserr::Giunto, opzserr::GiuntoSi, 11540);
        break;
    case 41:
        accessorio(3, opzserr::Giunto, opzserr::GiuntoSi, 11540);
        break;
    case 331:
        accessorio(1, opzserr::GrigliaProtezione, opzserr::GrigliaSi, 11690);
        break;
    case 412:
        accessorio(3, opzserr::GrigliaProtezione, opzserr::GrigliaSi, 11690);
        break;
    case 332:
        accessorio(1, opzserr::Opzione93, opzserr::Valore246, 11750);
        break;
    case 411:
        accessorio(3, opzserr::Opzione93, opzserr::Valore246, 11750);
        break;
    case 161:
        // Does not go through accessorio, so a failed test leaves the blank where the matching
        // cases of dampers 1 and 3 leave an empty text. Case 162 does the same.
        if (opzione(*this, 2, opzserr::Opzione120, 313)) out = P(11750);
        break;
    case 333:
        accessorio(1, opzserr::Comando, opzserr::ComandoManuale, 11560);
        break;
    case 413:
        accessorio(3, opzserr::Comando, opzserr::ComandoManuale, 11560);
        break;
    case 162:
        if (opzione(*this, 2, opzserr::ComandoRicircolo, opzserr::ComandoRicircoloManuale)) out = P(11560);
        break;
    case 34:
        // Every value other than BypassNo writes the bypass text, not just one particular choice.
        if (GetValoreAccessorio(opzrec::Bypass) != opzrec::BypassNo) out = P(12110);
        break;
    case 169:
        out = P(GetValoreAccessorio(opzrec::Opzione169) == 455 ? 156050 : 156040);
        break;
    case 2221:
        // The text is handed over once: it is copied out and then emptied, so a second request for
        // this token gets an empty text until the field is filled again. The copy has to come
        // before the clearing.
        out = TestoFiltri;
        TestoFiltri.clear();
        break;
    case 44:
        se(h, unDecimale(inverno.rXESPULSA));
        break;
    case 45:
        se(h, unDecimale(inverno.rXESTERNA));
        break;
    case 46:
        se(e, unDecimale(estate.rXESPULSA));
        break;
    case 47:
        se(e, unDecimale(estate.rXESTERNA));
        break;
    case 48:
        // The inlet humidity ratios are worked out here from the section's own temperature and
        // relative humidity; the outlet ones above are read from the selection result.
        se(e, unDecimale(umidita(TEMPESTEST, UMESTEST)));
        break;
    case 49:
        se(h, unDecimale(umidita(TEMPESTERNA, URESTERNA)));
        break;
    case 50:
        se(e, unDecimale(umidita(TEMPESTRIC, UMESTRIC)));
        break;
    case 51:
        se(h, unDecimale(umidita(TEMPESPULSA, URESPULSA)));
        break;
    case 52:
        se(e, fn(TEMPESTRIC));
        break;
    case 53:
        se(e, fn(UMESTRIC));
        break;
    case 54:
        // The summer outlet state sits in different fields depending on the design season: the
        // plain field of the verification when winter is the design, the field ending in R of the
        // main result otherwise. The estate reference cannot be used here, as it would always read
        // the plain field.
        se(e, W ? fn(C.rTESPULSA) : fn(M.rTESPULSAR));
        break;
    case 55:
        // The format changes with the source as well: fn for the verification, a whole number for
        // the main result. Case 61 follows the same pattern.
        se(e, W ? fn(C.rURESPULSA) : interi(M.rURESPULSAR));
        break;
    case 56:
        se(e, interi(PORTESPULSA));
        break;
    case 57:
        // Both branches read the same field name, but the main result's value is written by
        // QString::number without passing through fn.
        se(e, W ? fn(C.rDPESPULSA) : QString::number(M.rDPESPULSA));
        break;
    case 58:
        se(e, fn(TEMPESTEST));
        break;
    case 59:
        se(e, fn(UMESTEST));
        break;
    case 60:
        se(e, W ? fn(C.rTESTERNA) : fn(M.rTESTERNAR));
        break;
    case 61:
        se(e, W ? fn(C.rURESTERNA) : interi(M.rURESTERNAR));
        break;
    case 62:
        se(e, interi(PORTESTERNA));
        break;
    case 63:
        se(e, W ? fn(C.rDPESTERNA) : QString::number(M.rDPESTERNA));
        break;
    case 64:
        se(e, fn(estate.rPOTENZA));
        break;
    case 65:
        se(e, fn(estate.rRENDIMENTO));
        break;
    case 68:
        se(e, interi(RoundTo(FinitoOZero(estate.rDPESTERNAREALE), 0)));
        break;
    case 69:
        se(e, interi(RoundTo(FinitoOZero(estate.rDPESPULSAREALE), 0)));
        break;
    case 70:
        se(h, fn(inverno.rVESPULSA));
        break;
    case 71:
        se(h, fn(inverno.rVESTERNA));
        break;
    case 72:
        se(e, fn(estate.rVESPULSA));
        break;
    case 73:
        se(e, fn(estate.rVESTERNA));
        break;
    case 74:
        se(h, fn(inverno.rRAPPTEMP1));
        break;
    case 75:
        se(e, fn(estate.rRAPPTEMP1));
        break;
    case 76:
        se(h, fn(inverno.rRENDSEL2));
        break;
    case 77:
        se(h, fn(inverno.rRENDSEL));
        break;
    case 78:
        se(e, fn(estate.rRENDSEL2));
        break;
    case 79:
        se(e, fn(estate.rRENDSEL));
        break;
    case 80:
        se(h, fn(inverno.rPOTENZA2));
        break;
    case 81:
        se(e, fn(estate.rPOTENZA2));
        break;
    case 82:
        se(h, fn(inverno.rVALORE17));
        break;
    case 83:
        se(e, fn(estate.rVALORE17));
        break;
    case 84:
        se(h, fn(inverno.rVALORE32));
        break;
    case 85:
        se(e, fn(estate.rVALORE32));
        break;
    case 92:
        se(h, fn(inverno.rRAPPTEMP2));
        break;
    case 93:
        se(e, fn(estate.rRAPPTEMP2));
        break;
    case 94:
        se(h, fn(inverno.rRENDIMENTO2));
        break;
    case 95:
        se(e, fn(estate.rRENDIMENTO2));
        break;
    case 86:
        se(h, P(155820));
        break;
    case 87:
        se(e, P(155830));
        break;
    case 88:
        se(h, P(155640));
        break;
    case 90:
        se(e, P(155640));
        break;
    case 89:
        se(h, P(155630));
        break;
    case 91:
        se(e, P(155630));
        break;
    case 96:
        if (h) {
            // The second figure falls back on the first when no positive value is stored. With
            // rRENDLATO1 = 73.456 and rRENDERP = 0 the text is "73.46 / 73.46"; with rRENDERP = 70
            // it is "73.46 / 70.00". When summer is the design season a dash is printed instead.
            const double E = M.rRENDERP > 0 ? M.rRENDERP : M.rRENDLATO1;
            out = W ? QString::asprintf("%.2f / %.2f", RoundTo(FinitoOZero(M.rRENDLATO1), 2),
                                        RoundTo(FinitoOZero(E), 2))
                    : QStringLiteral("-");
        }
        break;
    case 97:
        if (e) {
            // Unlike the winter pair, this one is printed for either design season, from whichever
            // result holds the summer figures.
            const SRecuResult& r = W ? C : M;
            out = QString::asprintf("%.2f / %.2f(humidity)", RoundTo(FinitoOZero(r.rRENDLATO1), 2),
                                    RoundTo(FinitoOZero(r.rRENDLATO2), 2));
        }
        break;
    case 98:
    case 120:
        // Three outcomes: the blank when winter is not printed, the blank from frazione when
        // winter is the design season, and a dash when it is printed but not the design season.
        // The next case mirrors this for summer.
        if (h) out = W ? frazione(id == 98 ? 1 : 2) : QStringLiteral("-");
        break;
    case 99:
    case 121:
        if (e) out = W ? QStringLiteral("-") : frazione(id == 99 ? 1 : 2);
        break;
    case 655:
        // Takes the verification result directly, with neither a print gate nor a choice of
        // season.
        out = unDecimale(C.rRAPPTEMP1);
        break;
    default:
        // Ids not handled above go to the base class, with out already set to the blank.
        CBaseSect::GetDescrizioneTecnica(id, cell, out);
        break;
    }
}

void CRecuperatoreSect::GetTestoLamiere(CCoreGrid* grid) {
    // The base class runs before the null test, so it is called even without a grid, and its part
    // comes ahead of the damper blocks.
    CBaseSect::GetTestoLamiere(grid);
    if (!grid) return;
    // The captions do not change with the section type.
    static const char* const didascalie[] = {"Serranda presa aria esterna ", "Serranda di ricircolo ",
                                             "Serranda di espulsione "};
    for (int n = 1; n <= 3; ++n) {
        // The row count is read again on each pass, because the caption and whatever the damper
        // writes can lengthen the list. A row number kept from the first pass would put later
        // captions among the earlier rows.
        const int row = grid->GetRowCount() + 1;
        grid->InsertRows(row, 1);
        grid->SetValueRange(row, 3, QString::fromLatin1(didascalie[n - 1]));
        // The caption row stays even when the damper is missing; only its block is left out.
        if (CSerrandeSect* d = GetSerranda(n)) d->GetTestoLamiere(grid);
    }
}

// Works on the document passed in or, without one, on a new one inserted through word. It returns
// false only when it has neither, apart from what the base class returns at the end. With a
// document but no word, the placeholders are filled and the damper texts are skipped.
bool CRecuperatoreSect::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    if (!documento) {
        if (!word) return false;
        documento = word->InsertCapitolato(IdSezione);
        if (!documento) return false;
    }
    documento->Attiva();
    documento->AzzeraFormatoRicerca();
    // Without an offer the material is 0, which matches no text, so placeholder 103 is replaced by
    // an empty string.
    const int materiale = Offerta ? Offerta->MatInterno : 0;
    documento->SostituisciSegnaposto(103, materiale == 1   ? P(103660)
                                          : materiale == 2 ? P(103670)
                                          : materiale == 3 ? P(103680)
                                                           : QString());
    // The order is tied to the placeholder numbers: the index is added to 321, so PORTESTERNA goes
    // to 321 and URESPULSA to 326. Inserting or moving an entry shifts every figure after it.
    const double valori[] = {PORTESTERNA, TEMPESTERNA, URESTERNA, PORTESPULSA, TEMPESPULSA, URESPULSA};
    for (int i = 0; i < 6; ++i)
        documento->SostituisciSegnaposto(321 + i, fn(valori[i]));
    // Each damper's texts from the tender-text rows of its id, written for
    // the section's type.
    const auto serranda = [&](int n, int id) {
        if (!word) return;
        const QString filtro = QStringLiteral("IDSEZIONE = %1").arg(id);
        word->FiltraCapitolati(QString());
        // The filter must be in place before ReplaceTesto, which is meant to work on the rows of
        // this damper's id. It is applied even when the damper is missing.
        word->FiltraCapitolati(filtro);
        if (CSerrandeSect* d = GetSerranda(n)) word->ReplaceTesto(*documento, IdSezione, d);
        word->FiltraCapitolati(filtro);
    };
    serranda(1, 55);
    serranda(3, 56);
    // With no recirculation damper its four placeholders are emptied, so that none of them is left
    // standing in the offer. With one, 114 takes the heading and the damper's rows are used for
    // the rest.
    if (!IsSerrandaPresente(2)) {
        for (int k = 114; k <= 117; ++k)
            documento->SostituisciSegnaposto(k, QString());
    } else {
        documento->SostituisciSegnaposto(114, P(103990));
        serranda(2, 57);
    }
    // The base class receives the document found or inserted above, not the null the caller may
    // have passed.
    return CBaseSect::FillSchedaTecnica(documento, word, tipo);
}

// Dampers 1 and 3 swap names between the plate exchanger and the other types, by the same rule
// lineaSerranda uses for the air path; keep the two in step. Damper 2 has one name for all types,
// and any other number gives a null string.
QString CRecuperatoreSect::GetCodiceExtra(int n) const {
    const bool piastre = IdSezione == SezRecuperatoreStatico;
    switch (n) {
    case 1:
        return testi::T(piastre ? testirec::AriaEsterna : testirec::Espulsione);
    case 2:
        return testi::T(testirec::Ricircolo);
    case 3:
        return testi::T(piastre ? testirec::Espulsione : testirec::AriaEsterna);
    default:
        return {};
    }
}

} // namespace zan
