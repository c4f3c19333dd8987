#pragma once
// The plate exchanger's geometry tests' unit: the heat-recovery tests' demo
// unit with a plate exchanger standing at one of its places, a scripted
// chosen exchanger (Risultato as the selection leaves it) and its dampers
// sized by hand.
//
// The section is a test kind of the plate (PiastraProva) whose drawing
// factor and whose two module-split figures (the real length and the
// special height) are set by the test, so that these tests do not hang on
// the unit's fans and on the module-split rules.
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "tests/sections/recovery/RecuperatoreFixture.h"

#include <cstring>
#include <memory>

namespace zantest {

class PiastraProva : public zan::CRecupStaticoSect {
public:
    double Fattore = 4;   // GetFattoreDisegno
    double Reale = -1;    // GetLunghezzaReale; -1: the section length
    double Speciale = -1; // GetAltezzaSpeciale
    bool Controcorrente = false;
    double GetFattoreDisegno() const override { return Fattore; }
    double GetLunghezzaReale() override { return Reale >= 0 ? Reale : GetLunghezza(); }
    double GetAltezzaSpeciale() const override { return Speciale; }
};

class StaticoGeometria : public RecuperatoreFixture {
protected:
    void SetUp() override {
        RecuperatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        offer_.Verticale = false;
    }
    // A valid maker-`ditta` exchanger of size `lato` (rLUNGHEZZA 450, one
    // pack) at the unit's place `posizione`, with the unit's flows, no filter
    // banks, arrangement `disposizione` and bypass, dampers 1 and 3 of
    // width 900 and heights h1 and h3 (one each; their lists of one value as
    // the damper page builds them); the recirculation damper absent.
    std::unique_ptr<PiastraProva> piastra(int ditta, int lato, double h1, double h3, int disposizione = 231,
                                          int posizione = 3) {
        auto s = std::make_unique<PiastraProva>();
        s->Offerta = &offer_;
        s->Posizione = posizione;
        s->CaricaAccessoriCatalogo();
        s->SetMacchina(offer_.IDMacchina);
        for (zan::CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
            b->Offerta = &offer_;
            b->SetPosizione(posizione);
            b->CaricaAccessoriCatalogo();
            b->SetMacchina(offer_.IDMacchina);
            b->Valida = 1;
        }
        s->Valida = 1;
        s->POS = 0;
        s->COSTRUTTORE = ditta;
        s->ConFiltroRec = s->ConFiltroRecEsp = false;
        s->PORTESTERNA = offer_.GetPortata(99);
        s->PORTESPULSA = offer_.GetPortata(-1);
        s->Risultato.rVALIDO = 1;
        s->Risultato.rALTEZZA = lato;
        s->Risultato.rLUNGHEZZA = 450;
        s->Risultato.rNUMREC = 1;
        opzione(*s, 86, disposizione);
        opzione(*s, zan::opzrec::Bypass, 237);
        serranda(s->GetSerranda(1), 900, h1, 1);
        serranda(s->GetSerranda(3), 900, h3, 1);
        EXPECT_TRUE(
            s->GetSerranda(2)->SetValoreAccessorio(zan::opzserr::Ricircolo, zan::opzserr::RicircoloNo));
        return s;
    }
    // An option of the section set as the grid stores it (without the
    // picture rules); added when the catalogue has not got it.
    static void opzione(zan::CBaseSect& s, int opzione, int valore) { s.Accessori[opzione].valore = valore; }
    static void ricircolo(zan::CRecupStaticoSect& s, double h) {
        EXPECT_TRUE(
            s.GetSerranda(2)->SetValoreAccessorio(zan::opzserr::Ricircolo, zan::opzserr::RicircoloAlluminio));
        serranda(s.GetSerranda(2), 900, h, 1);
    }
    static void codice(zan::SRecuResult& r, const char* testo) { r.SetCodice(QString::fromLatin1(testo)); }
};

} // namespace zantest
