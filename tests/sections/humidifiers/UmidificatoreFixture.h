#pragma once
// The humidifier tests' unit: the fixture databases with the humidifiers'
// catalogue rows, the English texts, and a unit of the 050 size (net
// passage 940 x 600 mm, profile 40 mm) carrying 5,000 m³/h.
#include "offer/Offer.h"
#include "sections/humidifiers/UmidifVapore.h"
#include "tests/sections/TestiInglesi.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

namespace zantest {

class UmidificatoreFixture : public ModelTestiFixture {
protected:
    void SetUp() override {
        ModelTestiFixture::SetUp();
        if (HasFatalFailure()) return;
        o_.TestMode = true;
        o_.IDMacchina = demo::kMacchina050;
        o_.Serie = 1;
        o_.SpessorePannelli = 1;
        o_.SetGrandezza(true, QStringLiteral("050"), 2.5, 750, 1050, 9, 600, 940);
        o_.Portata = 5000;
        o_.LunghezzaMaxModulo = 2400;
    }
    // A steam humidifier appended to the unit, its options at their
    // defaults and then the given values, the unit's machine applied.
    zan::CUmidifVapore* vapore(std::vector<std::pair<int, int>> opzioni = {}) {
        zan::CBaseSect* s = o_.AddSezione(unsigned(zan::SezUmidifVapore), -1);
        auto* v = dynamic_cast<zan::CUmidifVapore*>(s);
        EXPECT_TRUE(v) << "the factory makes the steam humidifier's own class";
        if (!v) return nullptr;
        v->CaricaAccessoriCatalogo();
        for (const auto& [opt, val] : opzioni)
            EXPECT_TRUE(v->SetValoreAccessorio(opt, val)) << opt << "=" << val;
        o_.UpdatePosizioniSezioni(false);
        v->SetMacchina(o_.IDMacchina);
        return v;
    }

    zan::COffer o_;
};

} // namespace zantest
