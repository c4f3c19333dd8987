#pragma once
// The run-around tests' unit: the heat-recovery fixture's demo unit with its
// controls package set, the run-around catalogue of the demo line added to
// the machines database, and a run-around section at the unit's third place
// (not in its section list) with the unit's machine applied.
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"
#include "tests/sections/recovery/RecuperatoreFixture.h"

#include <memory>

namespace zantest {

class RigenerativoFixture : public RecuperatoreFixture {
protected:
    void SetUp() override {
        RecuperatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-runaround50.seed.sql"));
        if (HasFatalFailure()) return;
        offer_.REGOLAZIONE = 1;
    }
    std::unique_ptr<zan::CRecupRigenerativoSect> sezione(bool macchina = true) {
        auto s = std::make_unique<zan::CRecupRigenerativoSect>();
        s->Offerta = &offer_;
        s->Posizione = 3;
        s->CaricaAccessoriCatalogo();
        if (macchina) s->SetMacchina(offer_.IDMacchina);
        return s;
    }
    // The result blocks a calculation of the demo coils leaves (figures of
    // our own), and the section calculated.
    static void riempi(zan::CRecupRigenerativoSect& s) {
        using zan::coilcalc::Valore;
        auto n = [](double v) { return Valore::DiNumero(v); };
        auto t = [](const char* v) { return Valore::DiTesto(QString::fromLatin1(v)); };
        zan::coilcalc::RisultatiCoppia& c = s.RisultatiCoppia;
        c[0] = n(0.5234), c[69] = n(-0.5181), c[1] = n(26.44), c[4] = n(0.873), c[5] = n(18.34),
        c[6] = n(2451.6);
        c[7] = n(12.14), c[8] = n(21.46), c[9] = n(21.73), c[10] = n(58.2), c[11] = n(96.44), c[15] = n(1);
        c[16] = t("BC-P40-CJ050RE-01"), c[46] = n(45.2), c[47] = n(0.04123), c[48] = t(""), c[66] = n(88);
        c[20] = n(26.44), c[23] = n(0.871), c[24] = n(18.29), c[25] = n(2451.6), c[26] = n(21.46);
        c[27] = n(12.14), c[28] = n(24.35), c[29] = n(43.4), c[30] = n(94.25), c[34] = n(0.78);
        c[35] = t("BF P40 6R 16T 640x1000"), c[56] = n(45.1), c[57] = n(0.03981), c[58] = t("RM-640"),
        c[67] = n(86);
        blocco(s.RisultatiFR, 21500, 17.2, 88.4, 12.06, 3104, 72.5, 21.73, 1.12, 38.4, 0.05214, "FR-630");
        blocco(s.RisultatiPre, 30100, 19.8, 21.2, 36.5, 3050, 70.1, 15.24, 1.1, 44.2, 0.0402, "PRE-640");
        blocco(s.RisultatiPostPr, 9800, 27.6, 41.3, 44.2, 1520, 48.3, 8.41, 0.74, 45.1, 0.0398, "");
        blocco(s.RisultatiPostInv, 25400, 34.4, 37.9, 37.1, 3010, 66.2, 14.8, 1.05, 45.1, 0.0399, "PI-640");
        blocco(s.RisultatiPostEst, 18200, 23.7, 55.6, 42.8, 2870, 69.9, 13.5, 1.01, 45.1, 0.0401, "PE-640");
        s.Calcolata = true;
    }
    static void blocco(zan::coilcalc::Risultati& r, double kcal, double t, double ur, double tl, double q,
                       double dp, double dpl, double v, double peso, double alfa, const char* modello) {
        using zan::coilcalc::Valore;
        auto n = [](double x) { return Valore::DiNumero(x); };
        r[1] = n(kcal), r[2] = n(t), r[3] = n(ur), r[5] = n(tl), r[6] = n(q), r[10] = n(dp), r[11] = n(dpl);
        r[17] = n(v), r[22] = n(0.71), r[24] = n(0), r[28] = n(peso), r[52] = n(alfa), r[73] = n(dp * 0.8);
        r[29] = Valore::DiTesto(QStringLiteral("BC-P40-C") + QLatin1String(modello) + QStringLiteral("X-2"));
        r[33] = Valore::DiTesto(QLatin1String(modello));
    }
    // A catalogue coil of section type 32 read into a slot.
    static bool carica(zan::SlotBatteria& slot, int id) {
        zan::infoBattRecupero r;
        if (!zan::infoBattRecupero::CaricaDaCatalogo(zan::theCatalogoSezioni().Macchine(),
                                                     zan::SezRecuperatoreRigenerativo, id, r))
            return false;
        slot.Riga = r;
        slot.Scelta = true;
        return true;
    }
};

} // namespace zantest
