// Registration of libostrel into the class registry file: what register and
// unregister leave, what they keep of other entries, and that a failure
// leaves the file as it was.
#include "platecalc/comlite/ClassRegistry.h"
#include "platecalc/comlite/Identifiers.h"
#include "tests/platecalc/support/OstrelClient.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace ostrel;
using ostreltest::Library;
using ostreltest::TempRegistry;

namespace {

// The file with the library's path and folder written as placeholders, so
// the golden files do not depend on the build folder.
std::string Normalised(std::string text) {
    const std::string module = ostreltest::LibraryPath();
    const std::string folder = module.substr(0, module.rfind('/'));
    for (const auto& [from, to] : {std::pair{module, std::string("%MODULE%")}, {folder, "%MODULE_DIR%"}}) {
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

TEST(OstrelRegistration, RegisterAndUnregisterWriteTheGoldenFiles) {
    TempRegistry reg;
    ASSERT_EQ(Library().registerServer(), S_OK);
    const std::string registered = reg.read();
    ostreltest::ExpectGolden(Normalised(registered), "tests/platecalc/client/golden/registered.reg");
    ASSERT_EQ(::chmod(reg.path().c_str(), 0640), 0);
    ASSERT_EQ(Library().registerServer(), S_OK);
    EXPECT_EQ(reg.read(), registered) << "registering again changes nothing";
    struct stat st {};
    ASSERT_EQ(::stat(reg.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the replaced file keeps its permissions";

    RegKey root;
    ASSERT_EQ(LoadClassRegistry(reg.path(), root, false), S_OK);
    const RegKey* server = root.find("CLSID\\" + GuidToString(CLSID_Piastre) + "\\InprocServer32");
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->value("")->text, ostreltest::LibraryPath());
    EXPECT_EQ(server->value("threadingmodel")->text, "Apartment") << "value names compare without case";

    ASSERT_EQ(Library().unregisterServer(), S_OK);
    ostreltest::ExpectGolden(Normalised(reg.read()), "tests/platecalc/client/golden/unregistered.reg");
    EXPECT_EQ(Library().canUnloadNow(), S_OK);
}

TEST(OstrelRegistration, KeepsOtherEntriesAndRemovesStaleOnesWithoutCase) {
    TempRegistry reg;
    const std::string other = "{00000000-1111-2222-3333-444444444444}";
    reg.write("ZANREG 1\n"
              "[clsid]\n"
              "[clsid\\" +
              other +
              "]\n"
              "@=\"Other Class\"\n"
              "[clsid\\{16db31a2-2212-4a24-b240-9bbd0118e914}]\n"
              "@=\"Old\"\n"
              "\"Stale\"=dword:00000001\n"
              "[clsid\\{16db31a2-2212-4a24-b240-9bbd0118e914}\\Stale]\n"
              "[Ostrel.Piastre]\n"
              "\"Kept\"=\"yes\"\n");
    ASSERT_EQ(Library().registerServer(), S_OK);
    RegKey root;
    ASSERT_EQ(LoadClassRegistry(reg.path(), root, false), S_OK);
    ASSERT_NE(root.child("CLSID"), nullptr);
    EXPECT_EQ(root.child("CLSID")->name(), "clsid") << "the existing key keeps its spelling";
    EXPECT_NE(root.find("CLSID\\" + other), nullptr);
    const RegKey* cls = root.find("CLSID\\" + GuidToString(CLSID_Piastre));
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->value("")->text, "Piastre Class");
    EXPECT_EQ(cls->value("Stale"), nullptr) << "ForceRemove starts the class key afresh";
    EXPECT_EQ(cls->child("Stale"), nullptr);
    EXPECT_NE(cls->child("Programmable"), nullptr);
    EXPECT_EQ(root.find("Ostrel.Piastre")->value("Kept")->text, "yes") << "a plain key is only added to";
    EXPECT_EQ(root.find("Ostrel.Piastre\\CurVer")->value("")->text, "Ostrel.Piastre.1");

    ASSERT_EQ(Library().unregisterServer(), S_OK);
    ASSERT_EQ(LoadClassRegistry(reg.path(), root, false), S_OK);
    EXPECT_NE(root.find("CLSID\\" + other), nullptr) << "other classes stay";
    EXPECT_EQ(root.find("CLSID\\" + GuidToString(CLSID_Piastre)), nullptr);
    EXPECT_EQ(root.find("Ostrel.Piastre.1"), nullptr);
    EXPECT_EQ(root.find("Ostrel.Piastre"), nullptr);
    EXPECT_EQ(root.find("TypeLib\\" + GuidToString(LIBID_OSTRELLib)), nullptr);
    EXPECT_EQ(root.find("Interface\\" + GuidToString(IID_IPiastre)), nullptr);
}

TEST(OstrelRegistration, TheLibraryPathIsTakenAsTextNeverAsScript) {
    TempRegistry reg;
    // A copy of the library in a folder whose name holds a quote, a percent
    // sign and the substitution marker.
    const std::string folder = reg.folder() + "/o'brien 100% %MODULE% {x}";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string copy = folder + "/libostrel.so";
    std::filesystem::copy_file(ostreltest::LibraryPath(), copy);
    void* handle = ::dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << ::dlerror();
    auto registerServer = reinterpret_cast<DllRegisterServerFn>(::dlsym(handle, "DllRegisterServer"));
    ASSERT_NE(registerServer, nullptr);
    EXPECT_EQ(registerServer(), S_OK);
    ::dlclose(handle);
    RegKey root;
    ASSERT_EQ(LoadClassRegistry(reg.path(), root, false), S_OK);
    const RegKey* server = root.find("CLSID\\" + GuidToString(CLSID_Piastre) + "\\InprocServer32");
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->value("")->text, copy);
    EXPECT_EQ(server->value("ThreadingModel")->text, "Apartment");
}

TEST(OstrelRegistration, UnregisterWithoutAFileCreatesNone) {
    TempRegistry reg;
    EXPECT_EQ(Library().unregisterServer(), S_OK);
    EXPECT_FALSE(reg.exists());
}

TEST(OstrelRegistration, AFailedRegistrationLeavesTheFileAsItWas) {
    struct Case {
        const char* what;
        const char* text; // null: no file is written first
        HRESULT expected;
    } const cases[] = {
        {"no header", "[CLSID]\n", REGDB_E_READREGDB},
        {"value before any key", "ZANREG 1\n@=\"x\"\n", REGDB_E_READREGDB},
        {"empty key name", "ZANREG 1\n[CLSID\\\\x]\n", REGDB_E_READREGDB},
        {"bad escape", "ZANREG 1\n[a]\n@=\"\\q\"\n", REGDB_E_READREGDB},
        {"short number", "ZANREG 1\n[a]\n\"n\"=dword:1\n", REGDB_E_READREGDB},
        {"unterminated text", "ZANREG 1\n[a]\n@=\"abc\n", REGDB_E_READREGDB},
    };
    for (const Case& c : cases) {
        TempRegistry reg;
        reg.write(c.text);
        EXPECT_EQ(Library().registerServer(), c.expected) << c.what;
        EXPECT_EQ(reg.read(), c.text) << c.what;
        EXPECT_EQ(Library().unregisterServer(), c.expected) << c.what;
        EXPECT_EQ(reg.read(), c.text) << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(reg.folder()), {}), 1)
            << c.what << ": no temporary file is left";
    }
    {
        // The registry's folder cannot be made: a file stands in its place.
        TempRegistry reg;
        ASSERT_TRUE(ostreltest::WriteFile(reg.folder() + "/blocker", "x"));
        ::setenv("ZAN_CLASS_REGISTRY", (reg.folder() + "/blocker/Zan/Classes.reg").c_str(), 1);
        EXPECT_EQ(Library().registerServer(), REGDB_E_WRITEREGDB);
        EXPECT_EQ(ostreltest::ReadFile(reg.folder() + "/blocker"), "x");
    }
    {
        // The registry's name is a folder: it cannot be read.
        TempRegistry reg;
        ASSERT_EQ(::mkdir(reg.path().c_str(), 0700), 0);
        EXPECT_EQ(Library().registerServer(), REGDB_E_READREGDB);
        EXPECT_TRUE(std::filesystem::is_directory(reg.path()));
    }
    EXPECT_EQ(Library().canUnloadNow(), S_OK);
}

