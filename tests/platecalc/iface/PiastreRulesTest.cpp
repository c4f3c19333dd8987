// The rules of IPiastre beyond plain stores: the put exceptions, the result
// getters' Index and price rules, Invoke's coercions and errors, the altitude
// and adiabatic-cooling conversions, the version and the fixed note.
#include "tests/platecalc/iface/FreshLoad.h"
#include "tests/platecalc/iface/PiastreClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ostrel;
using namespace ostreltest;

namespace {

// Each test on a fresh load of the library, so it starts from the state at load.
class IPiastreRules : public FreshClient {};
class IPiastreDispatch : public FreshClient {};
class IPiastreConversions : public FreshClient {};
class IPiastreVersion : public FreshClient {};

double Altitude(IPiastre* p, SHORT code, double in) {
    double out = -12345;
    EXPECT_EQ(p->AltitudePressAmb(code, in, &out), S_OK);
    return out;
}

double Cooling(IPiastre* p, SHORT cod, double pat, double eff, double ti, double ui) {
    double out = -12345;
    EXPECT_EQ(p->AdiabaticCooling(cod, pat, eff, ti, ui, &out), S_OK);
    return out;
}

TEST_F(IPiastreRules, PutsStoreWhatTheyGetWithTheirExceptions) {
    PiastreObject p;
    SHORT s = -1;
    EXPECT_EQ(p->put_ApparecchiModulari(1), S_OK);
    EXPECT_EQ(p->get_ApparecchiModulari(&s), S_OK);
    EXPECT_EQ(s, 1);
    // No put checks its value.
    EXPECT_EQ(p->put_SafetyFactor(900.0), S_OK);
    double d = 0;
    EXPECT_EQ(p->get_SafetyFactor(&d), S_OK);
    EXPECT_EQ(d, 900.0);
    EXPECT_EQ(p->put_Precision(3), S_OK);
    EXPECT_EQ(p->get_Precision(&s), S_OK);
    EXPECT_EQ(s, 3);
    // Put-only members answer S_OK; their effect shows in later calculations.
    EXPECT_EQ(p->put_PermessoSerieLeA(1), S_OK);
    EXPECT_EQ(p->put_f_trsp(0.05), S_OK);
    EXPECT_EQ(p->put_f_cambio(0.0), S_OK);
}

TEST_F(IPiastreRules, ResultGettersRefuseAnIndexOutsideTheRecords) {
    PiastreObject p;
    for (SHORT index : {SHORT{-1}, SHORT{500}, SHORT{32767}}) {
        double d = 42;
        SHORT s = 42;
        EXPECT_EQ(p->get_Rendimento(index, &d), E_INVALIDARG);
        EXPECT_EQ(p->get_Prezzo(index, &d), E_INVALIDARG);
        EXPECT_EQ(p->get_ModelloDoppio(index, &s), E_INVALIDARG);
        EXPECT_EQ(p->get_PesoTotale(index, &d), E_INVALIDARG);
        EXPECT_EQ(d, 42);
        EXPECT_EQ(s, 42);
        EXPECT_EQ(Invoke(p.get(), 51, DISPATCH_PROPERTYGET, {Short(index)}).hr, E_INVALIDARG);
        // A put outside the four slots does nothing and answers S_OK.
        EXPECT_EQ(p->put_Rendimento(index, 5.0), S_OK);
    }
    EXPECT_EQ(p->get_Rendimento(0, nullptr), E_POINTER);
    // Eta_wet_Qar_bal_designT: slots 1 to 3 hold 0, other indices write nothing.
    double d = 42;
    EXPECT_EQ(p->get_Eta_wet_Qar_bal_designT(2, &d), S_OK);
    EXPECT_EQ(d, 0.0);
    d = 42;
    EXPECT_EQ(p->get_Eta_wet_Qar_bal_designT(4, &d), S_OK);
    EXPECT_EQ(d, 42.0);
}

TEST_F(IPiastreRules, PriceDeductsTheSharedPartsOfSeveralExchangersWithOptionScAbove2) {
    // The records are zero before any selection: what remains is the deduction.
    struct Case {
        SHORT sc;
        SHORT n;
        double m;
        double price;
    };
    const Case cases[] = {
        {3, 3, 1.1, -2.0 * 76 * 1.1 * 3},
        {2, 3, 1.1, 0.0},
        {3, 1, 1.1, 0.0},
        {5, 2, 1.0, -228.0},
    };
    PiastreObject p;
    for (const Case& c : cases) {
        p->put_OpzioneSC(c.sc);
        p->put_NrApp_AHU(c.n);
        p->put_MoltiplicatorePrezzi(c.m);
        double v = 42;
        EXPECT_EQ(p->get_Prezzo(0, &v), S_OK);
        EXPECT_DOUBLE_EQ(v, c.price) << "SC " << c.sc << " N " << c.n;
    }
}

TEST_F(IPiastreDispatch, NamesCompareWithoutCase) {
    PiastreObject p;
    EXPECT_EQ(DispidOf(p.get(), "portataariarinnovo"), 10);
    EXPECT_EQ(DispidOf(p.get(), "SIGLA_TOVRA"), 194);
    HRESULT hr = 0;
    EXPECT_EQ(DispidOf(p.get(), "PortataAria", &hr), DISPID_UNKNOWN);
    EXPECT_EQ(hr, DISP_E_UNKNOWNNAME);
    EXPECT_EQ(DispidOf(p.get(), "PortataAriaRinnovoX", &hr), DISPID_UNKNOWN);
    EXPECT_EQ(hr, DISP_E_UNKNOWNNAME);
}

TEST_F(IPiastreDispatch, CoercesNumbersToTheParameterType) {
    PiastreObject p;
    VARIANT i4{};
    i4.vt = VT_I4;
    i4.lVal = -32768;
    SHORT shortRef = 12;
    VARIANT byRef{};
    byRef.vt = VT_BYREF | VT_I2;
    byRef.piVal = &shortRef;
    struct Case {
        const char* name;
        VARIANT value;
        double expected;
    };
    const Case cases[] = {
        {"CodiceCliente", i4, -32768},         {"CodiceCliente", Double(2.5), 2}, // halves to even
        {"CodiceCliente", Double(-3.5), -4},   {"CodiceCliente", byRef, 12},
        {"PortataAriaRinnovo", Short(7), 7.0}, {"PortataAriaRinnovo", i4, -32768.0},
    };
    for (const Case& c : cases) {
        const DISPID id = DispidOf(p.get(), c.name);
        ASSERT_EQ(Invoke(p.get(), id, DISPATCH_PROPERTYPUT, {c.value}).hr, S_OK) << c.name;
        InvokeResult r = Invoke(p.get(), id, DISPATCH_PROPERTYGET, {});
        ASSERT_EQ(r.hr, S_OK);
        EXPECT_EQ(r.value.vt == VT_I2 ? r.value.iVal : r.value.dblVal, c.expected) << c.name;
    }
}

TEST_F(IPiastreDispatch, ErrorsNameTheArgumentAndStoreNothing) {
    PiastreObject p;
    ASSERT_EQ(p->put_CodiceCliente(5), S_OK);
    ASSERT_EQ(p->put_PortataAriaRinnovo(5.0), S_OK);
    VARIANT text{};
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(u"3");
    VARIANT big{};
    big.vt = VT_I4;
    big.lVal = 40000;
    VARIANT empty{};
    struct Case {
        const char* what;
        DISPID dispid;
        WORD flags;
        std::vector<VARIANT> args;
        HRESULT hr;
        UINT argErr;
    };
    const UINT none = 0xFFFFFFFFu;
    const Case cases[] = {
        {"unknown dispid", 999, DISPATCH_PROPERTYGET, {}, DISP_E_MEMBERNOTFOUND, none},
        {"dispid between members", 76, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND, none},
        {"negative dispid", -5, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND, none},
        {"put of a get-only", 184, DISPATCH_PROPERTYPUT, {Short(0), Double(1)}, DISP_E_MEMBERNOTFOUND, none},
        {"get of a put-only", 220, DISPATCH_PROPERTYGET, {}, DISP_E_MEMBERNOTFOUND, none},
        {"too many", 1, DISPATCH_PROPERTYPUT, {Short(1), Short(2)}, DISP_E_BADPARAMCOUNT, none},
        {"too few", 153, DISPATCH_METHOD, {Short(1)}, DISP_E_BADPARAMCOUNT, none},
        {"text to short", 1, DISPATCH_PROPERTYPUT, {text}, DISP_E_TYPEMISMATCH, 0},
        {"empty to double", 10, DISPATCH_PROPERTYPUT, {empty}, DISP_E_TYPEMISMATCH, 0},
        {"short overflow", 1, DISPATCH_PROPERTYPUT, {big}, DISP_E_OVERFLOW, 0},
        {"double overflow", 1, DISPATCH_PROPERTYPUT, {Double(32767.6)}, DISP_E_OVERFLOW, 0},
        {"NaN to short", 1, DISPATCH_PROPERTYPUT, {Double(std::nan(""))}, DISP_E_OVERFLOW, 0},
        {"infinity to short",
         1,
         DISPATCH_PROPERTYPUT,
         {Double(std::numeric_limits<double>::infinity())},
         DISP_E_OVERFLOW,
         0},
        // Arguments are in reverse order: the first parameter is the last one.
        {"bad first of two", 153, DISPATCH_METHOD, {text, Double(0)}, DISP_E_TYPEMISMATCH, 1},
        {"bad second of two", 153, DISPATCH_METHOD, {Short(1), text}, DISP_E_TYPEMISMATCH, 0},
        {"bad Index of a slot put", 51, DISPATCH_PROPERTYPUT, {big, Double(1)}, DISP_E_OVERFLOW, 1},
    };
    for (const Case& c : cases) {
        InvokeResult r = Invoke(p.get(), c.dispid, c.flags, c.args);
        EXPECT_EQ(r.hr, c.hr) << c.what;
        EXPECT_EQ(r.argErr, c.argErr) << c.what;
    }
    // A put without its named value, another named argument, another interface.
    VARIANT v = Short(1);
    DISPPARAMS unnamed{&v, nullptr, 1, 0};
    EXPECT_EQ(p->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYPUT, &unnamed, nullptr, nullptr, nullptr),
              DISP_E_PARAMNOTFOUND);
    DISPID other = 3;
    DISPPARAMS named{&v, &other, 1, 1};
    EXPECT_EQ(p->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYPUT, &named, nullptr, nullptr, nullptr),
              DISP_E_NONAMEDARGS);
    EXPECT_EQ(p->Invoke(1, IID_IPiastre, 0, DISPATCH_PROPERTYGET, &unnamed, nullptr, nullptr, nullptr),
              DISP_E_UNKNOWNINTERFACE);
    EXPECT_EQ(p->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYGET, nullptr, nullptr, nullptr, nullptr),
              E_INVALIDARG);
    SysFreeString(text.bstrVal);

    SHORT s = 0;
    double d = 0;
    EXPECT_EQ(p->get_CodiceCliente(&s), S_OK);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(p->get_PortataAriaRinnovo(&d), S_OK);
    EXPECT_EQ(d, 5.0);
    UINT count = 9;
    EXPECT_EQ(p->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
}

