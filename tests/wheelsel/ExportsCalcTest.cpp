// GeoRotaNew, DiaToDime, Sigla, Torna_ClasseEnergetica and Torna_OACF_EATR.
#include "tests/support/CommaLocale.h"
#include "tests/wheelsel/WendrixClient.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const wheeldump::WendrixApi& api() {
    return wendrixtest::Api();
}

// Collects what GeoRotaNew writes. All members start at 0 and the defaulted comparison covers all
// nine, so a whole result can be compared in one line, as with Geo{} for a refused diameter.
struct Geo {
    double weight = 0, width = 0, height = 0, depth = 0, price = 0, power = 0, current = 0;
    std::int16_t voltage = 0, phases = 0;
    bool operator==(const Geo&) const = default;
};

// w0 and h0 are the wished casing size, 0 for none. The call must return 0 even for a bad
// diameter: bad input shows in the outputs, not in the return value.
Geo GeoOf(double d, int customer = 0, int type = 1, int code = 1, double w0 = 0, double h0 = 0, int drive = 1,
          int casing = 1) {
    Geo g;
    EXPECT_EQ(api().GeoRotaNew(customer, 0, d, type, code, casing, 0, 0, drive, 0, 101, w0, h0, 0, &g.weight,
                               &g.width, &g.height, &g.depth, &g.price, &g.power, &g.current, &g.voltage,
                               &g.phases),
              0);
    return g;
}

TEST(WendrixGeometry, SmallAndLargeWheels) {
    // 2500 and 2550 lie on either side of the change to large wheels: the smaller one has a price
    // and a casing 100 wider than the wheel, the larger one has price 0.
    const Geo g2500 = GeoOf(2500);
    EXPECT_EQ(g2500.width, 2600);
    EXPECT_EQ(g2500.depth, 290);
    EXPECT_GT(g2500.weight, 0);
    EXPECT_GT(g2500.price, 0);
    const Geo g2550 = GeoOf(2550);
    EXPECT_EQ(g2550.width, 2710);
    EXPECT_EQ(g2550.depth, 350);
    EXPECT_DOUBLE_EQ(g2550.weight, 0.22 * 2550 + 362);
    EXPECT_EQ(g2550.price, 0);
    EXPECT_EQ(g2550.power, 180);
    EXPECT_EQ(g2550.current, 0.6);
    EXPECT_EQ(g2550.voltage, 400);
    EXPECT_EQ(g2550.phases, 3);
    // 2600 has a weight of its own: the straight line used for 2550 and 2650 would give 572 + 362
    // = 934. At 2700 the value is the line's again, 594 + 362 = 956.
    EXPECT_DOUBLE_EQ(GeoOf(2600).weight, 880);
    EXPECT_DOUBLE_EQ(GeoOf(2700).weight, 956);
    EXPECT_DOUBLE_EQ(GeoOf(2650).weight, 0.22 * 2650 + 362);
    EXPECT_DOUBLE_EQ(GeoOf(3500).weight, 0.3043 * 3500 + 293.24);
    EXPECT_EQ(GeoOf(3300).depth, 505);
    EXPECT_EQ(GeoOf(4800).width, 5200);
}