TEST(OstrelRegistration, TheFileIsNamedByTheSettingOrTheConfigFolder) {
    struct Env {
        const char* name;
        std::string old;
        bool had;
    };
    Env env[] = {{"ZAN_CLASS_REGISTRY", {}, false}, {"XDG_CONFIG_HOME", {}, false}, {"HOME", {}, false}};
    for (Env& e : env) {
        if (const char* v = std::getenv(e.name)) {
            e.old = v;
            e.had = true;
        }
    }
    ::setenv("ZAN_CLASS_REGISTRY", "/somewhere/My.reg", 1);
    ::setenv("XDG_CONFIG_HOME", "/xdg", 1);
    ::setenv("HOME", "/home/user", 1);
    EXPECT_EQ(ClassRegistryPath(), "/somewhere/My.reg");
    ::unsetenv("ZAN_CLASS_REGISTRY");
    EXPECT_EQ(ClassRegistryPath(), "/xdg/Zan/Classes.reg");
    ::setenv("XDG_CONFIG_HOME", "/xdg/", 1);
    EXPECT_EQ(ClassRegistryPath(), "/xdg/Zan/Classes.reg");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(ClassRegistryPath(), "/home/user/.config/Zan/Classes.reg");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(ClassRegistryPath(), "/home/user/.config/Zan/Classes.reg");
    ::unsetenv("HOME");
    EXPECT_EQ(ClassRegistryPath(), "");
    EXPECT_EQ(Library().registerServer(), REGDB_E_WRITEREGDB) << "no file can be named";
    for (const Env& e : env) {
        if (e.had) {
            ::setenv(e.name, e.old.c_str(), 1);
        } else {
            ::unsetenv(e.name);
        }
    }
}

TEST(OstrelRegistration, TheToolRegistersAndUnregisters) {
    TempRegistry reg;
    const std::string tool = ostreltest::ToolPath("hxsel");
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
    const auto run = [&](const std::string& args) {
        const int status = std::system((tool + " " + args + " 2>/dev/null").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("register"), 0);
    ASSERT_TRUE(reg.exists());
    RegKey root;
    ASSERT_EQ(LoadClassRegistry(reg.path(), root, false), S_OK);
    EXPECT_NE(root.find("CLSID\\" + GuidToString(CLSID_Piastre) + "\\InprocServer32"), nullptr);
    EXPECT_EQ(run("unregister --library=" + ostreltest::LibraryPath()), 0);
    ASSERT_EQ(LoadClassRegistry(reg.path(), root, false), S_OK);
    EXPECT_EQ(root.find("CLSID\\" + GuidToString(CLSID_Piastre)), nullptr);
    EXPECT_EQ(run("register --library=libostrel.so"), 2) << "a relative library is refused";
    EXPECT_EQ(run("frobnicate"), 2);
    EXPECT_EQ(run(""), 2);
    reg.write("not a registry\n");
    EXPECT_EQ(run("register"), 1);
    EXPECT_EQ(reg.read(), "not a registry\n");
}

} // namespace
