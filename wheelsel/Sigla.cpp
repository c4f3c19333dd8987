// The designation text of a wheel. Numbers are written digit by digit, never
// through the host process's locale.
#include "wheelsel/Internal.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace wendrix {

namespace {

constexpr char kLetters[] = "IUCGAHFFKNNSSKDOEGGCSWTMRNQZ"; // entries 1 to 28

std::string Decimal(long long v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The four-digit form: values are rounded to whole numbers (a designation
// names whole millimetres); 0 or less, or not a number, gives "0000"; whole
// values below 10 000 get leading zeros to four digits; larger ones are
// written with all their digits.
std::string FourDigits(double v) {
    if (!(v > 0)) return "0000";
    const double r = std::round(v);
    if (r >= 1e18) return std::string(19, '9');
    std::string s = Decimal(static_cast<long long>(r));
    if (s.size() < 4) s.insert(0, 4 - s.size(), '0');
    return s;
}

} // namespace

int BuildSigla(const SiglaArgs& in, int* sizeCode, char* out, int size) {
    SiglaArgs a = in;
    if (a.a9 == 6 || a.a9 == 8) a.a15 = 1;
    const double d = a.a4;
    std::string t = a.a18 == 2 ? "2 x R" : "R";
    const int steps = a.a6 != 0 ? 12 : 7;
    int s = 1;
    for (int step = 0; step < steps; ++step) {
        switch (step) {
        case 0:
            t += a.a2 >= 1 && a.a2 <= 28 ? kLetters[a.a2 - 1] : 'X';
            t += ' ';
            break;
        case 1: {
            static const char* const kTypes[] = {"AL", "AR", "AT", "AZ", "AC", "AH"};
            if (a.a3 == 2 && d > 2500)
                t += "AZ";
            else
                t += a.a3 >= 1 && a.a3 <= 6 ? kTypes[a.a3 - 1] : "XX";
            t += ' ';
            break;
        }
        case 2:
            t += FourDigits(d);
            t += ' ';
            break;
        case 3: {
            static const char* const kExec[] = {"N", "E", "C", "M", "L", "F"};
            if (a.a5 == 5 && d > 2500)
                t += "W";
            else
                t += a.a5 >= 1 && a.a5 <= 6 ? kExec[a.a5 - 1] : "XX";
            t += ' ';
            break;
        }
        case 4:
            if (d > 2500) {
                s = a.a1;
                t += Decimal(a.a1);
            } else if (a.a19 > 0) {
                s = d <= 1951 ? 4 : 6;
                t += Decimal(s);
            } else {
                t += '1';
            }
            t += ' ';
            break;
        case 5: {
            static const char kCodes[] = "TVZI";
            t += a.a7 >= 0 && a.a7 <= 3 ? kCodes[a.a7] : 'X';
            break;
        }
        case 6: {
            const bool second = a.a8 == 1;
            if (d <= 2500) {
                if (a.a6 == 0)
                    t += 'N';
                else if (a.a6 == 1 || a.a6 == 2)
                    t += a.a19 <= 1 ? (second ? 'P' : 'R') : a.a19 == 2 ? (second ? 'W' : 'U') : 'R';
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
            t += a.a9 >= 0 && a.a9 <= 8 ? kDrives[a.a9] : 'X';
            t += ' ';
            break;
        }
        case 8:
            t += FourDigits(a.a10);
            t += '-';
            t += FourDigits(a.a11);
            t += ' ';
            break;
        case 9: {
            t += a.a12 == 2 ? 'H' : 'V';
            t += Decimal(a.a13);
            int second = a.a14;
            if (a.a16 == 0) second = a.a14 == 1 ? 0 : a.a14 == 5 ? 9 : a.a14;
            t += Decimal(second);
            break;
        }
        case 10:
            if (a.a15 == 1) t += (a.a9 == 2 || a.a9 == 5 || a.a9 == 6) ? " RC" : " MC";
            break;
        case 11:
            if (a.a17 == 1) t += " PP";
            if (a.a17 == 2) t += " VB";
            if (a.a17 == 3) t += " PB";
            break;
        }
    }
    if (sizeCode != nullptr) *sizeCode = s;
    const int needed = int(t.size()) + 1;
    if (out != nullptr && size > 0) {
        if (needed <= size)
            std::memcpy(out, t.c_str(), std::size_t(needed));
        else
            out[0] = '\0';
    }
    return needed;
}

} // namespace wendrix