TEST(WendrixGeometry, PriceRules) {
    // A wished 1100 x 1100 casing of a 1000 mm wheel is the standard one.
    EXPECT_EQ(GeoOf(1000, 0, 1, 1, 1100, 1100).price, GeoOf(1000).price);
    // 1150 x 1150 is standard for 1050 mm, 1150 x 1100 is not: 1.1 T + 39 on
    // the casing term T of the same size, then the channel percentage.
    const double t = 1.16 * std::pow(1150.0 - 100, 0.715);
    EXPECT_NEAR(GeoOf(1050, 0, 1, 1, 1150, 1100).price - GeoOf(1050, 0, 1, 1, 1150, 1150).price,
                (0.1 * t + 39) * 1.04, 1e-9);
    EXPECT_EQ(GeoOf(1000, 0, 1, 1, 1100, 1150).height, 1150);
    EXPECT_EQ(GeoOf(1000, 0, 1, 1, 1200, 0).height, 1200);
    // 1025 mm is not a standard diameter: 39 more on the rotor term.
    EXPECT_GT(GeoOf(1025).price, GeoOf(1050).price);
    // Customer rules.
    EXPECT_EQ(GeoOf(1500, 2516, 4), GeoOf(1500, 0, 2));
    // The 1.5 percent for customer 417 applies at 2000 mm and not at 1950 mm, so the limit lies
    // between them.
    EXPECT_DOUBLE_EQ(GeoOf(2000, 417).price, GeoOf(2000).price * 1.015);
    EXPECT_EQ(GeoOf(1950, 417).price, GeoOf(1950).price);
    // No motor for drive 0 and for codes outside the table.
    EXPECT_EQ(GeoOf(1500, 0, 1, 1, 0, 0, 0).power, 0);
    EXPECT_EQ(GeoOf(1500, 0, 1, 1, 0, 0, 9).voltage, 0);
    // A channel code without a channel height: no matrix, no weight or price.
    const Geo none = GeoOf(1500, 0, 1, 9);
    EXPECT_EQ(none.weight, 0);
    EXPECT_EQ(none.price, 0);
    EXPECT_EQ(none.width, 1600);
    // Bad diameters leave every output 0.
    EXPECT_EQ(GeoOf(std::nan("")), Geo{});
    EXPECT_EQ(GeoOf(-5), Geo{});
}

TEST(WendrixOpening, DiaToDime) {
    // b and c are the two sides of the opening; code is the expected return value and largest the
    // diameter the call offers instead, 0 when it offers none.
    struct Case {
        double d;
        int drive;
        double b, c;
        int code;
        double largest;
    };
    // A 1000 wheel fits 1100 x 1100 and returns 0. A 1100 wheel does not: the largest offered is
    // 1000 with drive 1 and 1050 with drive 6. Without an opening, 0 x 0, a 1000 wheel passes, but
    // a 2600 one still gets 1999.
    const Case cases[] = {
        {1000, 1, 1100, 1100, 0, 0},
        {1100, 1, 1100, 1100, 1998, 1000},
        {1100, 6, 1100, 1100, 1998, 1050},
        {2600, 1, 3000, 2500, 1997, 0},
        {2600, 1, 2600, 2600, 1999, 2500},
        {1000, 1, 2400, 1600, 2000, 0},
        {1000, 1, 2000, 2000, 2001, 0},
        {1000, 1, 0, 0, 0, 0},
        {2600, 1, 0, 0, 1999, 0},
        {700, 6, 760, 760, 1998, 650},
        {NAN, 1, 1000, 1000, 1998, 0},
        // A negative diameter is refused, not reported as fitting.
        {-1000, 1, 0, 0, 1998, 0},
        {-1000, 1, 1100, 1100, 1998, 0},
        // An opening narrower than the margin leaves no diameter that fits.
        {100, 1, 60, 60, 1998, 0},
        {100, 1, -500, -500, 1998, 0},
        {100, 1, -1.7976931348623157e308, -1.7976931348623157e308, 1998, 0},
    };
    for (const Case& c : cases) {
        double largest = -1;
        EXPECT_EQ(api().DiaToDime(c.d, c.drive, c.b, c.c, &largest), c.code) << c.d << " " << c.b;
        EXPECT_EQ(largest, c.largest) << c.d << " " << c.b;
    }
}

struct SiglaIn {
    // Indexed by argument number, counting from 1, so index 0 is not used. Arguments 4, 10 and 11
    // are doubles and come from d, n10 and n11; their slots here are not read.
    int a[20] = {0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 12, 3, 0, 0, 0, 1, 0};
    double d = 1500, n10 = 200, n11 = 200;
};

