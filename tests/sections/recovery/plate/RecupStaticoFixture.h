#pragma once
// The plate exchanger tests' unit: the heat-recovery fixture's demo unit,
// with a plate exchanger made at its third place (not in its section list)
// with the catalogue's options and the machine, and a small unit of fans
// for the rules that read the fans' arrangement.
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "tests/sections/recovery/RecuperatoreFixture.h"

#include <QMap>
#include <memory>

namespace zantest {

class RecupStaticoFixture : public RecuperatoreFixture {
protected:
    void SetUp() override {
        RecuperatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        salvati_ = ::theConfigNumbers;
    }
    void TearDown() override {
        ::theConfigNumbers = salvati_;
        RecuperatoreFixture::TearDown();
    }
    // A plate exchanger at the unit's third place with the catalogue's
    // options; with `macchina` it has the unit's machine applied.
    std::unique_ptr<zan::CRecupStaticoSect> piastre(bool macchina = true) {
        auto s = std::make_unique<zan::CRecupStaticoSect>();
        s->Offerta = &offer_;
        s->Posizione = 3;
        s->CaricaAccessoriCatalogo();
        if (macchina) s->SetMacchina(offer_.IDMacchina);
        return s;
    }
    // A fan of the small unit: its role, inverter and deck.
    struct Ventilatore {
        bool ripresa, inverter, sopra;
    };
    // The small unit `u`: the fans in order, then the plate exchanger (the
    // unit owns both); the plate section is answered.
    zan::CRecupStaticoSect* unitaVentilatori(zan::COffer& u, const std::vector<Ventilatore>& ventilatori) {
        for (const Ventilatore& v : ventilatori) {
            auto f = std::make_unique<zan::CVentMandata>();
            f->OnTop = v.sopra ? 1 : 0;
            EXPECT_TRUE(u.InsertSezione(u.GetNumSezioni(), std::move(f)));
        }
        auto p = std::make_unique<zan::CRecupStaticoSect>();
        zan::CRecupStaticoSect* piastra = p.get();
        EXPECT_TRUE(u.InsertSezione(u.GetNumSezioni(), std::move(p)));
        u.UpdatePosizioniSezioni();
        for (int i = 0; i < int(ventilatori.size()); ++i) {
            auto* f = dynamic_cast<zan::CVentMandata*>(u.GetSezione(i));
            f->VentilatoreRipresa = ventilatori[size_t(i)].ripresa ? 1 : 0;
            f->INV = ventilatori[size_t(i)].inverter ? 1 : 0;
        }
        return piastra;
    }

    QMap<QString, double> salvati_;
};

} // namespace zantest