TEST_F(IPiastreConversions, AltitudeAndPressureOfTheStandardAtmosphere) {
    PiastreObject p;
    EXPECT_DOUBLE_EQ(Altitude(p.get(), 1, 0.0), 1013.25);
    EXPECT_NEAR(Altitude(p.get(), 2, 1013.25), 0.0, 0.01);
    EXPECT_NEAR(Altitude(p.get(), 2, Altitude(p.get(), 1, 1000.0)), 1000.0, 0.01);
    // The other units of the same pressure.
    const double pa = Altitude(p.get(), 1, 1500.0) * 100.0;
    EXPECT_NEAR(Altitude(p.get(), 3, pa / 133.322), 1500.0, 0.01);
    EXPECT_NEAR(Altitude(p.get(), 5, pa / 101325.0), 1500.0, 0.01);
    EXPECT_NEAR(Altitude(p.get(), 4, pa), 1500.0, 0.01);
    EXPECT_NEAR(Altitude(p.get(), 77, pa), 1500.0, 0.01);
    // Outside the searched range: its ends.
    const double at7000 = Altitude(p.get(), 1, 7000.0);
    EXPECT_NEAR(Altitude(p.get(), 2, at7000 - 50.0), 7000.0, 0.01);
    EXPECT_LE(Altitude(p.get(), 2, 1.0), 7000.0 + 1e-9);
    EXPECT_NEAR(Altitude(p.get(), 2, 1300.0), -1000.0, 0.01);
    // Through IDispatch.
    InvokeResult r = Invoke(p.get(), 153, DISPATCH_METHOD, {Short(1), Double(0.0)});
    ASSERT_EQ(r.hr, S_OK);
    EXPECT_EQ(r.value.vt, VT_R8);
    EXPECT_DOUBLE_EQ(r.value.dblVal, 1013.25);
}

