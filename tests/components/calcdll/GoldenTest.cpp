// The result blocks of a table of requests, written as text (C locale) and
// compared byte for byte with the golden file (ZAN_UPDATE_GOLDEN=1 rewrites it).
#include "tests/components/calcdll/CalcDllClient.h"
#include "tests/support/TestSupport.h"

#include <charconv>
#include <gtest/gtest.h>

namespace {

using namespace calcdlltest;

// std::to_chars ignores the process locale, so the decimal separator is a point on any machine and
// the golden text stays comparable.
std::string Fisso(double v, int decimali) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimali);
    std::string s(buf, r.ptr);
    // A small negative value rounds to a zero that still carries its sign: -0.0004 with 3 decimals
    // gives "-0.000", which holds nothing but '-', '0' and '.', so the minus is dropped. -0.001
    // contains a 1 and keeps its sign.
    if (s == "-0" || s.find_first_not_of("-0.") == std::string::npos) s.erase(0, s[0] == '-' ? 1 : 0);
    return s;
}

// The request is taken by value, so a base such as raff stays unchanged from row to row; a
// position listed twice in cambi ends with its last value.
Richiesta Con(Richiesta r, std::initializer_list<std::pair<const int, double>> cambi) {
    for (const auto& [i, v] : cambi)
        r[i] = v;
    return r;
}

TEST(CalcDllGolden, ResultBlocks) {
    const Richiesta raff = Raffreddamento();
    // Position 14 is removed, not set to zero, for the rows that give a target in position 21 or
    // 22 instead.
    Richiesta senzaRanghi = raff;
    senzaRanghi.erase(14);
    Richiesta fuoriTutto = raff;
    fuoriTutto.erase(18), fuoriTutto.erase(19);
    // Names and order go into the compared text, so renaming, moving or adding a row changes the
    // golden file even when no result differs.
    const std::vector<std::pair<const char*, Richiesta>> casi = {
        {"P40 cooling 4 rows, circuits for 50 kPa", raff},
        {"P3012 cooling", Con(raff, {{0, 2}, {19, 990}, {62, 0.4}})},
        {"P30 cooling", Con(raff, {{0, 13}, {19, 990}})},
        {"P60 cooling", Con(raff, {{0, 1}, {19, 960}})},
        {"P25 cooling, copper fins", Con(raff, {{0, 113}, {60, 3}, {62, 0.3}})},
        {"P40 heating 2 rows", Riscaldamento()},
        {"ethylene glycol 30 % by mass", Con(raff, {{40, 1}, {42, 30}, {26, 2}, {27, 8}})},
        {"propylene glycol 25 % by volume", Con(raff, {{40, 2}, {41, 25}, {26, 3}, {27, 8}})},
        {"smooth tubes", Con(raff, {{71, 1}, {60, 0}, {61, 0}, {17, 10}})},
        {"split face: half of 2640 mm and half the flow", Con(raff, {{19, 1320}, {5, 11880}})},
        {"capacity target 60 kW", Con(senzaRanghi, {{21, 60}})},
        {"outlet target 14 C, parity offset", Con(senzaRanghi, {{22, 14}, {43, 5}})},
        {"full size", Con(fuoriTutto, {{69, 1380}, {74, 1150}})},
        {"fine calculation", Con(raff, {{77, 2}})},
        {"stainless tubes, DN connections", Con(raff, {{64, 2}, {62, 0.6}, {8, 3}, {50, 16}})},
        {"steam 6 bar", VaporeBase()},
        {"steam 260 C, 3 K subcooling", Con(VaporeBase(), {{53, 0}, {54, 260}, {57, 3}})},
        {"R410A evaporator", Espansione()},
        {"R134a evaporator", Con(Espansione(), {{45, 4}, {56, 2}, {54, 40}})},
        {"R22 evaporator", Con(Espansione(), {{45, 5}})},
        {"R407C evaporator", Con(Espansione(), {{45, 12}, {54, 40}})},
        {"R404A evaporator", Con(Espansione(), {{45, 13}, {56, -5}, {1, 10}, {2, 60}})},
        {"R507A evaporator", Con(Espansione(), {{45, 15}, {56, -5}, {1, 10}, {2, 60}})},
        {"failure: zero face", Con(raff, {{18, 0}})},
        {"failure: target beyond 12 rows", Con(senzaRanghi, {{21, 400}})},
        {"failure: unknown refrigerant", Con(Espansione(), {{45, 7}})},
    };
    std::string out;
    for (const auto& [nome, q] : casi) {
        const Risposta r = Chiama(q);
        // The return value is in the heading, so a failing request leaves its mark even if its
        // block holds nothing printable.
        out += std::string("== ") + nome + ": " + std::to_string(r.ritorno) + "\n";
        // Tags other than 5 and 8 print nothing; a value that loses its number or text therefore
        // shows up as a vanished line.
        for (int i = 0; i < 100; ++i) {
            if (r.tag[size_t(i)] == 5)
                out += std::to_string(i) + " " + Fisso(r.numero[size_t(i)], 3) + "\n";
            else if (r.tag[size_t(i)] == 8)
                out += std::to_string(i) + " '" + r.testo[size_t(i)] + "'\n";
        }
    }
    EXPECT_TRUE(zantest::matchesGolden(QByteArray::fromStdString(out),
                                       QStringLiteral("tests/components/calcdll/golden/blocchi.txt")));
}

} // namespace
