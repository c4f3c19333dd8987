#pragma once
// The pack and nozzle humidifier tests' unit: the fixture databases, the
// English texts and a unit of the 050 size (net passage 940 x 600 mm,
// 5000 m3/h, profile 40 mm). The brand configuration's nozzle check is off
// (the demo brand's 1 makes every nozzle section invalid), and restored.
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "sections/humidifiers/UmidifPacco.h"
#include "sections/humidifiers/UmidifUgelli.h"
#include "tests/sections/TestiInglesi.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

namespace zantest {

class AdiabaticiFixture : public ModelTestiFixture {
protected:
    void SetUp() override {
        ModelTestiFixture::SetUp();
        if (HasFatalFailure()) return;
        checkPrima_ = ::theConfigNumbers.value(kCheck, -1);
        ::theConfigNumbers[kCheck] = 0;
        disegni_ = zan::theCartellaDisegni();
        zan::theCartellaDisegni() = stage(QStringLiteral("disegni")) + QLatin1Char('/');
        o_.TestMode = true;
        o_.IDMacchina = demo::kMacchina050;
        o_.Serie = 1;
        o_.SpessorePannelli = 1;
        o_.SetGrandezza(true, QStringLiteral("050"), 2.5, 750, 1050, 9, 600, 940);
        o_.Portata = 5000;
        o_.LunghezzaMaxModulo = 2400;
    }
    void TearDown() override {
        zan::theCartellaDisegni() = disegni_;
        if (checkPrima_ < 0)
            ::theConfigNumbers.remove(kCheck);
        else
            ::theConfigNumbers[kCheck] = checkPrima_;
        ModelTestiFixture::TearDown();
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
    zan::CUmidifPacco* pacco(std::vector<std::pair<int, int>> opzioni = {}) {
        auto* p = dynamic_cast<zan::CUmidifPacco*>(aggiungi(zan::SezUmidifPacco, std::move(opzioni)));
        if (p) p->CalcoloOk = 1;
        return p;
    }
    zan::CUmidifUgelli* ugelli(std::vector<std::pair<int, int>> opzioni = {}) {
        auto* u = dynamic_cast<zan::CUmidifUgelli*>(aggiungi(zan::SezUmidifUgelli, std::move(opzioni)));
        if (u) u->CalcoloOk = 1;
        return u;
    }

    static inline const QString kCheck = QStringLiteral("CHECKUMIDIFICAZIONEUGELLI");
    double checkPrima_ = -1;
    QString disegni_;
    zan::COffer o_;
};

} // namespace zantest
