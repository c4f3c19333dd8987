// The fan section's working-data record and the library share one layout:
// what the library writes reads back through infoFunzionamento's accessors,
// and a record the section fills is one the library reads.
#include "components/fanlib/api/FanLib.h"
#include "sections/fans/InfoFunzionamento.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <vector>

namespace {

using namespace fanlib;

// The library is loaded once. A null result means that either the library or the symbol is
// missing, so callers have to check it before they call.
void* simbolo(const char* nome) {
    static void* h = [] {
        return dlopen(zantest::stage(QStringLiteral("COMEFRI/libaeobb32.so")).toStdString().c_str(),
                      RTLD_NOW | RTLD_LOCAL);
    }();
    return h ? dlsym(h, nome) : nullptr;
}

// The staged catalogue, opened afresh.
bool apri() {
    // The folder is set before the catalogue is opened, and the chain of conditions stops at the
    // first failure, so a missing symbol is not called. The part after '$' belongs to the symbol's
    // name.
    auto path = reinterpret_cast<SetDllPathFn>(simbolo("_SETDLLPATH$4"));
    auto init = reinterpret_cast<InitODBCFn>(simbolo("_InitODBC$0"));
    const std::string db = zantest::stage(QStringLiteral("COMEFRI/database")).toStdString();
    return path && init && path(db.c_str()) == 0 && init() > 0;
}

TEST(FanLibSectionRecord, WhatTheLibraryWritesTheSectionReads) {
    ASSERT_TRUE(apri());
    infoCalcoloVent r{};
    r.portata = 10000;
    r.pressione = 700;
    r.densita = 1.2;
    r.densita20 = 1.2;
    std::strcpy(r.serie, "NPA");
    std::strcpy(r.designazione, "NPA-560");
    auto calc = reinterpret_cast<CalcFanFn>(simbolo("_calc_fan$4"));
    auto dati = reinterpret_cast<GetWorkingDataFn>(simbolo("_get_working_data$8"));
    ASSERT_TRUE(calc && dati);
    ASSERT_EQ(calc(&r), 1);
    zan::infoFunzionamento f;
    // The library writes straight into the section's own buffer, so that buffer has to be at least
    // as long as the library's record.
    ASSERT_EQ(dati(f.Dati(), 0), 0);
    // Reads a double at a library offset without going through the accessors. Comparing the two
    // shows that both sides put the same field at the same place.
    auto d = [&](std::size_t o) {
        double v;
        std::memcpy(&v, f.Dati() + o, sizeof v);
        return v;
    };
    EXPECT_EQ(f.Designazione(), QStringLiteral("NPA-560"));
    EXPECT_EQ(f.NomVent(), QStringLiteral("NPA 560"));
    EXPECT_EQ(f.Famiglia(), QStringLiteral("NPA"));
    EXPECT_EQ(f.CodiceArticolo(), QStringLiteral("VE-NPA-560"));
    EXPECT_EQ(f.Diametro(), 560);
    EXPECT_EQ(f.Palava(), 7);
    EXPECT_GT(f.NFunzi(), 500);
    EXPECT_LT(f.NFunzi(), f.GiriMassimi());
    EXPECT_NEAR(f.ptotfu(), 700, 0.05);
    EXPECT_NEAR(f.portfu(), 10000, 0.05);
    EXPECT_GT(f.kwfunz(), 2);
    EXPECT_EQ(f.kwfunz(), d(funz::kwfunz));
    EXPECT_GT(f.EtichettaMaxPotenza(), f.kwfunz());
    EXPECT_EQ(f.RendimentoPlug(), f.Etafun());
    // Bands are doubles of 8 bytes, so band 3 starts 3 * 8 = 24 bytes into the spectrum.
    EXPECT_EQ(f.Banda(zan::infoFunzionamento::kSpettro2, 3), d(funz::Spettro2 + 24));
    EXPECT_GT(f.Banda(zan::infoFunzionamento::kSpettro1, 0), 60);
    EXPECT_EQ(f.LivelloMostrato(), f.dcaFun());
}

TEST(FanLibSectionRecord, WhatTheSectionFillsTheLibraryReads) {
    ASSERT_TRUE(apri());
    auto rpm = reinterpret_cast<GraphFn>(simbolo("_GET_GRAPH_RPM$16"));
    ASSERT_TRUE(rpm);
    zan::infoFunzionamento f;
    // These four fields are enough for a speed chart; the rest of the record stays as its
    // constructor left it.
    f.SetDesignazione(QStringLiteral("THLZ-500-T2"));
    f.Setportfu(10000);
    f.Setptotfu(700);
    f.SetNFunzi(1500);
    std::vector<double> b(kValoriCurve, 0.0);
    EXPECT_EQ(rpm(f.Dati(), nullptr, nullptr, b.data()), 0);
    EXPECT_EQ(b[0], 0);
    EXPECT_GT(b[1], 0) << "the first speed curve";
    // Only the name changes, and the call fails: the library looks the fan up by the name in the
    // record, not by the figures beside it.
    f.SetDesignazione(QStringLiteral("THLZ-500-T3"));
    EXPECT_EQ(rpm(f.Dati(), nullptr, nullptr, b.data()), kErrModello);
}

} // namespace
