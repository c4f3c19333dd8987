// The run-around section's texts: the value tokens of its two data grids,
// the coil and separator lines, the short description, the component rows
// and the data sheet.
#include "airprops/gas/Gas.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/ReportSheet.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"

#include <cmath>

namespace zan {

namespace {

// The print text of an id returned by value, so that token answers can use it inside an
// expression.
QString P(int id) {
    QString t;
    thePrintTextTable.GetText(id, t);
    return t;
}

// printf of one value rounded to the decimals it shows (0 for a value that
// is not a number).
QString F(double v, int decimali) {
    if (!std::isfinite(v)) v = 0;
    // RoundTo runs before the formatting, so a value halfway between two figures follows that
    // function and not printf's treatment of its binary form.
    return QString::asprintf("%.*f", decimali, RoundTo(v, decimali));
}

// Humidity ratio from temperature and relative humidity. The third argument is the constant 1.013,
// so the offer's own air pressure has no influence on the figure; a result that is not finite
// becomes 0.
double UmiditaAssoluta(double t, double ur) {
    const double x = CGas().GetHumidityRatio(t, ur, 1.013);
    return std::isfinite(x) ? x : 0;
}

// The tube text of a tube kind; the second form for geometry 2 (P3012).
QString TestoTubo(int tubo, int geometria) {
    static const char* const normali[] = {"Cu 0.40",     "Cu 0.75",     "Cu 1.0",     "CuSn 0.40",
                                          "CuSn 0.75",   "CuSn 1.0",    "Fe 1.5",     "Inox304 0.6",
                                          "Inox304 1.0", "Inox316 0.6", "Inox316 1.0"};
    static const char* const p3012[] = {"Cu 0.35",   "Cu 0.40",   "Cu 0.60",
                                        "CuSn 0.35", "CuSn 0.40", "CuSn 0.60"};
    // The bound matches the eleven entries of the normal table; a new tube kind needs both changed
    // together. The P3012 table has six entries, so kinds 6 to 10 take the normal text for that
    // geometry too: kind 1 is "Cu 0.75" normally and "Cu 0.40" for geometry 2, while kind 7 is
    // "Inox304 0.6" for both.
    if (tubo < 0 || tubo > 10) return {};
    if (geometria == 2 && tubo <= 5) return QLatin1String(p3012[tubo]);
    return QLatin1String(normali[tubo]);
}

// A geometry code not listed gives an empty text, although PassoTubi still answers 30 for it; the
// coil line then starts with a blank.
QString TestoGeometria(int geometria) {
    switch (geometria) {
    case 1:
        return QStringLiteral("P60");
    case 2:
        return QStringLiteral("P3012");
    case 13:
        return QStringLiteral("P30");
    case 94:
        return QStringLiteral("P40");
    default:
        return {};
    }
}

} // namespace

QString CRecupRigenerativoSect::RigaBatteria(const infoBattRecupero& riga, QString modello,
                                             const QString& codice) const {
    if (modello.isEmpty()) {
        // The model from the code: the part between its last "C" and its last "-".
        const qsizetype c = codice.lastIndexOf(QLatin1Char('C')), t = codice.lastIndexOf(QLatin1Char('-'));
        // With the code "XC12-5" the last C is at 1 and the last dash at 4, so the model is "12".
        // Without a C, or with no dash after it, the model stays empty.
        if (c >= 0 && t > c) modello = codice.mid(c + 1, t - c - 1).trimmed();
    }
    const QString materiali = QString::asprintf(
        " %s / %s %.2f", qUtf8Printable(TestoTubo(riga.TipoTubo, riga.Geometria)),
        qUtf8Printable(NomeAletta(riga.Aletta)), std::isfinite(riga.Valore30) ? riga.Valore30 : 0.0);
    // Only the value 1 gives DX; any other side, and a section without an offer, prints SX.
    const QString lato =
        Offerta && Offerta->GetLatoAttacchi() == 1 ? QStringLiteral("DX") : QStringLiteral("SX");
    auto f = [](double v) { return std::isfinite(v) ? v : 0.0; };
    // The tube count is the finned height divided by the tube pitch: 1200 mm at pitch 60 prints
    // "20T(1200)". The pitch is 60, 40 or 30, so the division cannot meet a zero. Values that are
    // not finite print as 0.
    return QString::asprintf("%s %.0fR %.0fT(%.0f) %.0fA p.a.%.1f %.0fC %s %s %s",
                             qUtf8Printable(TestoGeometria(riga.Geometria)), f(riga.Ranghi),
                             f(riga.AltezzaAlettata) / riga.PassoTubi(), f(riga.AltezzaAlettata),
                             f(riga.LunghezzaAlettata), f(riga.PassoAlette), f(riga.Circuiti),
                             qUtf8Printable(modello), qUtf8Printable(materiali), qUtf8Printable(lato));
}

QString CRecupRigenerativoSect::RigaSeparatore() {
    int testa = 0;
    // Kinds 5 to 8 repeat the heading texts of kinds 1 to 4, because the two groups differ only in
    // the fold, which (V2) adds from TipoPiega. An unknown kind puts an empty text in place of
    // (V1).
    switch (separatore) {
    case 1:
    case 5:
        testa = 98180;
        break;
    case 3:
    case 7:
        testa = 98160;
        break;
    case 4:
    case 8:
        testa = 98170;
        break;
    case 2:
    case 6:
        testa = 98150;
        break;
    default:
        break;
    }
    QString riga = P(100206);
    ReplaceText(QStringLiteral("(V1)"), riga, testa ? P(testa) : QString());
    ReplaceText(QStringLiteral("(V2)"), riga, P(TipoPiega == 3 ? 156990 : 156980));
    // Called for its side effect; the returned total is not used. With Predisp set it leaves the
    // drop at 0, and the line then ends after the fold.
    GetPerditaCarico(0); // refreshes DPSeparatore
    if (DPSeparatore > 0) {
        QString dp = P(148050);
        ReplaceText(QStringLiteral("(V1)"), dp, QString::asprintf("%.0f", RoundTo(DPSeparatore, 0)));
        riga += QLatin1Char(' ') + dp;
    }
    return riga;
}

// Answers one token of the data grids. Ids 1 to 1000 belong to coil RE, 1001 to 2000 to coil RM,
// and each further thousand up to 7000 to one single-coil block. The id is first reduced to a form
// and a base number; the first switch answers the figures all forms share, the second those that
// exist in one form.
void CRecupRigenerativoSect::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    // The figures every section's data sheet has (length, size, weight, drop).
    if (id >= 70000) {
        CBaseSect::GetDescrizioneTecnica(id, cell, out);
        return;
    }
    // A single blank is the answer of a known token that has nothing to show, such as the glycol
    // kind at a share of 0. Unknown tokens are cleared to an empty text instead.
    out = QStringLiteral(" ");
    DescRisultati = nullptr;
    if (id > 7000) {
        out.clear();
        return;
    }
    // Numbers 2001 to 7000 address a single-coil block, answered as the cold
    // coil's tokens.
    int n = id;
    // The coil of the addressed block: the check coils are calculated with
    // the geometry of coil RE (pre-heating) or RM (post-heating), so their
    // coil line describes that coil.
    const infoBattRecupero* rigaBlocco = &BattFR.Riga;
    if (id > 2000) {
        struct Blocco {
            const coilcalc::Risultati* risultati;
            const infoBattRecupero* riga;
            double t, ur, tl, tl2;
            int meno;
        };
        // Subtracting 1 keeps the round thousand in its block: 2001 and 3000 both give 2, 3001
        // gives 3 and 7000 gives 6. The two limits on the id above keep k - 2 within the five
        // entries, whose order must follow the id ranges.
        const int k = (id - 1) / 1000; // 2 to 6
        const Blocco b[] = {
            {&RisultatiFR, &BattFR.Riga, tginFredda, umginFredda, tlinFredda, tloutFredda, 0},
            {&RisultatiPre, &BattRE.Riga, tginPre, umginPre, tlinPre, tloutPre, 1000},
            {&RisultatiPostPr, &BattRM.Riga, tginPostPr, umginPostPr, tlinPostPr, tloutPostPr, 2000},
            {&RisultatiPostInv, &BattRM.Riga, tginPostInv, umginPostInv, tlinPostInv, tloutPostInv, 3000},
            {&RisultatiPostEst, &BattRM.Riga, tginPostEst, umginPostEst, tlinPostEst, tloutPostEst, 4000},
        };
        const Blocco& x = b[k - 2];
        DescRisultati = x.risultati;
        rigaBlocco = x.riga;
        DescRanghi = x.riga->Ranghi;
        DescAria = {x.t, x.ur};
        DescLiquido = {x.tl, x.tl2};
        // Moves the id into the range 2001 to 3000: 4005 has k = 4, takes the partial post-heating
        // block and becomes 2005, so that one set of cases serves all five blocks.
        n = id - x.meno;
    }
    const auto C = [this](int i) { return Numero(RisultatiCoppia[size_t(i)]); };
    // The null check is needed because callers evaluate this also for ids up to 2000, where no
    // block is addressed.
    const auto B = [this](int i) { return DescRisultati ? Numero((*DescRisultati)[size_t(i)]) : 0.0; };
    const auto T = [this](int i) { return DescRisultati ? (*DescRisultati)[size_t(i)].Testo() : QString(); };
    // The three forms of a figure: coil RE (pair list), coil RM (pair list),
    // the addressed single-coil block.
    const int forma = n >= 2001 ? 2 : n >= 1001 ? 1 : 0;
    // 5, 1005 and 2005 all reduce to base 5 and differ only in the form.
    const int base = n - 1000 * forma;
    // All three arguments are evaluated before one is chosen, so each must be harmless to read in
    // every form. The Desc fields may still hold an earlier token's values, but they are picked
    // only in form 2, where they have just been set.
    auto tre = [&](double re, double rm, double blocco) {
        return forma == 0 ? re : forma == 1 ? rm : blocco;
    };
    auto ingresso = [&]() -> std::array<double, 2> {
        return {RoundTo(tre(tgin, tginRec, DescAria[0]), 1), RoundTo(tre(umgin, umginRec, DescAria[1]), 1)};
    };

