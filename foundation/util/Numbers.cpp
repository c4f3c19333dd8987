#include "foundation/util/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zan {

namespace {

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPow10 = 22;
// A double has at most 1074 decimals; with that many it is written exactly.
constexpr int kExactDecimals = 1074;

// Rounding of a (finite, >= 0) through its exact decimal expansion, for
// decimals beyond the exact powers of ten. Rounds up when the first dropped
// digit is 5 or more: on the exact expansion that is round half away from
// zero.
double roundExactText(double a, int n) {
    if (n >= kExactDecimals) return a;
    static thread_local char buf[1500];
    auto res = std::to_chars(buf + 1, buf + sizeof buf, a, std::chars_format::fixed, kExactDecimals);
    if (res.ec != std::errc()) return a;
    buf[0] = '0'; // room for a carry out of the leading digit
    const std::ptrdiff_t point = std::find(buf + 1, res.ptr, '.') - buf;
    const std::ptrdiff_t cut = point + 1 + n; // first dropped digit
    if (buf[cut] >= '5') {
        std::ptrdiff_t i = cut - 1;
        for (; i >= 0; --i) {
            if (buf[i] == '.') continue;
            if (buf[i] != '9') break;
            buf[i] = '0';
        }
        ++buf[i]; // i >= 0: buf[0] is '0'
    }
    double r = a;
    std::from_chars(buf, buf + cut, r, std::chars_format::fixed);
    return r;
}

// Copies ASCII text into out, reusing its buffer.
void assignAscii(QString& out, const char* begin, const char* end) {
    out.resize(end - begin);
    QChar* d = out.data();
    for (const char* p = begin; p != end; ++p)
        *d++ = QLatin1Char(*p);
}

} // namespace

double RoundTo(double x, int n) {
    if (!std::isfinite(x)) return x;
    if (n < 0) n = 0;
    const double a = std::fabs(x);
    if (n > kMaxExactPow10) return std::copysign(roundExactText(a, n), x);
    const double p = kPow10[n];
    const double y = a * p;
    // From 2^53 on the doubles near a are further apart than 10^-n: the
    // nearest n-decimal number lies within half a step of a, so a is already
    // the double nearest to it.
    if (!(y < 0x1p53)) return x;
    // a * p is exactly y + e (fma gives the residual exactly), |e| <= ulp(y)/2.
    const double e = std::fma(a, p, -y);
    double r = std::floor(y);
    const double f = y - r; // exact
    // Below 2^52 a fraction other than 0.5 differs from 0.5 by at least one
    // ulp of y, more than |e|, so f alone decides; at exactly 0.5, e does
    // (e == 0 is the exact half, away from zero). From 2^52 on y is whole and
    // only e == 0.5 (an exact half) moves the result up.
    if (f > 0.5 || (f == 0.5 && e >= 0) || (f == 0 && e == 0.5)) r += 1;
    // r and p are exact, so the quotient is the double nearest to r / 10^n,
    // the value the n-decimal text reads back as.
    return std::copysign(r / p, x);
}

const QString& FormatNumber(double value, int n, QString& out) {
    char buf[400];
    if (!std::isfinite(value)) {
        auto res = std::to_chars(buf, buf + sizeof buf, value);
        assignAscii(out, buf, res.ptr);
        if (out.startsWith(QLatin1Char('-')) && std::isnan(value)) out = QStringLiteral("nan");
        return out;
    }
    if (n < 0) n = 0;
    double v = value;
    int decimals = 0;
    if (value - std::trunc(value) != 0) {
        v = RoundTo(value, n);
        decimals = n;
    }
    // Whole values below 1e308 fit; more than ~330 decimals are never kept
    // by a double anyway.
    if (decimals > 330) decimals = 330;
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) {
        out.clear();
        return out;
    }
    const char* end = res.ptr;
    if (std::find(static_cast<const char*>(buf), end, '.') != end) {
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.') --end;
    }
    const char* begin = buf;
    if (end - buf == 2 && buf[0] == '-' && buf[1] == '0') ++begin; // "-0" is written "0"
    assignAscii(out, begin, end);
    return out;
}

