// The client kit: a class found by ProgID in the class registry, its
// library loaded and unloaded, and the refusals (class not registered, a
// library that is not an absolute path).
#include "platecalc/comlite/ClientKit.h"
#include "platecalc/comlite/ClassRegistry.h"
#include "platecalc/comlite/Identifiers.h"
#include "platecalc/comlite/Piastre.h"
#include "tests/platecalc/support/OstrelClient.h"

#include <gtest/gtest.h>

using namespace ostrel;
using ostreltest::Library;
using ostreltest::TempRegistry;

namespace {

const std::string kClass = GuidToString(CLSID_Piastre);

TEST(OstrelClientKit, CreatesTheObjectByProgIdAndUnloadsWhenAllowed) {
    TempRegistry reg;
    ASSERT_EQ(Library().registerServer(), S_OK);
    for (const char* progId : {"Ostrel.Piastre", "Ostrel.Piastre.1", "ostrel.PIASTRE"}) {
        CLSID clsid{};
        EXPECT_EQ(CLSIDFromProgID(progId, clsid), S_OK) << progId;
        EXPECT_EQ(clsid, CLSID_Piastre) << progId;
    }

    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID("Ostrel.Piastre", clsid), S_OK);
    void* p = nullptr;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, IID_IPiastre, &p), S_OK);
    auto* piastre = static_cast<IPiastre*>(p);
    UINT count = 9;
    EXPECT_EQ(piastre->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(LoadedLibraryCount(), 1);
    CoFreeUnusedLibraries();
    EXPECT_EQ(LoadedLibraryCount(), 1) << "an object is alive";
    EXPECT_EQ(piastre->Release(), 0u);
    CoFreeUnusedLibraries();
    EXPECT_EQ(LoadedLibraryCount(), 0);

    EXPECT_EQ(CoCreateInstance(clsid, nullptr, IID_IPiastre, nullptr), E_POINTER);
    p = &p;
    EXPECT_EQ(CoCreateInstance(IID_IPiastre, nullptr, IID_IPiastre, &p), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(CLSIDFromProgID("Ostrel.Nothing", clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(CLSIDFromProgID("", clsid), CO_E_CLASSSTRING);
    CoFreeUnusedLibraries();
    EXPECT_EQ(LoadedLibraryCount(), 0);
}

TEST(OstrelClientKit, ProgIdFollowsCurVer) {
    TempRegistry reg;
    reg.write("ZANREG 1\n"
              "[Maker.Thing]\n"
              "[Maker.Thing\\CLSID]\n"
              "@=\"{11111111-1111-1111-1111-111111111111}\"\n"
              "[Maker.Thing\\CurVer]\n"
              "@=\"Maker.Thing.2\"\n"
              "[Maker.Thing.2]\n"
              "[Maker.Thing.2\\CLSID]\n"
              "@=\"{22222222-2222-2222-2222-222222222222}\"\n"
              "[Lone]\n"
              "[Lone\\CLSID]\n"
              "@=\"{33333333-3333-3333-3333-333333333333}\"\n"
              "[Lone\\CurVer]\n"
              "@=\"Missing.1\"\n"
              "[Broken]\n"
              "[Broken\\CLSID]\n"
              "@=\"16DB31A2-2212-4A24-B240-9BBD0118E914\"\n");
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID("Maker.Thing", clsid), S_OK);
    EXPECT_EQ(GuidToString(clsid), "{22222222-2222-2222-2222-222222222222}");
    ASSERT_EQ(CLSIDFromProgID("Lone", clsid), S_OK) << "a CurVer naming nothing is passed over";
    EXPECT_EQ(GuidToString(clsid), "{33333333-3333-3333-3333-333333333333}");
    EXPECT_EQ(CLSIDFromProgID("Broken", clsid), CO_E_CLASSSTRING);
}

TEST(OstrelClientKit, AMissingOrMalformedRegistryMeansNotRegistered) {
    for (const char* text : {static_cast<const char*>(nullptr), "", "garbage\n", "ZANREG 1\n[CLSID\n"}) {
        TempRegistry reg;
        if (text != nullptr) {
            reg.write(text);
        }
        CLSID clsid{};
        EXPECT_EQ(CLSIDFromProgID("Ostrel.Piastre", clsid), REGDB_E_CLASSNOTREG);
        void* p = &p;
        EXPECT_EQ(CoCreateInstance(CLSID_Piastre, nullptr, IID_IUnknown, &p), REGDB_E_CLASSNOTREG);
        EXPECT_EQ(p, nullptr);
        std::string path;
        EXPECT_EQ(InprocServerPath(CLSID_Piastre, path), REGDB_E_CLASSNOTREG);
    }
    EXPECT_EQ(LoadedLibraryCount(), 0);
}

TEST(OstrelClientKit, OnlyAnAbsoluteLibraryPathIsLoaded) {
    struct Case {
        std::string server;
        HRESULT expected;
    } const cases[] = {
        {"libostrel.so", CO_E_DLLNOTFOUND},
        {"./libostrel.so", CO_E_DLLNOTFOUND},
        {"stage/libostrel.so", CO_E_DLLNOTFOUND},
        {"", REGDB_E_CLASSNOTREG},
        {"/nonexistent/libostrel.so", CO_E_DLLNOTFOUND},
        {"/etc/hostname", CO_E_DLLNOTFOUND},
    };
    for (const Case& c : cases) {
        TempRegistry reg;
        reg.write("ZANREG 1\n[CLSID]\n[CLSID\\" + kClass + "]\n[CLSID\\" + kClass +
                  "\\InprocServer32]\n@=\"" + c.server + "\"\n");
        void* p = &p;
        EXPECT_EQ(CoCreateInstance(CLSID_Piastre, nullptr, IID_IUnknown, &p), c.expected) << c.server;
        EXPECT_EQ(p, nullptr);
        EXPECT_EQ(LoadedLibraryCount(), 0) << c.server;
    }
}

TEST(OstrelRegistryFile, RoundTripsNamesValuesAndEscapes) {
    RegKey root;
    RegKey& key = root.createChild("Key With ] and spaces");
    key.setValue("", RegValue::String("quote \" back \\ tab \t newline \n à"));
    key.setValue("Number", RegValue::Dword(0xDEADBEEF));
    key.setValue("b", RegValue::String(""));
    key.createChild("Empty");
    EXPECT_EQ(&root.createChild("key with ] AND spaces"), &key) << "names compare without case";
    key.setValue("NUMBER", RegValue::Dword(10));
    const std::string text = FormatRegistry(root);
    EXPECT_EQ(text, "ZANREG 1\n"
                    "[Key With ] and spaces]\n"
                    "@=\"quote \\\" back \\\\ tab \\x09 newline \\x0A à\"\n"
                    "\"b\"=\"\"\n"
                    "\"Number\"=dword:0000000a\n"
                    "[Key With ] and spaces\\Empty]\n");
    RegKey back;
    ASSERT_TRUE(ParseRegistry(text, back));
    EXPECT_EQ(FormatRegistry(back), text);
    EXPECT_EQ(back.find("KEY WITH ] AND SPACES\\empty")->name(), "Empty");
    EXPECT_EQ(back.find("Key With ] and spaces")->value("")->text, "quote \" back \\ tab \t newline \n à");

    RegKey untouched;
    untouched.createChild("Kept");
    for (const char* bad : {"ZANREG 2\n", "\n", "ZANREG 1\n[]\n", "ZANREG 1\n[a]\n\"\"=\"x\"\n",
                            "ZANREG 1\n[a]\n@\"x\"\n", "ZANREG 1\n[a]\n@=x\n", "ZANREG 1\n[a]\n@=\"x\"y\n",
                            "ZANREG 1\n[a]\n\"n\"=dword:0000000g\n", "ZANREG 1\n[a\x01]\n"}) {
        EXPECT_FALSE(ParseRegistry(bad, untouched)) << bad;
    }
    EXPECT_NE(untouched.child("Kept"), nullptr) << "a failed parse leaves the tree as it was";
    EXPECT_TRUE(ParseRegistry("ZANREG 1\r\n; note\r\n\r\n[a]\r\n@=\"x\"\r\n", untouched));
    EXPECT_EQ(untouched.find("a")->value("")->text, "x");
}

// A key path of `depth` levels under the header.
std::string NestedRegistry(int depth) {
    std::string text = "ZANREG 1\n[a";
    for (int i = 1; i < depth; ++i) {
        text += "\\a";
    }
    return text + "]\n";
}

TEST(OstrelRegistryFile, RefusesATreeDeeperThanTheRegistryHolds) {
    RegKey root;
    ASSERT_TRUE(ParseRegistry(NestedRegistry(512), root));
    std::string deepest = "a";
    for (int i = 1; i < 512; ++i) {
        deepest += "\\a";
    }
    EXPECT_TRUE(root.find(deepest) != nullptr) << "512 levels are kept";
    for (const int depth : {513, 200000}) {
        EXPECT_FALSE(ParseRegistry(NestedRegistry(depth), root)) << depth;
        TempRegistry reg;
        reg.write(NestedRegistry(depth));
        CLSID clsid{};
        EXPECT_EQ(CLSIDFromProgID("Ostrel.Piastre", clsid), REGDB_E_CLASSNOTREG) << depth;
        EXPECT_EQ(Library().registerServer(), REGDB_E_READREGDB) << depth;
        EXPECT_EQ(reg.read(), NestedRegistry(depth)) << depth;
    }
}

TEST(OstrelContractTypes, GuidText) {
    EXPECT_EQ(GuidToString(CLSID_Piastre), "{16DB31A2-2212-4A24-B240-9BBD0118E914}");
    EXPECT_EQ(GuidToString(IID_IPiastre), "{365A0780-EBBA-4B56-91E9-2277B6FCF405}");
    EXPECT_EQ(GuidToString(LIBID_OSTRELLib), "{A49E72BC-4DBC-4575-8220-F90EA7C3D1B4}");
    EXPECT_EQ(GuidToString(IID_IDispatch), "{00020400-0000-0000-C000-000000000046}");
    GUID g{};
    ASSERT_TRUE(GuidFromString("{16db31a2-2212-4a24-b240-9bbd0118e914}", g));
    EXPECT_EQ(g, CLSID_Piastre);
    for (const char* bad :
         {"16DB31A2-2212-4A24-B240-9BBD0118E914", "{16DB31A2-2212-4A24-B240-9BBD0118E91}",
          "{16DB31A2-2212-4A24-B240_9BBD0118E914}", "{16DB31A2-2212-4A24-B240-9BBD0118E91G}",
          "{16DB31A2-2212-4A24-B240-9BBD0118E9140}", ""}) {
        GUID out = IID_IPiastre;
        EXPECT_FALSE(GuidFromString(bad, out)) << bad;
        EXPECT_EQ(out, IID_IPiastre) << bad;
    }
}

TEST(OstrelContractTypes, BstrCarriesItsLengthAndConvertsUtf8) {
    BSTR s = BstrFromUtf8("Città \xF0\x9F\x98\x80");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), 8u) << "one pair of surrogates for the character beyond 16 bits";
    EXPECT_EQ(SysStringByteLen(s), 16u);
    std::uint32_t prefix = 0;
    std::memcpy(&prefix, reinterpret_cast<char*>(s) - 4, 4);
    EXPECT_EQ(prefix, 16u);
    EXPECT_EQ(s[4], u'à');
    EXPECT_EQ(s[8], u'\0');
    EXPECT_EQ(BstrToUtf8(s), "Città \xF0\x9F\x98\x80");
    SysFreeString(s);

    const char16_t zeros[] = {u'a', u'\0', u'b'};
    BSTR z = SysAllocStringLen(zeros, 3);
    EXPECT_EQ(SysStringLen(z), 3u) << "embedded zeros count";
    SysFreeString(z);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(BstrToUtf8(nullptr), "");
    SysFreeString(nullptr);
    struct {
        const char* utf8;
        std::u16string utf16;
    } const malformed[] = {
        {"\xC3(\xFF", u"\uFFFD(\uFFFD"},
        {"\xC0\x80", u"\uFFFD\uFFFD"},                     // overlong zero
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
        {"\xE2\x82", u"\uFFFD\uFFFD"},                     // cut short
    };
    for (const auto& m : malformed) {
        BSTR bad = BstrFromUtf8(m.utf8);
        EXPECT_EQ(std::u16string(bad, SysStringLen(bad)), m.utf16) << m.utf8;
        SysFreeString(bad);
    }

    VARIANT v;
    VariantInit(&v);
    EXPECT_EQ(v.vt, VT_EMPTY);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(u"owned");
    EXPECT_EQ(VariantClear(&v), S_OK) << "frees the string (the leak check would see it)";
    EXPECT_EQ(v.vt, VT_EMPTY);
    EXPECT_EQ(VariantClear(nullptr), E_POINTER);
}

} // namespace
