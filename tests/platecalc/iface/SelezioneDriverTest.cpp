// The selection driver as a client sees it: the series the call runs, the
// options it derives and the inputs it overwrites. Each test loads its own
// copy of the library, so it starts from the state at load.
#include "tests/platecalc/iface/FreshLoad.h"
#include "tests/platecalc/iface/PiastreClient.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace ostrel;
using namespace ostreltest;

namespace {

using Duty = std::vector<std::pair<std::string, double>>;

// Winter duty: 5000 m3/h each way, fresh air at -10 C and 80 %, exhaust at
// 22 C and 40 %, sea level, every size-band discount at 1.
const Duty kWinter = {
    {"SerieScelta", 0},
    {"CodiceDelPassoScelto", 0},
    {"PermessoPassiEstesi", 1},
    {"Materiale", 1},
    {"TemperatureRange", 0},
    {"PressioneAtmosferica", 1013.25},
    {"PortataAriaRinnovo", 5000},
    {"TempInAriaRinnovo", -10},
    {"UmidRelRinnovoIN", 80},
    {"PortataAriaEspulsa", 5000},
    {"TempInAriaEspulsa", 22},
    {"UmidRelEspulsaIn", 40},
    {"EffUmid", 0},
    {"MaxPerditaCaricoAmmessa", 250},
    {"RendimentoMinimo", 50},
    {"TipoRendimentoMin", 1},
    {"LimiteLunghezzaEsterna", 0},
    {"LimiteAltezzaRecuperatore", 0},
    {"TipoAltezzaLimite", 0},
    {"CodiceTipoByPass", 0},
    {"OpzioneAZ", 0},
    {"OpzioneRF", 0},
    {"OpzioneFiancoCliente", 0},
    {"FiancoForzato", 0},
    {"Opz_AF", 0},
    {"GruppoCommerciale", 1},
    {"MoltiplicatorePrezzi", 1},
    {"SafetyFactor", 0},
    {"ModoCalcolo", 0},
    {"NumeroApparecchiInSerie", 1},
    {"f_trsp", 0},
    {"f_cambio", 1},
    {"Sconto_F07_12", 1},
    {"Sconto_F14_16", 1},
    {"Sconto_F18_24", 1},
    {"Sconto_B03_06", 1},
    {"Sconto_Z07_12", 1},
    {"Sconto_E0706_1211", 1},
    {"Sconto_Z14_17", 1},
    {"Sconto_E1413_1614", 1},
    {"Sconto_Z18_24", 1},
    {"Sconto_E1816_2422", 1},
    {"Sconto_A03_06", 1},
};

Duty With(Duty duty, const Duty& changes) {
    for (const auto& c : changes) {
        bool found = false;
        for (auto& d : duty) {
            if (d.first == c.first) {
                d.second = c.second;
                found = true;
            }
        }
        if (!found) {
            duty.push_back(c);
        }
    }
    return duty;
}

// The object of a test on a fresh load of the library.
class DriverClient : public FreshClient {
protected:
    void SetUp() override {
        FreshClient::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        p = NewPiastre();
        ASSERT_NE(p, nullptr);
    }

    void TearDown() override {
        if (p != nullptr) {
            p->Release();
            p = nullptr;
        }
        FreshClient::TearDown();
    }

    // Puts every input of the duty by name through IDispatch.
    void Put(const Duty& duty) {
        for (const auto& [name, value] : duty) {
            HRESULT hr = 0;
            const DISPID id = DispidOf(p, name, &hr);
            ASSERT_EQ(hr, S_OK) << name;
            const InvokeResult r = Invoke(p, id, DISPATCH_PROPERTYPUT, {Double(value)});
            ASSERT_EQ(r.hr, S_OK) << name;
        }
    }

    // Selezione through IDispatch, as a script client calls it.
    SHORT Run(const Duty& duty) {
        Put(duty);
        const InvokeResult r = Invoke(p, DispidOf(p, "Selezione"), DISPATCH_METHOD, {});
        EXPECT_EQ(r.hr, S_OK);
        EXPECT_EQ(r.value.vt, VT_I2);
        return r.value.iVal;
    }

    double Get(const std::string& name) {
        const InvokeResult r = Invoke(p, DispidOf(p, name), DISPATCH_PROPERTYGET, {});
        EXPECT_EQ(r.hr, S_OK) << name;
        return r.value.vt == VT_I2 ? r.value.iVal : r.value.dblVal;
    }

    double Get(const std::string& name, SHORT index) {
        const InvokeResult r = Invoke(p, DispidOf(p, name), DISPATCH_PROPERTYGET, {Short(index)});
        EXPECT_EQ(r.hr, S_OK) << name;
        return r.value.vt == VT_I2 ? r.value.iVal : r.value.dblVal;
    }

    IPiastre* p = nullptr;
};

TEST_F(DriverClient, OnlyAVerificationRunsAModelSixAsItsPitchFamily) {
    // Series 2 model 6 at pitch 3 is verified as series 3, where the AF
    // option is in force: the side code becomes 3, forced. Without a mode
    // the call runs series 2 as put, which takes no AF option.
    const Duty modelSix = With(kWinter, {{"SerieScelta", 2},
                                         {"ModelloScelto", 6},
                                         {"CodiceDelPassoScelto", 3},
                                         {"Opz_AF", 1},
                                         {"LunghezzaScelta", 600},
                                         {"TipoLunghezzaScelta", 0},
                                         {"Taglio", 0}});
    EXPECT_EQ(Run(With(modelSix, {{"SelezioneVerifica", 0}})), 0);
    EXPECT_EQ(Get("OpzioneFiancoCliente"), 0);
    EXPECT_EQ(Get("FiancoForzato"), 0);

    Run(With(modelSix, {{"SelezioneVerifica", 2}}));
    EXPECT_EQ(Get("OpzioneFiancoCliente"), 3);
    EXPECT_EQ(Get("FiancoForzato"), 1);
}

} // namespace
