// The shape of libwendrix.so as a file: what it exports, what it needs, its
// version marker.
#include "tests/support/TestSupport.h"
#include "tests/wheelsel/WendrixClient.h"

#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

struct Dynamic {
    std::set<std::string> exported; // defined, global or weak, default visibility
    std::set<std::string> needed;
};

Dynamic ReadDynamic(const QByteArray& file) {
    Dynamic d;
    const char* base = file.constData();
    if (file.size() < int(sizeof(Elf64_Ehdr))) return d;
    const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(base);
    const auto* sh = reinterpret_cast<const Elf64_Shdr*>(base + eh->e_shoff);
    for (int i = 0; i < eh->e_shnum; ++i) {
        if (sh[i].sh_type == SHT_DYNSYM) {
            const char* strtab = base + sh[sh[i].sh_link].sh_offset;
            const auto* syms = reinterpret_cast<const Elf64_Sym*>(base + sh[i].sh_offset);
            for (std::size_t k = 0; k < sh[i].sh_size / sizeof(Elf64_Sym); ++k) {
                const Elf64_Sym& s = syms[k];
                const int bind = ELF64_ST_BIND(s.st_info);
                if (s.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
                if (ELF64_ST_VISIBILITY(s.st_other) != STV_DEFAULT) continue;
                d.exported.insert(strtab + s.st_name);
            }
        }
        if (sh[i].sh_type == SHT_DYNAMIC) {
            const char* strtab = base + sh[sh[i].sh_link].sh_offset;
            const auto* dyn = reinterpret_cast<const Elf64_Dyn*>(base + sh[i].sh_offset);
            for (std::size_t k = 0; k < sh[i].sh_size / sizeof(Elf64_Dyn); ++k)
                if (dyn[k].d_tag == DT_NEEDED) d.needed.insert(strtab + dyn[k].d_un.d_val);
        }
    }
    return d;
}

TEST(WendrixFile, ExportsOnlyTheFunctionsAndTheClass) {
    const Dynamic d = ReadDynamic(zantest::readAll(wendrixtest::LibraryPath()));
    const std::set<std::string> expected = {"SeleRota",
                                            "GeoRotaNew",
                                            "DiaToDime",
                                            "Sigla",
                                            "SiglaSized",
                                            "Torna_ClasseEnergetica",
                                            "Torna_OACF_EATR",
                                            "_ZN11CWendrixLibC1Ev",
                                            "_ZN11CWendrixLibC2Ev",
                                            "_ZN11CWendrixLibaSERKS_",
                                            "_ZN11CWendrixLibaSEOS_"};
    EXPECT_EQ(d.exported, expected);
}

TEST(WendrixFile, NeedsOnlyTheCAndCxxRuntimes) {
    const Dynamic d = ReadDynamic(zantest::readAll(wendrixtest::LibraryPath()));
    // The sanitizer runtimes come with the test build only.
    const std::set<std::string> allowed = {"libc.so.6",     "libm.so.6",    "libstdc++.so.6",
                                           "libgcc_s.so.1", "libdl.so.2",   "libasan.so.8",
                                           "libubsan.so.1", "libtsan.so.2", "ld-linux-x86-64.so.2"};
    ASSERT_FALSE(d.needed.empty());
    for (const std::string& n : d.needed)
        EXPECT_TRUE(allowed.count(n)) << n;
}

TEST(WendrixFile, CarriesTheVersionMarker) {
    const QByteArray file = zantest::readAll(wendrixtest::LibraryPath());
    const int at = file.indexOf("ZANVERSION:");
    ASSERT_GE(at, 0);
    const QByteArray text = file.mid(at + 11, file.indexOf('\0', at) - at - 11);
    EXPECT_EQ(text.count('.'), 3) << text.constData();
}

TEST(WendrixFile, ClassMembersDoNothing) {
    void* h = wendrixtest::Api().handle;
    using Ctor = void (*)(void*);
    using Assign = void* (*)(void*, const void*);
    auto ctor = reinterpret_cast<Ctor>(dlsym(h, "_ZN11CWendrixLibC1Ev"));
    auto copy = reinterpret_cast<Assign>(dlsym(h, "_ZN11CWendrixLibaSERKS_"));
    auto move = reinterpret_cast<Assign>(dlsym(h, "_ZN11CWendrixLibaSEOS_"));
    ASSERT_TRUE(ctor && copy && move);
    char a = 'a', b = 'b';
    ctor(&a);
    EXPECT_EQ(copy(&a, &b), &a);
    EXPECT_EQ(move(&a, &b), &a);
    EXPECT_EQ(a, 'a');
}

} // namespace
