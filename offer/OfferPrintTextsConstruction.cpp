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

} // namespace

bool COffer::TestiStampaCostruzione(int codice, QString& v) {
    const bool linea2 = GetLineaProdotto() == 2;
    // A fan section in a module that is not a technical-compartment module.
    const auto ventilatoreInModulo = [&] {
        const int n = int(Moduli.size());
        const int primoVano = VanoTecnico != 0 ? n - NumModuliVanoTecnico : n;
        for (int i = 0; i < n && i < primoVano; ++i)
            for (const CBaseSect* s : Moduli[size_t(i)].Sezioni)
                if (s && s->IdSezione == SezVentilatore) return true;
        return false;
    };
    switch (codice) {
    case 17: {
        if (linea2) {
            v = QStringLiteral("50");
            return true;
        }
        QString profilo, finitura;
        switch (Serie) {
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
        v = profilo + u' ' + finitura;
        return true;
    }
    case 18:
        TestoContinuazione.clear();
        v = Testo(Isolante == 1 ? 155950 : 155960);
        DividiTestoStampa(v, 40);
        return true;
    case 19:
        switch (Costruzione) {
        case 0:
            v = Testo(155940);
            break;
        case 1:
            v = Testo(99100);
            break;
        case 2:
            v = Testo(99110);
            break;
        case 3:
            v = Testo(99120);
            break;
        case 6:
            v = Testo(99130);
            break;
        default:
            break;
        }
        return true;
    case 20: {
        if (linea2) {
            v = QStringLiteral("50");
            return true;
        }
        switch (SpessorePannelli) {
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
        if (Serie >= 3 && Serie <= 7 && (SpessorePannelli == 5 || SpessorePannelli == 6))
            v = v + u' ' + Testo(99160);
        return true;
    }
    case 21:
    case 22:
        v = linea2 && PANNINOXJov ? Testo(90380) : TestoMateriale(codice == 21 ? MatInterno : MatEsterno);
        return true;
    case 23:
        if (VanoTecnico == 0) {
            v = Testo(155940);
            return true;
        }
        v = Testo(VanoTecnico == 1 ? 90440 : VanoTecnico == 3 ? 90455 : 90450);
        if (linea2) v = TestoEdizione(ESECVANOTECNICO == 3 ? 26250 : ESECVANOTECNICO == 1 ? 26256 : 26255);
        return true;
    case 25:
        v = Testo(Resa == 2 ? 17260 : 17250);
        return true;
    case 331: {
        if (!LinguaItaliana()) return true;
        QString resa;
        TestiStampaCostruzione(25, resa);
        v = Testo(104040);
        ReplaceText(QStringLiteral("(V1)"), v, QString::asprintf("%.1f", QuantitaTrasporto));
        ReplaceText(QStringLiteral("(V2)"), v, resa);
        return true;
    }
    case 34: {
        const int id = TIPOTRASPORTO == 1   ? 157350
                       : TIPOTRASPORTO == 2 ? 157360
                       : TIPOTRASPORTO == 3 ? 157370
                                            : 0;
        if (id) v = linea2 ? TestoEdizione(id) : Testo(id);
        return true;
    }
    case 296:
        if (Basamento == 0 || Basamento == 2) v = Testo(Basamento == 0 ? 26375 : 26376);
        return true;
    case 297:
        if (matBacinella >= 1 && matBacinella <= 3)
            v = Testo(matBacinella == 1 ? 20020 : matBacinella == 2 ? 20030 : 20040);
        return true;
    case 298:
        if (linea2 && CARPINOXJov)
            v = Testo(101170);
        else if (Viteria >= 1 && Viteria <= 3)
            v = Testo(Viteria == 1 ? 101190 : Viteria == 2 ? 101180 : 101170);
        return true;
    case 299:
        TestoContinuazione.clear();
        if (ESECUZIONE == 1) v = Testo(102590);
        DividiTestoStampa(v, 70);
        return true;
    case 2991:
        v = TestoContinuazione;
        TestoContinuazione.clear();
        DividiTestoStampa(v, 70);
        return true;
    case 300:
        if (!PrezziExtra.empty() || GetVariabileFormula(QStringLiteral("ISATEXOFF")) == 1) v = Testo(102370);
        return true;
    case 318:
        v = Testo(IMBALLAGGIO ? 104050 : 155940);
        return true;
    case 322:
        if (ventilatoreInModulo()) v = Testo(20014);
        return true;
    case 323: {
        if (!ventilatoreInModulo()) return true;
        const double sfp0 = CalcolaSFP(0, -1), sfp3 = CalcolaSFP(3, -1);
        const auto valore = [](double x) { return QString::asprintf(" %.2f W/l/s", x); };
        if (STAMPASFP == 1)
            v = Testo(20015) + (sfp0 > 0 ? valore(sfp0) : QStringLiteral(" N.A."));
        else if (STAMPASFP == 2)
            v = Testo(20025) + (sfp0 > 0 ? valore(sfp3) : QStringLiteral(" N.A."));
        else
            v = QStringLiteral("N.A.");
        return true;
    }
    case 522:
        if (linea2) v = TestoEdizione(Costruzione == 0 ? 26100 : 26110);
        return true;
    case 523:
        if (linea2) v = TestoEdizione(10059998);
        return true;
    case 5221:
        if (linea2) v = TestoEdizione(26050);
        return true;
    case 524:
        if (REGOLAZIONE) v = Testo(29917);
        return true;
    case 525:
        if (GetVariabileFormula(QStringLiteral("ISATEXOFF")) == 1) v = Testo(111009);
        return true;
    case 566:
        v = CaratteristicheStrutturali.Codice.trimmed();
        return true;
    case 569:
    case 570:
    case 571:
    case 572:
    case 573:
    case 574:
        v = CaratteristicheStrutturali.Testi[size_t(codice - 568)];
        return true;
    case 5700:
        v = CaratteristicheStrutturali.Testi[7];
        return true;
    case 5710:
        v = CaratteristicheStrutturali.Testi[8];
        return true;
    case 1119:
        v = TestoMaterialeLamiera(matBacinella);
        return true;
    case 1120:
        v = TestoMaterialeLamiera(Viteria);
        return true;
    case 2980:
        for (const CBaseSect* s : ListaSezioni)
            if (s && s->IdSezione == SezBatteriaFredda) {
                v = Testo(92095);
                break;
            }
        return true;
    case 30:
        if (latoispezione != 1) v = QStringLiteral("V");
        return true;
    case 3001:
        if (latoispezione != 0) v = QStringLiteral("V");
        return true;
    case 31:
        if (latoattacchi != 1) v = QStringLiteral("V");
        return true;
    case 3101:
        if (latoattacchi != 0) v = QStringLiteral("V");
        return true;
    case 32:
        v = Testo(102410) + QStringLiteral(" 1.0");
        return true;
    default:
        return false;
    }
}

} // namespace zan