    switch (base) {
    case 1:
        out = F(portata, 0);
        return;
    case 2:
        out = F(ingresso()[0], 1);
        return;
    case 3:
        out = F(ingresso()[1], 0);
        return;
    case 4: {
        const auto a = ingresso();
        // The inlet humidity ratio is calculated from the inlet values rounded to one decimal,
        // while the outlet ratio of token 7 uses the results unrounded.
        out = F(UmiditaAssoluta(a[0], a[1]), 0);
        return;
    }
    case 5:
        out = F(tre(C(9), C(28), B(2)), 1);
        return;
    case 6:
        out = F(tre(C(10), C(29), B(3)), 0);
        return;
    case 7:
        out = F(UmiditaAssoluta(tre(C(9), C(28), B(2)), tre(C(10), C(29), B(3))), 0);
        return;
    case 8:
        out = F(tre(C(11), C(30), B(10)), 1);
        return;
    case 9:
        // The loop coils take this liquid temperature from the pair results; a single-coil block
        // prints the input value instead, since it is given there and not calculated.
        out = F(tre(C(7), C(26), DescLiquido[0]), 1);
        return;
    case 10:
        out = F(tre(C(8), C(27), B(5)), 1);
        return;
    case 11:
        out = F(tre(C(6), C(25), B(6)), 0);
        return;
    case 12:
        out = F(tre(C(4), C(23), B(17)), 2);
        return;
    case 13:
        out = F(tre(C(5), C(24), B(11)), 1);
        return;
    case 18: {
        const double r = tre(BattRE.Riga.Ranghi, BattRM.Riga.Ranghi, DescRanghi);
        // The clamp comes before the conversion because casting a double outside the range of int
        // is undefined. A fraction is cut off, not rounded.
        out = QString::number(std::isfinite(r) ? int(std::trunc(std::clamp(r, -1e9, 1e9))) : 0);
        return;
    }
    case 19:
        out = F(tre(C(47), C(57), B(52)) * 1000, 1);
        return;
    case 20:
        if (forma == 0)
            out = RigaBatteria(BattRE.Riga, RisultatiCoppia[48].Testo(), RisultatiCoppia[16].Testo());
        else if (forma == 1)
            out = RigaBatteria(BattRM.Riga, RisultatiCoppia[58].Testo(), RisultatiCoppia[35].Testo());
        else
            out = RigaBatteria(*rigaBlocco, T(33), T(29));
        return;
    default:
        break;
    }
    // The tokens of one form only.
    switch (n) {
    case 14:
        // Kinds 0 to 3 select the texts 47300, 47310, 47320 and 47330.
        if (percGlicole != 0 && tipoglic >= 0 && tipoglic <= 3) out = P(47300 + 10 * tipoglic);
        return;
    case 141:
        if (percGlicoleFredda != 0 && tipoglicFredda >= 0 && tipoglicFredda <= 3)
            out = P(47300 + 10 * tipoglicFredda);
        return;
    case 15:
        if (percGlicole != 0) out = F(percGlicole, 1);
        return;
    case 2015:
        if (percGlicoleFredda != 0) out = F(percGlicoleFredda, 1);
        return;
    case 142:
        if (percGlicole != 0) out = QStringLiteral("%");
        return;
    case 143:
        if (percGlicoleFredda != 0) out = QStringLiteral("%");
        return;
    case 16:
        // The sign is dropped and the fraction shown as a percentage: -0.523 prints as 52.3.
        out = QString::asprintf("%.1f / %.1f", RoundTo(std::abs(C(0)) * 100, 1),
                                RoundTo(std::abs(C(69)) * 100, 1));
        return;
    case 17:
        out = F(C(1), 1);
        return;
    case 2017:
        out = F(B(1) / 860, 1);
        return;
    case 22:
    case 2022:
        out = P(147340);
        return;
    case 23:
        out = Predisp ? P(102165) : QString();
        return;
    case 24:
        out = UmidPacco == 1 ? P(148720) : UmidPacco == 2 ? P(148730) : QString();
        return;
    case 25:
        out = separatore != 0 ? RigaSeparatore() : QString();
        return;
    case 26:
        out = P(IsGemellaImpostata() ? 102913 : 102908);
        return;
    case 27:
        out = P(102909);
        return;
    default:
        out.clear();
        return;
    }
}