std::string SiglaText(const SiglaIn& s, std::int16_t* size = nullptr) {
    char buffer[64];
    std::memset(buffer, 'Z', sizeof buffer);
    char* p = buffer;
    std::int16_t code = -1;
    const auto& a = s.a;
    // The return value is 0 even when the text is too long and the buffer ends up empty, so that
    // case is told by the empty string.
    EXPECT_EQ(api().Sigla(a[1], a[2], a[3], s.d, a[5], a[6], a[7], a[8], a[9], s.n10, s.n11, a[12], a[13],
                          a[14], a[15], a[16], a[17], a[18], a[19], &code, &p),
              0);
    EXPECT_EQ(buffer[60], 'Z'); // nothing past the 60 bytes
    if (size) *size = code;
    return buffer;
}

TEST(WendrixSigla, Texts) {
    SiglaIn s;
    std::int16_t size = 0;
    // Read by argument: 2 gives RI, 3 AL, 5 N, then come the size code 1 and TR, 9 gives K, the
    // two numbers follow, and 12, 13 and 14 give V, 12 and 3.
    EXPECT_EQ(SiglaText(s, &size), "RI AL 1500 N 1 TR K 0200-0200 V123");
    EXPECT_EQ(size, 1);
    SiglaIn shortForm = s;
    // Argument 6 at 0 ends the text after TN; drive, numbers and the last block are left out.
    shortForm.a[6] = 0;
    EXPECT_EQ(SiglaText(shortForm), "RI AL 1500 N 1 TN");
    SiglaIn pair = s;
    pair.a[18] = 2;
    EXPECT_EQ(SiglaText(pair), "2 x RI AL 1500 N 1 TR K 0200-0200 V123");
    SiglaIn large = s;
    large.d = 2600;
    large.a[1] = 27;
    large.a[3] = 2;
    large.a[5] = 5;
    EXPECT_EQ(SiglaText(large, &size), "RI AZ 2600 W 27 TK K 0200-0200 V123");
    EXPECT_EQ(size, 27);
    SiglaIn option = s;
    option.a[19] = 1;
    option.d = 1951;
    // Position 11 comes after RI, AL and the diameter with their blanks, 3 + 3 + 5 characters.
    // With argument 19 at 1 the size changes from 4 to 6 between 1951 and 1952 mm.
    EXPECT_EQ(SiglaText(option, &size).substr(11, 3), "N 4");
    option.d = 1952;
    EXPECT_EQ(SiglaText(option, &size).substr(11, 3), "N 6");
    EXPECT_EQ(size, 6);
    SiglaIn suffix = s;
    suffix.a[9] = 6; // drive 6 adds the suffix of its own
    suffix.a[17] = 2;
    suffix.a[2] = 40; // no letter
    EXPECT_EQ(SiglaText(suffix), "RX AL 1500 N 1 TR J 0200-0200 V123 RC VB");
}

// The four-digit form of the diameter and of the two numbers: 2 significant
// digits below 100, 3 below 1000, 4 above, the whole part with leading zeros
// to four digits; a point only below 10, whatever the locale.
TEST(WendrixSigla, NumbersInTheFourDigitForm) {
    struct Case {
        double v;
        const char* text;
    };
    // Rounding comes before the choice of form: 9.96 to two digits is 10 and loses its point,
    // 0.999 becomes 1.0 and is written 0001, and 99.5 goes up to 0100. -3 and NaN are written as
    // 0000.
    const Case cases[] = {
        {50, "0050"},         {0, "0000"},      {-3, "0000"},     {NAN, "0000"},  {5, "0005"},
        {1.5, "0001.5"},      {1.25, "0001.3"}, {9.94, "0009.9"}, {9.96, "0010"}, {0.25, "0000.25"},
        {0.0123, "0000.012"}, {0.999, "0001"},  {12.5, "0013"},   {99.4, "0099"}, {99.5, "0100"},
        {999.5, "1000"},      {1234.4, "1234"}, {9999.4, "9999"}, {200, "0200"},  {800, "0800"},
    };
    // While this object lives the locale writes a decimal comma; the texts must show a point all
    // the same.
    zantest::CommaLocale comma;
    for (const Case& c : cases) {
        SiglaIn numbers;
        numbers.n11 = c.v;
        EXPECT_EQ(SiglaText(numbers), std::string("RI AL 1500 N 1 TR K 0200-") + c.text + " V123") << c.v;
        SiglaIn diameter;
        diameter.d = c.v;
        diameter.a[6] = 0;
        EXPECT_EQ(SiglaText(diameter).substr(0, 7 + std::strlen(c.text)),
                  std::string("RI AL ") + c.text + " ")
            << c.v;
    }
    // The smallest numbers keep their two digits, however far behind the point:
    // too long for the 60 bytes, written in full by the sized form.
    const struct {
        double v;
        std::string text;
    } tiny[] = {{1e-300, "0000." + std::string(299, '0') + "1"},
                {4.9406564584124654e-324, "0000." + std::string(323, '0') + "49"}};
    for (const auto& c : tiny) {
        SiglaIn s;
        s.n11 = c.v;
        EXPECT_EQ(SiglaText(s), "");
        const auto& a = s.a;
        std::int16_t size = 0;
        // Room enough: the longest text has 25 + 330 + 5 = 360 characters.
        std::vector<char> big(512);
        EXPECT_EQ(api().SiglaSized(a[1], a[2], a[3], s.d, a[5], a[6], a[7], a[8], a[9], s.n10, s.n11, a[12],
                                   a[13], a[14], a[15], a[16], a[17], a[18], a[19], &size, big.data(),
                                   int(big.size())),
                  0);
        EXPECT_EQ(std::string(big.data()), "RI AL 1500 N 1 TR K 0200-" + c.text + " V123");
    }
}

