// The designation text of a wheel. Numbers are written digit by digit, never
// through the host process's locale.
#include "wheelsel/Internal.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace wendrix {

namespace {

// Builds the designation by appending one part per step in a fixed order, with 7 steps for the
// short form and 12 for the long. Codes outside their table give X or XX instead of an error, so a
// text is produced for unknown codes too. FourDigits and Decimal supply the numbers. The text is
// assembled in full before its length is compared with the buffer, which lets BuildSigla report
// the size needed even when nothing fits.
constexpr char kLetters[] = "IUCGAHFFKNNSSKDOEGGCSWTMRNQZ"; // entries 1 to 28

// to_chars writes no terminating zero, so the end pointer sets the length. The 32 bytes are ample
// for a 64-bit number with its sign.
std::string Decimal(long long v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The four-digit form: 0 or less, or not a number, gives "0000"; otherwise
// the value rounded to 2 significant digits below 100, 3 below 1000 and 4
// above, its whole part written with leading zeros to four digits. From 10 on
// that is the whole number, with all its digits from 10 000 on; below 10 the
// digits after the point follow it, trailing zeros dropped (1.5 gives
// "0001.5", 0.25 gives "0000.25").
std::string FourDigits(double v) {
    // Written as a negation so that NaN, which fails every comparison, ends here too.
    if (!(v > 0)) return "0000";
    std::string whole, fraction;
    if (v >= 10) {
        const double r = std::round(v);
        // Keeps the cast below within the range of long long; infinity also ends here.
        if (r >= 1e18) return std::string(19, '9');
        whole = Decimal(static_cast<long long>(r));
    } else {
        // Two significant digits m (10 to 99) with k decimals: v is about m / 10^k.
        auto scaled = [v](int k) {
            // In two steps past 10^300, so that no power overflows.
            const double s = k > 300 ? v * 1e300 * std::pow(10.0, k - 300) : v * std::pow(10.0, k);
            return static_cast<long long>(std::round(s));
        };
        // Picks k so that m has two digits: 1.5 gives k = 1 and m = 15, 0.25 gives k = 2 and m =
        // 25.
        int k = 1 - static_cast<int>(std::floor(std::log10(v)));
        long long m = scaled(k);
        // Rounding can add a digit: 9.97 gives m = 100 at k = 1, so k drops to 0 and m becomes 10.
        // The loop after it covers a logarithm that came out slightly too high.
        while (m >= 100)
            m = scaled(--k);
        while (m < 10)
            m = scaled(++k);
        const std::string digits = Decimal(m);
        if (k <= 0) {
            whole = digits; // 9.95 and up round to 10
        } else if (k == 1) {
            whole = digits.substr(0, 1);
            fraction = digits.substr(1);
        } else {
            whole = "0";
            // Puts back the zeros between point and digits: 0.025 has k = 3 and m = 25, so one
            // zero precedes them and the result is "0000.025".
            fraction = std::string(std::size_t(k - 2), '0') + digits;
        }
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
    }
    if (whole.size() < 4) whole.insert(0, 4 - whole.size(), '0');
    return fraction.empty() ? whole : whole + "." + fraction;
}

} // namespace

// Returns the bytes needed including the terminating zero, whether or not the text was written. A
// short form example is "RI AL 1500 N 1 TN", from letter 1, type 1, 1500 mm, execution 1, no size
// option and step5Code 0.
int BuildSigla(const SiglaArgs& in, int* sizeCode, char* out, int size) {
    SiglaArgs a = in;
    // These two drives force the suffix of step 10: 6 gives " RC" and 8 gives " MC". It shows only
    // in the long form, as the short form ends before that step.
    if (a.driveCode == 6 || a.driveCode == 8) a.suffixFlag = 1;
    const double d = a.diameter;
    std::string t = a.pairFlag == 2 ? "2 x R" : "R";
    const int steps = a.longForm != 0 ? 12 : 7;
    int s = 1;
    for (int step = 0; step < steps; ++step) {
        switch (step) {
        case 0:
            t += a.letterIndex >= 1 && a.letterIndex <= 28 ? kLetters[a.letterIndex - 1] : 'X';
            t += ' ';
            break;
        case 1: {
            static const char* const kTypes[] = {"AL", "AR", "AT", "AZ", "AC", "AH"};
            // Above 2500 mm type 2 carries the same letters as type 4.
            if (a.wheelType == 2 && d > 2500)
                t += "AZ";
            else
                t += a.wheelType >= 1 && a.wheelType <= 6 ? kTypes[a.wheelType - 1] : "XX";
            t += ' ';
            break;
        }
        case 2:
            t += FourDigits(d);
            t += ' ';
            break;
        case 3: {
            static const char* const kExec[] = {"N", "E", "C", "M", "L", "F"};
            if (a.execution == 5 && d > 2500)
                t += "W";
            else
                t += a.execution >= 1 && a.execution <= 6 ? kExec[a.execution - 1] : "XX";
            t += ' ';
            break;
        }
        case 4:
            if (d > 2500) {
                s = a.sizeNumber;
                t += Decimal(a.sizeNumber);
            } else if (a.sizeOption > 0) {
                // Up to 1951 mm the size is 4, above it 6. Without a size option the text shows 1,
                // which matches the initial value of s.
                s = d <= 1951 ? 4 : 6;
                t += Decimal(s);
            } else {
                t += '1';
            }
            t += ' ';
            break;
        case 5: {
            static const char kCodes[] = "TVZI";
            t += a.step5Code >= 0 && a.step5Code <= 3 ? kCodes[a.step5Code] : 'X';
            break;
        }
        case 6: {
            const bool second = a.secondLetterSet == 1;
            if (d <= 2500) {
                if (a.longForm == 0)
                    t += 'N';
                else if (a.longForm == 1 || a.longForm == 2)
                    t += a.sizeOption <= 1   ? (second ? 'P' : 'R')
                         : a.sizeOption == 2 ? (second ? 'W' : 'U')
                                             : 'R';
                else
                    t += 'X';
            } else if (d <= 4000) {
                t += second ? 'G' : 'K';
            } else {
                t += second ? 'B' : 'T';
            }
            break;
        }
        case 7: {
            static const char kDrives[] = "NKRVUEJLO";
            t += ' ';
            t += a.driveCode >= 0 && a.driveCode <= 8 ? kDrives[a.driveCode] : 'X';
            t += ' ';
            break;
        }
        case 8:
            t += FourDigits(a.number1);
            t += '-';
            t += FourDigits(a.number2);
            t += ' ';
            break;
        case 9: {
            t += a.horizontal == 2 ? 'H' : 'V';
            t += Decimal(a.step9First);
            int second = a.step9Second;
            // Unless the value is to be taken verbatim, 1 is written as 0 and 5 as 9; other values
            // pass unchanged.
            if (a.step9Verbatim == 0)
                second = a.step9Second == 1 ? 0 : a.step9Second == 5 ? 9 : a.step9Second;
            t += Decimal(second);
            break;
        }
        case 10:
            if (a.suffixFlag == 1)
                t += (a.driveCode == 2 || a.driveCode == 5 || a.driveCode == 6) ? " RC" : " MC";
            break;
        case 11:
            if (a.step11Suffix == 1) t += " PP";
            if (a.step11Suffix == 2) t += " VB";
            if (a.step11Suffix == 3) t += " PB";
            break;
        }
    }
    // Set even if the text turns out too long for the buffer.
    if (sizeCode != nullptr) *sizeCode = s;
    const int needed = int(t.size()) + 1;
    if (out != nullptr && size > 0) {
        // A text that does not fit is left empty rather than cut, since a shortened designation
        // could pass for a different wheel. The caller detects this by a return value above size.
        if (needed <= size)
            std::memcpy(out, t.c_str(), std::size_t(needed));
        else
            out[0] = '\0';
    }
    return needed;
}

} // namespace wendrix