void CRecupRigenerativoSect::GetDescrizioneBreve(QStringList& lines) {
    lines.append(P(102351));
}

bool CRecupRigenerativoSect::LoadGriglia(bool sopra, int tipoModulo) {
    // Dropped first, so that a grid from an earlier load does not survive when the summer check is
    // switched off or its layout cannot be read.
    GrigliaVerifica.reset();
    if (Verifica) {
        auto g = std::make_unique<CCoreGrid>();
        QString errore;
        if (g->LoadLayout(theCartellaReport(), QStringLiteral("RecRigenerativoVerifica.ogl"), &errore)) {
            g->SetUndoRecording(false);
            g->SetPrinterMetrics(false);
            g->OnGridInitialUpdate();
            // The member takes the grid only once it is loaded and prepared. A failed load leaves
            // it null and is merely logged; the return value reports the main grid alone.
            GrigliaVerifica = std::move(g);
        } else {
            qWarning("Run-around section: the check grid cannot be read: %s", qPrintable(errore));
        }
    }
    NomeFileGriglia = QStringLiteral("RecRigenerativo.ogl");
    return CBaseSectGrid::LoadGriglia(sopra, tipoModulo);
}

void CRecupRigenerativoSect::FillGriglia(CCoreGrid* grid) {
    CBaseSectGrid::FillGriglia(grid);
    // The flag alone is not enough, as the grid is null after a failed load. Both grids are filled
    // by the same base method and so share the tokens above.
    if (Verifica && GrigliaVerifica) CBaseSectGrid::FillGriglia(GrigliaVerifica.get());
}

void CRecupRigenerativoSect::AddToStampa(IStampaReport* report) {
    if (!report) return;
    CBaseSectGrid::AddToStampa(report);
    // Appended after the base class has added the main grid, so the check grid follows it in the
    // report.
    if (Verifica && GrigliaVerifica) report->AppendGriglia(*GrigliaVerifica);
}

void CRecupRigenerativoSect::FillDatiComponenti(CCoreGrid* grid) {
    // The common component rows; the report's print grid takes nothing more
    // of this section in product line 1.
    FillDatiComponentiBase(grid);
}

bool CRecupRigenerativoSect::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word,
                                               int tipo) {
    // A given document is filled directly; otherwise the word document must supply a new one, and
    // without either the answer is false.
    if (!documento) {
        if (!word) return false;
        documento = word->InsertCapitolato(SezRecuperatoreRigenerativo);
        if (!documento) return false;
    }
    return CBaseSectGrid::FillSchedaTecnica(documento, word, tipo);
}

} // namespace zan
