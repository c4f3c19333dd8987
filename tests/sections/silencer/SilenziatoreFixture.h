#pragma once
// The silencer tests' unit: the fixture databases (with the silencer's
// catalogue rows), the English texts, and a unit of the 050 size with known casing sizes (profile 40 mm,
// walls 50 mm).
#include "offer/Offer.h"
#include "sections/silencer/Silenziatore.h"
#include "tests/sections/TestiInglesi.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

namespace zantest {

class SilenziatoreFixture : public ModelTestiFixture {
protected:
    void SetUp() override {
        ModelTestiFixture::SetUp();
        if (HasFatalFailure()) return;
        o_.TestMode = true;
        o_.IDMacchina = demo::kMacchina050;
        o_.Serie = 1;
        o_.SpessorePannelli = 1;
        // As the size selection sets the 050 size: net 940 x 600 mm, inner
        // 990 x 650 mm, outer 960 x 620 mm.
        o_.SetGrandezza(true, QStringLiteral("050"), 2.5, 750, 1050, 9, 600, 940);
        o_.Portata = 5000;
        o_.LunghezzaMaxModulo = 2400;
    }
    // A catalogue section appended to the unit, its options at their
    // defaults and then the given values, the unit's machine applied.
    zan::CBaseSect* aggiungi(int tipo, std::vector<std::pair<int, int>> opzioni = {}) {
        zan::CBaseSect* s = o_.AddSezione(unsigned(tipo), -1);
        EXPECT_TRUE(s);
        if (!s) return nullptr;
        s->CaricaAccessoriCatalogo();
        for (const auto& [opt, val] : opzioni)
            EXPECT_TRUE(s->SetValoreAccessorio(opt, val)) << opt << "=" << val;
        o_.UpdatePosizioniSezioni(false);
        s->SetMacchina(o_.IDMacchina);
        return s;
    }
    zan::CSilenziatore* silenziatore(std::vector<std::pair<int, int>> opzioni = {}) {
        return dynamic_cast<zan::CSilenziatore*>(aggiungi(zan::SezSilenziatore, std::move(opzioni)));
    }
    // The unit's inner width that gives the silencer this usable width.
    void larghezzaUtile(zan::CSilenziatore& s, int W) { o_.Base += W - s.GetLarghezzaUtile(); }

    zan::COffer o_;
};

} // namespace zantest
