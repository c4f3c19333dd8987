// The plate exchanger's texts: the value tokens of its data grid, its short
// description, its component rows and its data-sheet values.
//
// The winter figures come from the design record when the exchanger is
// designed for winter or has no summer calculation, otherwise from the
// check record; the summer figures the other way round.
#include "airprops/gas/Gas.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/SectionTexts.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

#include <cmath>

namespace zan {

namespace {

using testi::P;

// Options of the plate exchanger.
constexpr int kOpzionePacco = 87, kOpzione88 = 88, kClasseRec = 152, kManometro = 153, kCelleParte = 154;
// These are option numbers to be passed to GetValoreAccessorio, not the values the options hold;
// the values are compared as literals in the token switch.
constexpr int kPannello = 155, kEstraibili = 156, kTelaio = 195, kOpzione194 = 194, kOpzione205 = 205;
constexpr int kClasseRecEsp = 206, kSerie = 123;
// The line of a filter bank is cut at the last blank at or before this place.
constexpr int kTaglioLinea = 110;

// FinitoOZero comes first in these formatters so that a result that was not calculated prints as
// zero rather than as nan or inf.
QString fn(double x) {
    return FormatNumber(FinitoOZero(x), 2);
}

QString interi(double x) {
    return QString::asprintf("%.0f", FinitoOZero(x));
}

// "%.0f" of a value rounded to a whole number, "%.1f" to one decimal.
QString f0(double x) {
    // Rounding before formatting makes RoundTo decide the half cases; interi alone leaves them to
    // the format.
    return interi(RoundTo(FinitoOZero(x), 0));
}

QString f1(double x) {
    return QString::asprintf("%.1f", RoundTo(FinitoOZero(x), 1));
}

// The text is taken by value, so the caller's string is untouched and a P() result can be passed
// directly.
QString conV(QString testo, const char* codice, const QString& valore) {
    ReplaceText(QString::fromLatin1(codice), testo, valore);
    return testo;
}

// The class values of the two banks and their texts.
struct Classe {
    int rec, recEsp;
    int testo, testoEsp; // the class text put into the line
    int breve, breveEsp; // the short description's line
};
constexpr Classe kClassi[] = {
    {392, 569, 1150010, 1150010, 102290, 102850}, {393, 570, 1150020, 1150020, 102470, 102860},
    {394, 571, 1150000, 1150000, 102480, 102870}, {610, 606, 1150040, 1150040, 102481, 102871},
    {611, 607, 1150050, 1150050, 102482, 102872}, {612, 608, 1150060, 1150060, 102483, 102873},
    {613, 609, 1150070, 1150070, 102484, 102874}, {662, 664, 1150080, 1150080, 102485, 102875},
    {669, 671, 1150030, 102877, 102486, 102876},
};
// The metal cells' class (its line has its own frame text).
constexpr int kMetallica = 394, kMetallicaEsp = 571;

// The flag selects which value column is searched, so an exhaust value looked up with esp false is
// not found. The pointer leads into the constant table and stays valid; nullptr means that the
// value names no known class, and callers test for it.
const Classe* classe(int valore, bool esp) {
    for (const Classe& c : kClassi)
        if ((esp ? c.recEsp : c.rec) == valore) return &c;
    return nullptr;
}

// The panel-cell kinds whose gauges have the panel-cell texts.
bool celleFini(int tipo) {
    return tipo == 6 || tipo == 7 || tipo == 8 || tipo == 17;
}

// The humidity ratio (kg/kg) of an air state at 1.013 bar.
double umidita(double t, double rh) {
    // CGas gives grams per kilogram, hence the division by 1000.
    return CGas().GetHumidityRatio(t, rh, 1.013) / 1000;
}

} // namespace

// Returns the line of one bank and leaves what did not fit in TestoFiltri. Both banks share that
// member, so it holds the remainder of the latest call and has to be read before the other bank's
// line is built. It is cleared first, so a bank that is not fitted, which yields a single blank,
// leaves no old remainder.
QString CRecupStaticoSect::LineaBanco(bool esp) {
    CFiltriACellaRec& b = esp ? FiltroRecEsp : FiltroRec;
    TestoFiltri.clear();
    if (!(esp ? ConFiltroRecEsp : ConFiltroRec)) return QStringLiteral(" ");
    const int valore = GetValoreAccessorio(esp ? kClasseRecEsp : kClasseRec);
    QString linea = QStringLiteral(" ");
    QString testoClasse = b.Celle[0].TestoDimensioni;
    // A known class supplies both the frame text and the text put into it. For an unknown class
    // the line remains a single blank, and since that has no placeholders the two replacements
    // below change nothing.
    if (const Classe* c = classe(valore, esp)) {
        const bool metallica = valore == (esp ? kMetallicaEsp : kMetallica);
        linea = P(esp ? (metallica ? 100014 : 100045) : (metallica ? 100010 : 100042));
        testoClasse = P(esp ? c->testoEsp : c->testo);
    }
    ReplaceText(QStringLiteral("(V1)"), linea, testoClasse);
    ReplaceText(QStringLiteral("(V2)"), linea, b.TestoConteggi(0, 1));
    // Offers with custom lengths keep the line whole. Otherwise a line of 120 characters with
    // blanks at 104 and 112 is cut at 104: the first 104 characters are returned and the 15 from
    // place 105 on go to TestoFiltri, the blank itself being dropped.
    if (linea.size() >= kTaglioLinea && !(Offerta && Offerta->LunghezzeCustom)) {
        int taglio = -1;
        for (int i = 0; i < linea.size() && i <= kTaglioLinea; ++i)
            if (linea[i] == QLatin1Char(' ')) taglio = i;
        // A long line without any blank up to the limit is left uncut, as there is no place to
        // split it between words.
        if (taglio >= 0) {
            TestoFiltri = linea.mid(taglio + 1);
            linea = linea.left(taglio);
        }
    }
    return linea;
}

// The output starts as a blank, and a token whose condition fails keeps it. A few tokens clear it
// or assign an empty string instead, so blank and empty are distinct results here. Tokens the
// plate exchanger does not treat itself go to the recovery base.
void CRecupStaticoSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    out = QStringLiteral(" ");
    const SRecuResult& M = Risultato;
    const SRecuResult& C = RisultatoVerifica;
    const bool WinMain = CALCOLOINVERNO != 0 || HasNoCalcoloEstate();
    // References, not copies: exactly one of the two is the design record and the other the check
    // record, so the tokens below need not repeat the choice.
    const SRecuResult& W = WinMain ? M : C; // the winter figures
    const SRecuResult& S = WinMain ? C : M; // the summer figures
    // Two separate switches: the winter tokens appear under Wp and the summer ones under Vf,
    // whichever record their figures come from.
    const bool Wp = STAMPAINVERNO != 0, Vf = VERIFICA != 0;
    const bool Bp = GetValoreAccessorio(opzrec::Bypass) != opzrec::BypassNo;
    // A value of -90 or below counts as not available and leaves tokens 170 to 178 blank.
    const bool valore18 = M.rVALORE18 > -90;
    // The value is built before the gate is tested, so its expression is evaluated even when
    // nothing is written. The testo helper below looks its text up after the gate has passed.
    const auto se = [&](bool gate, const QString& v) {
        if (gate) out = v;
    };
    const auto testo = [&](bool gate, int numero) {
        if (gate) out = P(numero);
    };
    // The bank of a token (the exhaust bank's tokens are 1000 above).
    const bool esp = (id >= 1018 && id <= 1023) || id == 2226 || id == 2227;
    // Chosen once from the token number, so a token such as 18 and its twin 1018 can share one
    // case. Tokens 22 and 26 do not use this choice and name their bank directly.
    CFiltriACellaRec& banco = esp ? FiltroRecEsp : FiltroRec;
    const bool montato = esp ? ConFiltroRecEsp : ConFiltroRec;
    switch (id) {
    case 1: {
        const int v = GetValoreAccessorio(kOpzionePacco);
        // This pack has a complete text of its own, from which the placeholder is removed. The
        // other values are inserted into the common text 100280, with 98170 for those not listed.
        if (v == 902) {
            out = P(98186).remove(QLatin1String("(V1)"));
            break;
        }
        const int pacco = v == 233 ? 98175 : v == 920 ? 98187 : v == 921 ? 98188 : v == 922 ? 98189 : 98170;
        out = conV(P(100280), "(V1)", P(pacco));
        break;
    }
    case 2:
        se(Wp, interi(PORTESTERNA));
        break;
    case 3:
        se(Wp, fn(TEMPESTERNA));
        break;
    case 4:
        se(Wp, interi(URESTERNA));
        break;
    case 5:
        se(Wp, fn(W.rTESTERNA));
        break;
    case 6:
        // The %d reads an int from the argument list without converting it, so this field has to
        // remain an int; the same holds for the humidity tokens 24, 25, 55 and 61.
        se(Wp, WinMain ? QString::asprintf("%d", M.rDPESTERNA) : fn(C.rDPESTERNA));
        break;
    case 7:
        se(Wp, fn(W.rPOTENZA));
        break;
    case 8:
        se(Wp, interi(PORTESPULSA));
        break;
    case 9:
        se(Wp, fn(TEMPESPULSA));
        break;
    case 10:
        se(Wp, interi(URESPULSA));
        break;
    case 11:
        se(Wp, fn(W.rTESPULSA));
        break;
    case 12:
        se(Wp, WinMain ? QString::asprintf("%d", M.rDPESPULSA) : fn(C.rDPESPULSA));
        break;
    case 13:
        se(Wp, fn(W.rRENDIMENTO));
        break;
    case 14: {
        // Without an offer, or with a material other than 1 to 3, the placeholder is replaced by
        // nothing and the rest of the line remains.
        const int m = Offerta ? Offerta->MatInterno : 0;
        out = conV(P(100915), "(V1)", m == 1 ? P(98160) : m == 2 ? P(98170) : m == 3 ? P(98150) : QString());
        break;
    }
    case 15:
        if (Bp)
            out = P(98400);
        else
            out = GetLineaProdotto() == 2 ? P(98405) : QString();
        break;
    case 17:
        out = M.Codice();
        break;
    case 18:
    case 1018:
        // One gauge option serves both banks, so the token number decides only whether its bank is
        // fitted and which cell kind is looked at. A value not listed keeps the blank.
        if (!montato) break;
        switch (GetValoreAccessorio(kManometro)) {
        case 396:
            out = P(102420);
            break;
        case 397:
            out = P(102430);
            break;
        case 688:
            out = P(celleFini(banco.Efficienza) ? 157375 : 157376);
            break;
        case 689:
            out = P(celleFini(banco.Efficienza) ? 157379 : 157380);
            break;
        case 432:
            out = P(102510);
            break;
        case 598:
            out = P(12913);
            break;
        default:
            break;
        }
        break;
    case 19:
    case 1019:
        if (!montato) break;
        // Value 398 keeps the blank, 399 has its own text, and any other value falls to 102450.
        if (const int v = GetValoreAccessorio(kCelleParte); v == 399)
            out = P(102440);
        else if (v != 398)
            out = P(102450);
        break;
    case 20:
    case 1020:
        testo(montato && GetValoreAccessorio(kEstraibili) == 404, 100150);
        break;
    case 21:
    case 1021:
        testo(montato && GetValoreAccessorio(kPannello) == 402, 100100);
        break;
    case 22:
        out = LineaBanco(false);
        break;
    case 23:
    case 1023:
        testo(montato && GetValoreAccessorio(kTelaio) == 528, 11293);
        break;
    case 24:
        se(Wp, WinMain ? QString::asprintf("%d", M.rURESTERNA) : fn(C.rURESTERNA));
        break;
    case 25:
        se(Wp, WinMain ? QString::asprintf("%d", M.rURESPULSA) : fn(C.rURESPULSA));
        break;
    case 26:
        out = LineaBanco(true);
        break;
    case 31:
    case 33:
    case 37:
    case 40:
    case 42:
        // Listed so that these tokens stay blank; without the cases the default would hand them to
        // the recovery base.
        break;
    case 16:
    case 32:
    case 41:
    case 331:
    case 412:
    case 332:
    case 411:
    case 333:
    case 413:
        // The recovery base's damper lines, which start empty there: the
        // plate's grid keeps the blank of a failed condition.
        CRecuperatoreSect::GetDescrizioneTecnica(id, cell, out);
        if (out.isEmpty()) out = QStringLiteral(" ");
        break;
    // The drop in humidity ratio across the pack times the air mass flow, with 1.204 turning the
    // volume flow into mass. A drop from 0.010 to 0.008 kg/kg at a flow of 1000 gives 0.002 * 1000
    // * 1.204 = 2.408, printed as 2. The outlet state comes from the design record in either
    // season.
    case 36:
        // The water the exhaust air leaves in the pack, kg/h.
        out = interi((umidita(TEMPESPULSA, URESPULSA) - umidita(M.rTESPULSA, M.rURESPULSA)) * PORTESPULSA *
                     1.204);
        break;
    case 43:
        testo(M.Codice().startsWith(QLatin1Char('B')) || GetValoreAccessorio(kOpzione88) == 235, 20550);
        break;
    case 54:
        se(Vf, fn(S.rTESPULSA));
        break;
    case 55:
        se(Vf, WinMain ? fn(C.rURESPULSA) : QString::asprintf("%d", M.rURESPULSA));
        break;
    case 60:
        se(Vf, fn(S.rTESTERNA));
        break;
    case 61:
        se(Vf, WinMain ? fn(C.rURESTERNA) : QString::asprintf("%d", M.rURESTERNA));
        break;
    case 66:
        se(Wp, f0(W.rDPESTERNAREALE));
        break;
    case 67:
        se(Wp, f0(W.rDPESPULSAREALE));
        break;
    case 74:
        se(Wp, fn(W.rRAPPTEMP));
        break;
    case 75:
        se(Vf, fn(S.rRAPPTEMP));
        break;
    case 97:
        if (Vf) {
            // Chosen by its own rule, not through S: the design record needs both a summer design
            // and COSTRUTTORE equal to 1, and every other combination reads the check record.
            const SRecuResult& r = CALCOLOINVERNO == 0 && COSTRUTTORE == 1 ? M : C;
            out = QString::asprintf("%.2f / %.2f(humidity)", RoundTo(FinitoOZero(r.rRENDLATO1), 2),
                                    RoundTo(FinitoOZero(r.rRENDLATO2), 2));
        }
        break;
    case 123:
        GetTestoAccessorio(id, cell, out);
        break;
    case 139:
        out = P(157010);
        // Both pressures are shown without their sign, so a difference of -120.4 reads 120.
        ReplaceText(QStringLiteral("(V1)"), out, f0(std::abs(FinitoOZero(DiffPressioni))));
        ReplaceText(QStringLiteral("(V2)"), out, f0(std::abs(FinitoOZero(M.rDPAMMISSIBILE))));
        break;
    case 140: {
        out.clear();
        if (!Offerta) break;
        const double a = Offerta->GetPortata(99) - PORTESTERNA;
        const double b = Offerta->GetPortata(-1) - PORTESPULSA;
        // The text appears when the two surpluses differ. Offer flows of 10000 and 9000 against
        // exchanger flows of 9000 and 8500 give 1000 and 500; with 8000 as the second exchanger
        // flow both are 1000 and the token is empty.
        if (a == b) break;
        out = P(157394);
        ReplaceText(QStringLiteral("(V1)"), out, interi(a));
        ReplaceText(QStringLiteral("(V2)"), out, interi(b));
        break;
    }
    case 151:
    case 152: {
        if (!Bp) break;
        const bool esterna = id == 151;
        // Indices 4 and 5 pick the outdoor and the exhaust side.
        const double dp = GetPerditaCarico(esterna ? 4 : 5, 1);
        out = P(esterna ? 98401 : 98402);
        ReplaceText(QStringLiteral("(V1)"), out, f0(dp));
        QString v2;
        // The second part is the real pressure drop less dp: 180 against 150 adds "30 Pa". Without
        // the check the string stays empty and the placeholder simply disappears.
        if (Vf) {
            const double reale = esterna ? M.rDPESTERNAREALEEST : C.rDPESPULSAREALE;
            v2 = QStringLiteral("%1 %2 Pa").arg(P(98403), interi(FinitoOZero(reale) - FinitoOZero(dp)));
        }
        ReplaceText(QStringLiteral("(V2)"), out, v2);
        break;
    }
    case 170:
        testo(valore18, 97140);
        break;
    case 171:
        se(valore18, f1(M.rVALORE18));
        break;
    case 172:
        se(valore18, QStringLiteral("°C"));
        break;
    case 173:
        testo(Bp && valore18, 97150);
        break;
    case 174:
        se(Bp && valore18, f1(M.rVALORE110));
        break;
    case 175:
        se(Bp && valore18, QStringLiteral("°C"));
        break;
    case 176:
        testo(Bp && valore18, 97160);
        break;
    case 177:
        se(Bp && valore18, f0(M.rVALORE109));
        break;
    case 178:
        se(Bp && valore18, QStringLiteral("m³/h"));
        break;
    case 179:
        out = f0(M.rALTEZZA);
        break;
    case 180:
        // The total length is taken when there is no summer calculation or COSTRUTTORE is 1,
        // otherwise the plain length.
        out = f0(HasNoCalcoloEstate() || COSTRUTTORE == 1 ? M.rLUNGHTOT : M.rLUNGHEZZA);
        break;
    case 181:
        out = QStringLiteral("1");
        break;
    case 182:
        out = QStringLiteral("0");
        break;
    case 414:
        testo(GetValoreAccessorio(kOpzione205) != 567, 157280);
        break;
    case 415:
        testo(GetValoreAccessorio(kOpzione194) == 526, 11294);
        break;
    case 416:
        // The texts are numbered in step with the value, so 3 gives text 150403. The range test
        // keeps other values from reaching unrelated texts.
        if (UTILIZZO >= 0 && UTILIZZO <= 4) out = P(150400 + UTILIZZO);
        break;
    case 417:
        testo(UTILIZZO == 4, 150405);
        break;
    case 418:
        out.clear();
        // The efficiency is a fraction and is shown as a percentage, 0.85 as 85. A pack that is
        // not adiabatic leaves the token empty rather than blank.
        if (IsRecAdiabatico) out = conV(P(150410), "(V1)", fn(100 * FinitoOZero(GetEfficienzaAdiabatica(0))));
        break;
    case 2222:
    case 2226:
        // Handed to the bank's own token 4, so the format is decided in the filter class.
        if (montato) banco.GetDescrizioneTecnica(4, QStringLiteral("/v4"), out);
        break;
    case 2223:
    case 2227:
        testo(montato && GetValoreAccessorio(opzrec::OpzioneFiltriPiastre) == opzrec::FiltriPiastreSi, 11291);
        break;
    default:
        CRecuperatoreSect::GetDescrizioneTecnica(id, cell, out);
        break;
    }
}

