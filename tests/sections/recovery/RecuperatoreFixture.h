#pragma once
// The heat-recovery tests' unit: the demo unit on the fixture databases and
// a test-kind section standing at one of its places (not in its section
// list), its options, dampers and filter banks loaded from the catalogue.
#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/recovery/RecuperatoreProva.h"
#include "tests/support/DemoCatalogue.h"

#include <memory>
#include <utility>
#include <vector>

namespace zantest {

class RecuperatoreFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        offer_.SetDatabases(&offerte_, &offerte_, nullptr);
        offer_.TestMode = true;
        QString why;
        ASSERT_TRUE(zan::BuildDemoUnit(offer_, demo::kTaglio050, 7, &why)) << why.toStdString();
    }
    // A section of the type at the unit's place `posizione` (1-based), with
    // its flows and the catalogue's options of itself, its dampers and its banks.
    std::unique_ptr<RecuperatoreProva> sezione(int tipo, double esterna = 4000, double espulsa = 3600,
                                               int posizione = 3) {
        auto s = std::make_unique<RecuperatoreProva>(tipo);
        s->Offerta = &offer_;
        s->Posizione = posizione;
        s->IdMacchinaDati = offer_.IDMacchina;
        s->CaricaAccessoriCatalogo();
        s->PORTESTERNA = esterna;
        s->PORTESPULSA = espulsa;
        for (int n = 1; n <= 3; ++n)
            EXPECT_FALSE(s->GetSerranda(n)->Accessori.isEmpty()) << n;
        for (zan::CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
            b->Offerta = &offer_;
            b->SetPosizione(posizione);
            b->CaricaAccessoriCatalogo();
            b->SetMacchina(offer_.IDMacchina);
        }
        return s;
    }
    // A damper record set by hand as the sizing would leave it: N dampers W x H.
    static void serranda(zan::CSerrandeSect* d, double W, double H, int N) {
        d->Serranda.B = W;
        d->Serranda.H = H;
        d->Serranda.NSERR = N;
        d->Serranda.testo = QString::asprintf("%dx%d", int(zan::FinitoOZero(W)), int(zan::FinitoOZero(H)));
    }
    static void opzioni(zan::CBaseSect* s, const std::vector<std::pair<int, int>>& valori) {
        for (const auto& [o, v] : valori)
            EXPECT_TRUE(s->SetValoreAccessorio(o, v)) << o << " " << v;
    }
    // A grid with the empty layout of the staged report folder.
    static bool griglia(zan::CCoreGrid& g) {
        return g.LoadLayout(zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/'),
                            QStringLiteral("empty.ogl"));
    }
    static double euro(const zan::COleCurrency& c) { return zan::CurrencyToDouble(c); }

    zan::COffer offer_;
};

} // namespace zantest
