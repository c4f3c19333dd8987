#pragma once
// The run-around tests' unit: the heat-recovery fixture's demo unit with its
// controls package set, the run-around catalogue of the demo line added to
// the machines database, and a run-around section at the unit's third place
// (not in its section list) with the unit's machine applied.
#include "offer/Offer.h"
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