// Two lines are appended in every case, the exhaust bank's second, with an empty string for an
// unknown class, so each bank keeps its position in the list.
void CRecupStaticoSect::GetDescrizioneBreve(QStringList& lines) {
    const Classe* c = classe(GetValoreAccessorio(kClasseRec), false);
    const Classe* e = classe(GetValoreAccessorio(kClasseRecEsp), true);
    lines.append(c ? P(c->breve) : QString());
    lines.append(e ? P(e->breveEsp) : QString());
}

void CRecupStaticoSect::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid) return;
    // Adds one row at the end of the grid, or nothing if the insertion fails. The value is tested
    // for null rather than for empty, so a default QString leaves the cell untouched, and a call
    // with two of them makes a spacer row.
    const auto riga = [&](const QString& etichetta, int colonna, const QString& valore) {
        const int row = grid->GetRowCount() + 1;
        if (!grid->InsertRows(row, 1)) return;
        if (!etichetta.isEmpty()) grid->SetValueRange(row, 3, etichetta);
        if (!valore.isNull()) grid->SetValueRange(row, colonna, valore);
    };
    riga(QStringLiteral("Perdita di carico aria esterna (pa)"), 18, QString::number(Risultato.rDPESTERNA));
    riga(QStringLiteral("Perdita di carico aria espulsa (pa)"), 18, QString::number(Risultato.rDPESPULSA));
    riga(QString(), 0, QString());
    FillDatiComponentiBase(grid);
    // An exchanger without a valid selection gets these two notes and stops here, before a model
    // code or price could be written.
    if (!ControllaValidita()) {
        riga(QStringLiteral("Recuperatore non dimensionato"), 0, QString());
        riga(QStringLiteral("Previsto solo spazio"), 0, QString());
        return;
    }
    // The model rows stand before an empty row that closes them.
    if (GetValoreAccessorio(kSerie) != 319) riga(QStringLiteral("Serie modulare"), 0, QString());
    riga(QStringLiteral("Modello selezionato"), 11, Risultato.Codice());
    if (GetLineaProdotto() != 2) {
        riga(QStringLiteral("Prezzo modello:"), 11,
             QStringLiteral("€ ") +
                 FormatCurrency(Prezzi.empty() ? COleCurrency() : Prezzi[0].prezzoUnitario));
        riga(QStringLiteral("Numero di pezzi:"), 11, QString::asprintf("%d", 1));
        riga(QString(), 0, QString());
        int voce = 1;
        FillDatiComponentiAccessori(grid, voce);
        return;
    }
    riga(QString(), 0, QString());
    if (ConFiltroRec) FiltroRec.FillDatiComponenti(grid);
}