QString FormatNumber(double value, int n) {
    QString out;
    FormatNumber(value, n, out);
    return out;
}

QString FormatCurrency(const COleCurrency& amount) {
    return FormatCurrency(amount, QLocale());
}

QString FormatCurrency(const COleCurrency& amount, const QLocale& locale) {
    if (!amount.IsValid()) return {};
    const std::int64_t raw = amount.Raw();
    if (raw == 0) return QStringLiteral("0.00");
    // Cents, half away from zero.
    std::int64_t cents = raw / 100;
    const std::int64_t rest = raw % 100;
    if (rest >= 50)
        ++cents;
    else if (rest <= -50)
        --cents;
    const bool negative = cents < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    const QString digits = QString::number(magnitude / 100);
    const std::uint64_t fraction = magnitude % 100;

    const QString group = locale.groupSeparator();
    QString text;
    text.reserve(digits.size() + digits.size() / 3 + 5);
    if (negative) text += QLatin1Char('-');
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += group;
        text += digits[i];
    }
    text += locale.decimalPoint();
    text += QLatin1Char(char('0' + fraction / 10));
    text += QLatin1Char(char('0' + fraction % 10));
    return text;
}

double CurrencyToDouble(const COleCurrency& amount) {
    if (!amount.IsValid()) return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(amount.Raw()) / static_cast<double>(COleCurrency::Scale);
}

COleCurrency& DoubleToCurrency(COleCurrency& out, double x) {
    if (x == 0) {
        out = COleCurrency();
        return out;
    }
    const double a = std::fabs(x);
    // Whole units must fit in the 64-bit count of ten-thousandths.
    if (!(a < 9.2e14)) {
        out = COleCurrency::Invalid();
        return out;
    }
    const double whole = std::trunc(a);
    const auto fraction = static_cast<std::int64_t>((a - whole + 0.00001) * 10000.0);
    const std::int64_t raw = static_cast<std::int64_t>(whole) * COleCurrency::Scale + fraction;
    out = COleCurrency::FromRaw(x < 0 ? -raw : raw);
    return out;
}

COleCurrency DoubleToCurrency(double x) {
    COleCurrency c;
    DoubleToCurrency(c, x);
    return c;
}

COleCurrency& ScaleCurrency(COleCurrency& out, double factor, const COleCurrency& amount) {
    if (factor == 1 || !amount.IsValid()) {
        out = amount;
        return out;
    }
    return DoubleToCurrency(out, CurrencyToDouble(amount) * factor);
}

double ConvertLireEuro(double value, bool toLire) {
    return RoundTo(toLire ? value * LirePerEuro : value / LirePerEuro, 2);
}

COleCurrency ConvertCurrency(const COleCurrency& amount, bool toLire) {
    if (!amount.IsValid()) return amount;
    return DoubleToCurrency(ConvertLireEuro(CurrencyToDouble(amount), toLire));
}

QString FormatoUnNumero(const QString& formato, double valore) {
    // The text must hold one conversion of a real and nothing else that
    // printf would read; any other text gets the value after a blank.
    int conversioni = 0;
    bool valido = true;
    for (int i = 0; i < formato.size() && valido; ++i) {
        if (formato.at(i) != QLatin1Char('%')) continue;
        if (i + 1 < formato.size() && formato.at(i + 1) == QLatin1Char('%')) {
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < formato.size() && QStringLiteral("-+ #0").contains(formato.at(j)))
            ++j;
        while (j < formato.size() && formato.at(j).isDigit())
            ++j;
        if (j < formato.size() && formato.at(j) == QLatin1Char('.')) {
            ++j;
            while (j < formato.size() && formato.at(j).isDigit())
                ++j;
        }
        valido = j < formato.size() && QStringLiteral("feEgG").contains(formato.at(j)) && j - i < 12;
        ++conversioni;
        i = j;
    }
    if (!valido || conversioni != 1)
        return formato + QStringLiteral(" ") + FormatNumber(std::isfinite(valore) ? valore : 0.0, 2);
    return QString::asprintf(formato.toUtf8().constData(), std::isfinite(valore) ? valore : 0.0);
}

} // namespace zan