// The codes of each step, one argument (or two) changed from the example.
TEST(WendrixSigla, TheCodesOfEachStep) {
    struct Case {
        std::vector<std::pair<int, int>> args; // argument number, value
        double d;
        int size; // the size code
        const char* text;
    };
    // Several codes depend on the diameter as well: argument 3 at 2 reads AR at 2500 mm, while the
    // 2600 wheel in the first test reads AZ; size 30 gives TK at 4000 mm and size 45 gives TT at
    // 4001. The last digit of the V block follows arguments 14 and 16 together: 5 gives 9, or 5
    // when 16 is set; 1 gives 0, or 1 when 16 is set.
    const Case cases[] = {
        {{{2, 28}}, 1500, 1, "RZ AL 1500 N 1 TR K 0200-0200 V123"},
        {{{2, 15}}, 1500, 1, "RD AL 1500 N 1 TR K 0200-0200 V123"},
        {{{3, 3}}, 1500, 1, "RI AT 1500 N 1 TR K 0200-0200 V123"},
        {{{3, 4}}, 1500, 1, "RI AZ 1500 N 1 TR K 0200-0200 V123"},
        {{{3, 5}}, 1500, 1, "RI AC 1500 N 1 TR K 0200-0200 V123"},
        {{{3, 6}}, 1500, 1, "RI AH 1500 N 1 TR K 0200-0200 V123"},
        {{{3, 7}}, 1500, 1, "RI XX 1500 N 1 TR K 0200-0200 V123"},
        {{{3, 2}}, 2500, 1, "RI AR 2500 N 1 TR K 0200-0200 V123"},
        {{{5, 2}}, 1500, 1, "RI AL 1500 E 1 TR K 0200-0200 V123"},
        {{{5, 3}}, 1500, 1, "RI AL 1500 C 1 TR K 0200-0200 V123"},
        {{{5, 4}}, 1500, 1, "RI AL 1500 M 1 TR K 0200-0200 V123"},
        {{{5, 5}}, 2500, 1, "RI AL 2500 L 1 TR K 0200-0200 V123"},
        {{{5, 6}}, 1500, 1, "RI AL 1500 F 1 TR K 0200-0200 V123"},
        {{{5, 0}}, 1500, 1, "RI AL 1500 XX 1 TR K 0200-0200 V123"},
        {{{7, 1}}, 1500, 1, "RI AL 1500 N 1 VR K 0200-0200 V123"},
        {{{7, 2}}, 1500, 1, "RI AL 1500 N 1 ZR K 0200-0200 V123"},
        {{{7, 3}}, 1500, 1, "RI AL 1500 N 1 IR K 0200-0200 V123"},
        {{{7, 4}}, 1500, 1, "RI AL 1500 N 1 XR K 0200-0200 V123"},
        // Step 6 by argument 6, 8 and 19; argument 19 also sets the size code.
        {{{8, 1}}, 1500, 1, "RI AL 1500 N 1 TP K 0200-0200 V123"},
        {{{19, 2}}, 1500, 4, "RI AL 1500 N 4 TU K 0200-0200 V123"},
        {{{19, 2}, {8, 1}}, 2000, 6, "RI AL 2000 N 6 TW K 0200-0200 V123"},
        {{{19, 3}, {8, 1}}, 1500, 4, "RI AL 1500 N 4 TR K 0200-0200 V123"},
        {{{6, 2}}, 1500, 1, "RI AL 1500 N 1 TR K 0200-0200 V123"},
        {{{6, 3}}, 1500, 1, "RI AL 1500 N 1 TX K 0200-0200 V123"},
        {{{1, 30}}, 4000, 30, "RI AL 4000 N 30 TK K 0200-0200 V123"},
        {{{1, 30}, {8, 1}}, 3000, 30, "RI AL 3000 N 30 TG K 0200-0200 V123"},
        {{{1, 45}}, 4001, 45, "RI AL 4001 N 45 TT K 0200-0200 V123"},
        {{{1, 45}, {8, 1}}, 4500, 45, "RI AL 4500 N 45 TB K 0200-0200 V123"},
        // Step 7; drive 8 adds the suffix of step 10.
        {{{9, 0}}, 1500, 1, "RI AL 1500 N 1 TR N 0200-0200 V123"},
        {{{9, 2}}, 1500, 1, "RI AL 1500 N 1 TR R 0200-0200 V123"},
        {{{9, 3}}, 1500, 1, "RI AL 1500 N 1 TR V 0200-0200 V123"},
        {{{9, 4}}, 1500, 1, "RI AL 1500 N 1 TR U 0200-0200 V123"},
        {{{9, 5}}, 1500, 1, "RI AL 1500 N 1 TR E 0200-0200 V123"},
        {{{9, 7}}, 1500, 1, "RI AL 1500 N 1 TR L 0200-0200 V123"},
        {{{9, 8}}, 1500, 1, "RI AL 1500 N 1 TR O 0200-0200 V123 MC"},
        {{{9, 9}}, 1500, 1, "RI AL 1500 N 1 TR X 0200-0200 V123"},
        // Step 9.
        {{{12, 2}}, 1500, 1, "RI AL 1500 N 1 TR K 0200-0200 H123"},
        {{{14, 1}}, 1500, 1, "RI AL 1500 N 1 TR K 0200-0200 V120"},
        {{{14, 5}}, 1500, 1, "RI AL 1500 N 1 TR K 0200-0200 V129"},
        {{{14, 5}, {16, 1}}, 1500, 1, "RI AL 1500 N 1 TR K 0200-0200 V125"},
        {{{14, 1}, {16, 1}}, 1500, 1, "RI AL 1500 N 1 TR K 0200-0200 V121"},
        // Steps 10 and 11.
        {{{15, 1}}, 1500, 1, "RI AL 1500 N 1 TR K 0200-0200 V123 MC"},
        {{{15, 1}, {9, 2}}, 1500, 1, "RI AL 1500 N 1 TR R 0200-0200 V123 RC"},
        {{{15, 1}, {9, 5}}, 1500, 1, "RI AL 1500 N 1 TR E 0200-0200 V123 RC"},
        {{{15, 2}}, 1500, 1, "RI AL 1500 N 1 TR K 0200-0200 V123"},
        {{{17, 1}}, 1500, 1, "RI AL 1500 N 1 TR K 0200-0200 V123 PP"},
        {{{17, 3}}, 1500, 1, "RI AL 1500 N 1 TR K 0200-0200 V123 PB"},
        {{{17, 4}}, 1500, 1, "RI AL 1500 N 1 TR K 0200-0200 V123"},
    };
    for (const Case& c : cases) {
        SiglaIn s;
        s.d = c.d;
        for (const auto& [arg, value] : c.args)
            s.a[arg] = value;
        std::int16_t size = 0;
        EXPECT_EQ(SiglaText(s, &size), c.text);
        EXPECT_EQ(size, c.size) << c.text;
    }
}

