#pragma once
// The rotary wheel's geometry tests' unit: the heat-recovery tests' demo
// unit with a wheel standing at one of its places, a scripted chosen wheel
// (Risultato as the selection leaves it) and its dampers sized by hand.
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "tests/sections/recovery/RecuperatoreFixture.h"

#include <memory>

namespace zantest {

class RotativoGeometria : public RecuperatoreFixture {
protected:
    void SetUp() override {
        RecuperatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        offer_.Verticale = false;
    }
    // A valid wheel H x D at the unit's place `posizione`, with the unit's
    // flows, no filter banks, arrangement `disposizione` (written into the
    // option map as the grid stores it, without the picture rules) and
    // dampers 1 and 3 of h1 and h3 (width 900, one each); the recirculation
    // damper absent.
    std::unique_ptr<zan::CRecupRotativoSect> ruota(int disposizione, int H, int D, double h1, double h3,
                                                   int posizione = 3) {
        auto s = std::make_unique<zan::CRecupRotativoSect>();
        s->Offerta = &offer_;
        s->Posizione = posizione;
        s->CaricaAccessoriCatalogo();
        s->SetMacchina(offer_.IDMacchina);
        disponi(*s, disposizione);
        s->Valida = 1;
        s->ConFiltroRec = s->ConFiltroRecEsp = false;
        s->PORTESTERNA = offer_.GetPortata(99);
        s->PORTESPULSA = offer_.GetPortata(-1);
        s->Risultato.rVALIDO = 1;
        s->Risultato.rALTEZZA = H;
        s->Risultato.rLUNGHEZZA = D;
        s->Risultato.rDIAMETRO = H - 40;
        s->Risultato.rNUMREC = 1;
        s->Risultato.rDPESTERNA = 120;
        s->Risultato.rDPESPULSA = 110;
        serranda(s->GetSerranda(1), 900, h1, 1);
        serranda(s->GetSerranda(3), 900, h3, 1);
        EXPECT_TRUE(
            s->GetSerranda(2)->SetValoreAccessorio(zan::opzserr::Ricircolo, zan::opzserr::RicircoloNo));
        return s;
    }
    static void disponi(zan::CRecupRotativoSect& s, int disposizione) {
        auto it = s.Accessori.find(zan::opzrec::Disposizione);
        ASSERT_NE(it, s.Accessori.end());
        it->valore = disposizione;
    }
};

} // namespace zantest