TEST_F(IPiastreConversions, AdiabaticCoolingBetweenInletAndWetBulb) {
    PiastreObject p;
    EXPECT_NEAR(Cooling(p.get(), 0, 1013.25, 0.0, 30.0, 40.0), 30.0, 1e-9);
    EXPECT_NEAR(Cooling(p.get(), 1, 1013.25, 0.0, 30.0, 40.0), 40.0, 0.05);
    // Full efficiency reaches the wet bulb: saturated air, to the resolution of
    // the wet-bulb search.
    const double wetBulb = Cooling(p.get(), 0, 1013.25, 100.0, 30.0, 40.0);
    EXPECT_GT(wetBulb, 18.0);
    EXPECT_LT(wetBulb, 21.0);
    EXPECT_NEAR(Cooling(p.get(), 1, 1013.25, 100.0, 30.0, 40.0), 100.0, 1.5);
    const double half = Cooling(p.get(), 0, 1013.25, 50.0, 30.0, 40.0);
    EXPECT_NEAR(half, (30.0 + wetBulb) / 2.0, 1e-9);
    // Any other code writes nothing.
    EXPECT_EQ(Cooling(p.get(), 2, 1013.25, 50.0, 30.0, 40.0), -12345.0);
}

TEST_F(IPiastreVersion, VersionDateDesignationsAndNote) {
    PiastreObject p;
    double v = 0;
    EXPECT_EQ(p->CallVersion(&v), S_OK);
    EXPECT_EQ(v, 250521.0);
    SHORT part = -1;
    EXPECT_EQ(p->get_Versione_Ostrel(0, &part), S_OK);
    EXPECT_EQ(part, 21);
    EXPECT_EQ(p->get_Versione_Ostrel(3, &part), S_OK);
    EXPECT_EQ(part, 0);
    part = -1;
    EXPECT_EQ(p->get_Versione_Ostrel(4, &part), S_OK);
    EXPECT_EQ(part, -1);

    BSTR text = nullptr;
    EXPECT_EQ(p->SiglaFinale(123, &text), S_OK);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(p->SiglaValuta(&text), S_OK);
    EXPECT_EQ(text, nullptr);

    EXPECT_EQ(p->sigla_tovra(&text), S_OK);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 45u);
    EXPECT_EQ(BstrToUtf8(text), "dopo lo riceverà direttamente da Sigla Finale");
    SysFreeString(text);
    InvokeResult r = Invoke(p.get(), 194, DISPATCH_METHOD, {});
    ASSERT_EQ(r.hr, S_OK);
    ASSERT_EQ(r.value.vt, VT_BSTR);
    EXPECT_EQ(BstrToUtf8(r.value.bstrVal), "dopo lo riceverà direttamente da Sigla Finale");
    VariantClear(&r.value);
}

} // namespace