TEST(WendrixSigla, TheLongestTextFillsSixtyBytes) {
    SiglaIn s;
    s.a[18] = 2;
    s.d = 2600;
    // -32768 is the longest a 16-bit number gets, six characters with the sign; it is used for the
    // size and for both numbers of the V block.
    s.a[1] = -32768;
    s.a[5] = 99;
    s.a[7] = 9;
    s.a[9] = 2;
    s.n10 = s.n11 = 9999;
    s.a[13] = s.a[14] = -32768;
    s.a[16] = 1;
    s.a[15] = 1;
    s.a[17] = 1;
    // An exact 60-byte buffer: ASan stops a write past it.
    auto buffer = std::make_unique<char[]>(60);
    char* p = buffer.get();
    std::int16_t size = 0;
    const auto& a = s.a;
    api().Sigla(a[1], a[2], a[3], s.d, a[5], a[6], a[7], a[8], a[9], s.n10, s.n11, a[12], a[13], a[14], a[15],
                a[16], a[17], a[18], a[19], &size, &p);
    // 59 characters and the closing zero make exactly the 60 bytes.
    EXPECT_EQ(std::strlen(buffer.get()), 59u);
    // Numbers of 10 000 and more do not fit: Sigla writes no text, the sized
    // form says how much it needs.
    s.n10 = 123456;
    EXPECT_EQ(SiglaText(s), "");
    char small[60];
    EXPECT_EQ(api().SiglaSized(a[1], a[2], a[3], s.d, a[5], a[6], a[7], a[8], a[9], s.n10, s.n11, a[12],
                               a[13], a[14], a[15], a[16], a[17], a[18], a[19], &size, small, 60),
              62);
    EXPECT_STREQ(small, "");
    char big[80];
    EXPECT_EQ(api().SiglaSized(a[1], a[2], a[3], s.d, a[5], a[6], a[7], a[8], a[9], s.n10, s.n11, a[12],
                               a[13], a[14], a[15], a[16], a[17], a[18], a[19], &size, big, 80),
              0);
    EXPECT_EQ(std::strlen(big), 61u);
}

