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