// Fills the given sheet, or inserts one into the word document: 31 for the adiabatic variant, 22
// for the others. With neither available it returns false before anything is replaced.
bool CRecupStaticoSect::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    if (!documento) {
        if (!word) return false;
        documento = word->InsertCapitolato(IsRecAdiabatico ? 31 : 22);
        if (!documento) return false;
    }
    documento->Attiva();
    // The search format is reset before the first replacement so that settings of an earlier
    // search do not restrict which placeholders are found.
    documento->AzzeraFormatoRicerca();
    // Written as numbers, as the base writes its own: rounded to 2 decimals,
    // no trailing zeros.
    documento->SostituisciSegnaposto(320, fn(MINREND));
    documento->SostituisciSegnaposto(327, fn(RoundTo(FinitoOZero(Risultato.rPOTENZA), 2)));
    documento->SostituisciSegnaposto(328, fn(RoundTo(FinitoOZero(Risultato.rRENDIMENTO), 2)));
    if (IsRecAdiabatico)
        documento->SostituisciSegnaposto(329, fn(RoundTo(100 * FinitoOZero(GetEfficienzaAdiabatica(0)), 2)));
    // The base receives the sheet found or inserted above, not the original argument, so its
    // placeholders are filled in the same document. Its result is the result of the whole call.
    return CRecuperatoreSect::FillSchedaTecnica(documento, word, tipo);
}

} // namespace zan
