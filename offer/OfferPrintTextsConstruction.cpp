// The construction texts of the printed offer: profile series, panels,
// materials, technical compartment, delivery, transport, base frame, the
// structural characteristics and the side marks.
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "offer/OfferPrintTexts.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

namespace zan {

using namespace stampa;

namespace {

// The print text of a material code (inner or outer sheet).
QString TestoMateriale(int materiale) {
    // A code outside 1 to 5 gives an empty text. The numbers do not rise with the code, so the
    // mapping cannot be replaced by arithmetic.
    switch (materiale) {
    case 1:
        return Testo(90390);
    case 2:
        return Testo(90370);
    case 3:
        return Testo(90380);
    case 4:
        return Testo(90360);
    case 5:
        return Testo(90400);
    default:
        return {};
    }
}

// The print text of a drain-pan or casing sheet material (1 to 3).
QString TestoMaterialeLamiera(int materiale) {
    // Codes 1119 and 1120 both come here, one with the drain pan's material and one with the
    // screws'.
    switch (materiale) {
    case 1:
        return Testo(98160);
    case 2:
        return Testo(98170);
    case 3:
        return Testo(98150);
    default:
        return {};
    }
}

bool Linea2() {
    return GetLineaProdotto() == 2;
}

// The profile series (17).
QString TestoSerie(const COffer& o) {
    if (Linea2()) return QStringLiteral("50");
    QString profilo, finitura;
    switch (o.Serie) {
    case 1:
        profilo = QStringLiteral("40");
        break;
    case 2:
        profilo = QStringLiteral("40");
        finitura = Testo(99150);
        break;
    case 3:
        profilo = QStringLiteral("40");
        finitura = Testo(99160);
        break;
    case 4:
        profilo = QStringLiteral("60");
        break;
    case 5:
        profilo = QStringLiteral("60");
        finitura = Testo(99150);
        break;
    case 6:
        profilo = QStringLiteral("60");
        finitura = Testo(99160);
        break;
    case 7:
        profilo = QStringLiteral("60");
        finitura = Testo(99170);
        break;
    default:
        break;
    }
    // The blank is added even without a finish: series 1 prints "40 " and an unknown series a
    // single blank, never an empty text.
    return profilo + u' ' + finitura;
}

// The construction (19).
QString TestoCostruzione(const COffer& o) {
    // Values 4 and 5, like other unlisted ones, print nothing. Value 0 uses text 155940, which
    // also stands for no technical compartment (23) and no packaging (318).
    switch (o.Costruzione) {
    case 0:
        return Testo(155940);
    case 1:
        return Testo(99100);
    case 2:
        return Testo(99110);
    case 3:
        return Testo(99120);
    case 6:
        return Testo(99130);
    default:
        return {};
    }
}

// The panel thickness (20).
QString TestoSpessore(const COffer& o) {
    if (Linea2()) return QStringLiteral("50");
    QString v;
    switch (o.SpessorePannelli) {
    case 1:
        v = QStringLiteral("25");
        break;
    case 2:
        v = QStringLiteral("42");
        break;
    case 3:
    case 5:
        v = QStringLiteral("46");
        break;
    case 4:
    case 6:
        v = QStringLiteral("63");
        break;
    default:
        break;
    }
    // Thickness codes 3 and 5 share "46", and 4 and 6 share "63"; only 5 and 6 can carry the extra
    // text, and only with series 3 to 7. Series 4 with code 6 gives "63" plus text 99160, while
    // series 2 with code 5 stays at "46".
    if (o.Serie >= 3 && o.Serie <= 7 && (o.SpessorePannelli == 5 || o.SpessorePannelli == 6))
        v = v + u' ' + Testo(99160);
    return v;
}

// The casing: profile series, construction, panels and their sheets.
bool TestiInvolucro(COffer& o, int codice, QString& v) {
    // As in the groups below, true means that the code belongs to this group, not that a text was
    // found.
    switch (codice) {
    case 17:
        v = TestoSerie(o);
        return true;
    case 19:
        v = TestoCostruzione(o);
        return true;
    case 20:
        v = TestoSpessore(o);
        return true;
    case 21:
    case 22:
        v = Linea2() && o.PANNINOXJov ? Testo(90380)
                                      : TestoMateriale(codice == 21 ? o.MatInterno : o.MatEsterno);
        return true;
    default:
        return false;
    }
}

// The technical compartment, the delivery terms and the transport.
bool TestiConsegna(COffer& o, int codice, QString& v) {
    switch (codice) {
    case 23:
        // This return comes before the product line test, so a unit without a compartment prints
        // the same text on every line.
        if (o.VanoTecnico == 0) {
            v = Testo(155940);
            return true;
        }
        v = Testo(o.VanoTecnico == 1 ? 90440 : o.VanoTecnico == 3 ? 90455 : 90450);
        if (Linea2())
            v = TestoEdizione(o.ESECVANOTECNICO == 3 ? 26250 : o.ESECVANOTECNICO == 1 ? 26256 : 26255);
        return true;
    case 25:
        v = Testo(o.Resa == 2 ? 17260 : 17250);
        return true;
    case 331: {
        // Nothing in the program counts a unit's truck places: a unit that
        // was never given them prints no transport line rather than 0.0.
        if (!LinguaItaliana() || !(o.QuantitaTrasporto > 0)) return true;
        // The delivery term is fetched by asking this same function for code 25, so both cells
        // agree; that case returns at once and the recursion goes one level deep.
        QString resa;
        TestiConsegna(o, 25, resa);
        v = Testo(104040);
        ReplaceText(QStringLiteral("(V1)"), v, QString::asprintf("%.1f", o.QuantitaTrasporto));
        ReplaceText(QStringLiteral("(V2)"), v, resa);
        return true;
    }
    case 34: {
        const int id = o.TIPOTRASPORTO == 1   ? 157350
                       : o.TIPOTRASPORTO == 2 ? 157360
                       : o.TIPOTRASPORTO == 3 ? 157370
                                              : 0;
        if (id) v = Linea2() ? TestoEdizione(id) : Testo(id);
        return true;
    }
    case 318:
        v = Testo(o.IMBALLAGGIO ? 104050 : 155940);
        return true;
    default:
        return false;
    }
}

// The base frame, the drain pan and the screws.
bool TestiMateriali(COffer& o, int codice, QString& v) {
    switch (codice) {
    case 296:
        // A base frame value other than 0 or 2 leaves v unchanged.
        if (o.Basamento == 0 || o.Basamento == 2) v = Testo(o.Basamento == 0 ? 26375 : 26376);
        return true;
    case 297:
        if (o.matBacinella >= 1 && o.matBacinella <= 3)
            v = Testo(o.matBacinella == 1 ? 20020 : o.matBacinella == 2 ? 20030 : 20040);
        return true;
    case 298:
        if (Linea2() && o.CARPINOXJov)
            v = Testo(101170);
        else if (o.Viteria >= 1 && o.Viteria <= 3)
            v = Testo(o.Viteria == 1 ? 101190 : o.Viteria == 2 ? 101180 : 101170);
        return true;
    case 1119:
        // Unlike 297 and 298, this code and 1120 always assign v, so a material outside 1 to 3
        // empties it.
        v = TestoMaterialeLamiera(o.matBacinella);
        return true;
    case 1120:
        v = TestoMaterialeLamiera(o.Viteria);
        return true;
    default:
        return false;
    }
}

// A fan section in a module that is not a technical-compartment module.
bool VentilatoreInModulo(const COffer& o) {
    const int n = int(o.Moduli.size());
    // The compartment's modules are taken to be the last in Moduli: with 5 modules, 2 of them
    // compartment, only indexes 0 to 2 are searched. If the count exceeds the modules, the limit
    // is negative and no fan is found.
    const int primoVano = o.VanoTecnico != 0 ? n - o.NumModuliVanoTecnico : n;
    for (int i = 0; i < n && i < primoVano; ++i)
        for (const CBaseSect* s : o.Moduli[size_t(i)].Sezioni)
            if (s && s->IdSezione == SezVentilatore) return true;
    return false;
}

// The SFP line (323) of a unit whose fan lies in a module.
QString TestoSFP(COffer& o) {
    const double sfp0 = o.CalcolaSFP(0, -1), sfp3 = o.CalcolaSFP(3, -1);
    // The leading blank parts the figure from the title it is appended to: 1.5 becomes " 1.50
    // W/l/s".
    const auto valore = [](double x) { return QString::asprintf(" %.2f W/l/s", x); };
    if (o.STAMPASFP == 1) return Testo(20015) + (sfp0 > 0 ? valore(sfp0) : QStringLiteral(" N.A."));
    if (o.STAMPASFP == 2) return Testo(20025) + (sfp0 > 0 ? valore(sfp3) : QStringLiteral(" N.A."));
    // Any other STAMPASFP value prints the mark alone, without a title.
    return QStringLiteral("N.A.");
}

// The unit's equipment notes: extras, fans, controls and the product line 2 texts.
bool TestiDotazioni(COffer& o, int codice, QString& v) {
    const bool linea2 = Linea2();
    switch (codice) {
    case 300:
        // One extra price is enough; the formula variable is evaluated only when there are none.
        if (!o.PrezziExtra.empty() || o.GetVariabileFormula(QStringLiteral("ISATEXOFF")) == 1)
            v = Testo(102370);
        return true;
    case 322:
        if (VentilatoreInModulo(o)) v = Testo(20014);
        return true;
    case 323:
        // Without such a fan the SFP is not calculated and v stays as it came.
        if (VentilatoreInModulo(o)) v = TestoSFP(o);
        return true;
    case 522:
        if (linea2) v = TestoEdizione(o.Costruzione == 0 ? 26100 : 26110);
        return true;
    case 523:
        if (linea2) v = TestoEdizione(10059998);
        return true;
    case 5221:
        if (linea2) v = TestoEdizione(26050);
        return true;
    case 524:
        if (o.REGOLAZIONE) v = Testo(29917);
        return true;
    case 525:
        if (o.GetVariabileFormula(QStringLiteral("ISATEXOFF")) == 1) v = Testo(111009);
        return true;
    case 2980:
        for (const CBaseSect* s : o.ListaSezioni)
            if (s && s->IdSezione == SezBatteriaFredda) {
                v = Testo(92095);
                break;
            }
        return true;
    case 32:
        v = Testo(102410) + QStringLiteral(" 1.0");
        return true;
    default:
        return false;
    }
}

// The structural characteristics: the code and the second to the ninth text.
bool TestiCaratteristiche(COffer& o, int codice, QString& v) {
    // Codes 569 to 574 map to indexes 1 to 6 by subtracting 568, so 571 reads Testi[3]; 5700 and
    // 5710 continue with 7 and 8.
    const auto& c = o.CaratteristicheStrutturali;
    if (codice == 566)
        v = c.Codice.trimmed();
    else if (codice >= 569 && codice <= 574)
        v = c.Testi[size_t(codice - 568)];
    else if (codice == 5700)
        v = c.Testi[7];
    else if (codice == 5710)
        v = c.Testi[8];
    else
        return false;
    return true;
}

// The marks of the inspection side (30, 3001) and the connection side (31, 3101).
bool TestiLati(COffer& o, int codice, QString& v) {
    // Each pair of codes is two tick boxes for one field: side 0 marks only the first, side 1 only
    // the second, and any other value marks both.
    switch (codice) {
    case 30:
        if (o.latoispezione != 1) v = QStringLiteral("V");
        return true;
    case 3001:
        if (o.latoispezione != 0) v = QStringLiteral("V");
        return true;
    case 31:
        if (o.latoattacchi != 1) v = QStringLiteral("V");
        return true;
    case 3101:
        if (o.latoattacchi != 0) v = QStringLiteral("V");
        return true;
    default:
        return false;
    }
}

} // namespace

// Answers one field code with its text in v. The codes that use TestoContinuazione are handled
// here, the rest by the groups; false means that no group knows the code, and v is then untouched.
bool COffer::TestiStampaCostruzione(int codice, QString& v) {
    // The long texts split at a blank, the rest kept for the next cell.
    switch (codice) {
    case 18:
        // Clearing first keeps the remainder of an earlier long text from being printed as the
        // continuation of this one.
        TestoContinuazione.clear();
        v = Testo(Isolante == 1 ? 155950 : 155960);
        DividiTestoStampa(v, 40);
        return true;
    case 299:
        TestoContinuazione.clear();
        if (ESECUZIONE == 1) v = Testo(102590);
        DividiTestoStampa(v, 70);
        return true;
    case 2991:
        // The remainder must be copied before it is cleared, and is then split again at 70, so
        // repeated 2991 cells print successive pieces. They must follow the cell of their long
        // text, with no other long text between.
        v = TestoContinuazione;
        TestoContinuazione.clear();
        DividiTestoStampa(v, 70);
        return true;
    default:
        break;
    }
    // The first group to answer true ends the search. No code appears in two groups, so their
    // order does not affect the result. All must keep the same signature, or the list's type
    // cannot be deduced.
    for (auto testi :
         {TestiInvolucro, TestiConsegna, TestiMateriali, TestiDotazioni, TestiCaratteristiche, TestiLati})
        if (testi(*this, codice, v)) return true;
    return false;
}

} // namespace zan