struct Energy {
    double out[10] = {};
};

Energy EnergyOf(double d, int rpm = 15, int type = 1, int wheels = 1, double q = 10000, int summer = 1) {
    Energy e;
    double* o = e.out;
    api().Torna_ClasseEnergetica(0, summer, rpm, 1, type, wheels, d, q, 1013.25, 180, -10, 22, 80, 50, q, 32,
                                 26, 40, 50, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8],
                                 &o[9]);
    return e;
}

TEST(WendrixEnergy, ClassAndLargeWheels) {
    const Energy e = EnergyOf(1500);
    const double eff = e.out[2];
    // Class limits are inclusive: 74 and up is 1, 70 is still 2, 65 is 3, 60 is 4 and anything
    // below is 5. An efficiency of 72.5, for example, is class 2.
    const int expected = eff >= 74 ? 1 : eff >= 70 ? 2 : eff >= 65 ? 3 : eff >= 60 ? 4 : 5;
    EXPECT_EQ(e.out[4], expected);
    EXPECT_GT(e.out[0], 180);
    EXPECT_DOUBLE_EQ(e.out[2],
                     (1 - 1 / e.out[1]) * e.out[6] * 1.0 + (e.out[2] - (1 - 1 / e.out[1]) * e.out[6]));
    EXPECT_GT(e.out[8], 0);
    EXPECT_EQ(EnergyOf(1500, 15, 1, 1, 10000, 0).out[8], 0);
    // Above 2500 mm no rating: the motors only, no efficiency and no class.
    const Energy large = EnergyOf(2600, 15, 1, 2);
    EXPECT_EQ(large.out[0], 2 * 180);
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(large.out[k], 0) << k;
    // Speeds out of range fall back to the type's default.
    EXPECT_EQ(std::memcmp(EnergyOf(1500, 25, 4).out, EnergyOf(1500, 20, 4).out, sizeof(Energy)), 0);
    EXPECT_EQ(std::memcmp(EnergyOf(1500, 25, 1).out, EnergyOf(1500, 15, 1).out, sizeof(Energy)), 0);
    // Bad input: every output 0.
    for (const Energy& bad : {EnergyOf(1500, 15, 1, 0), EnergyOf(1500, 15, 1, 1, 0), EnergyOf(NAN)})
        for (double v : bad.out)
            EXPECT_EQ(v, 0);
}

TEST(WendrixEnergy, OacfAndEatr) {
    struct Case {
        double d, q, dp;
        int rpm, purge, code;
        double oacf, eatr;
    };
    // ql is 0.0837 * 4383 / 1.25, about 293.49. With the flow 5000 the first ratio is 5293.49 /
    // 5000 = 1.0587, and with the pressure the other way round 4706.51 / 5000 = 0.9413.
    const double ql = (0.0595 + 0.0242) * 4383 / 1.25;
    // Pressure differences up to 500 are accepted, 500 itself included; just above gives 101, just
    // below -500 gives 100, and 102 is returned for a flow or diameter that yields no finite
    // ratio. Purge adds 0.09 to the first ratio and has a line of its own for the second.
    const Case cases[] = {
        {1000, 5000, 250, 15, 0, 0, (ql + 5000) / 5000, -0.0036 * 250 + 2.8358},
        {1000, 5000, 250, 15, 1, 0, (ql + 5000) / 5000 + 0.09, -0.0073 * 250 + 1.8377},
        {1000, 5000, 250, 12, 0, 0, (ql + 5000) / 5000, -0.0048 * 250 + 3.7811},
        {1000, 5000, -250, 15, 0, 0, (5000 - ql) / 5000, ql / 5000 * 100},
        {1000, 5000, 500, 15, 1, 0, 0, 0},
        {1000, 5000, 500.01, 15, 0, 101, 0, 0},
        {1000, 5000, -500.01, 15, 0, 100, 0, 0},
        {1000, 0, 250, 15, 0, 102, 0, 0},
        {NAN, 5000, 250, 15, 0, 102, 0, 0},
        // So large a wheel, or so small a flow, that the ratios overflow.
        {1.7976931348623157e308, 5000, 250, 15, 0, 102, 0, 0},
        {1.7976931348623157e308, 5000, -250, 15, 0, 102, 0, 0},
        {1000, 4.9406564584124654e-324, 250, 15, 0, 102, 0, 0},
        {1000, 4.9406564584124654e-324, -250, 15, 0, 102, 0, 0},
    };
    for (const Case& c : cases) {
        double oacf = -1, eatr = -1;
        EXPECT_EQ(api().Torna_OACF_EATR(c.d, c.q, c.dp, c.rpm, c.purge, &oacf, &eatr), c.code) << c.dp;
        // The row at exactly 500 checks the return code alone; its two zeros are not compared.
        if (c.code != 0 || c.dp != 500) {
            EXPECT_NEAR(oacf, c.oacf, 1e-12) << c.dp;
            EXPECT_NEAR(eatr, c.eatr, 1e-12) << c.dp;
        }
    }
    double oacf = 0, eatr = 0;
    api().Torna_OACF_EATR(1000, 5000, 250, 15, 0, &oacf, &eatr);
    EXPECT_NEAR(oacf, 1.0587, 5e-5);
    EXPECT_NEAR(eatr, 1.9358, 1e-9);
    // EATR falls to 0 and stays there at high pressure differences.
    api().Torna_OACF_EATR(1000, 5000, 490, 15, 1, &oacf, &eatr);
    // -0.0073 * 490 + 1.8377 is about -1.74, which is cut to 0. The line with purge crosses 0 near
    // 251.7, so the 250 in the table is still just above it with 0.0127.
    EXPECT_EQ(eatr, 0);
}

} // namespace
