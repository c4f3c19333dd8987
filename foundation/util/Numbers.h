#pragma once
// Rounding and the number and money texts shown in reports and grids, and
// the conversions between doubles and currency amounts.
//
// Every text here that a program reads back (FormatNumber) is written with
// "." and no grouping whatever the process or Qt locale is; only
// FormatCurrency, which a person reads, follows QLocale().
#include "foundation/util/Currency.h"

#include <QLocale>
#include <QString>

#include <cmath>

namespace zan {

// x, or 0 where x is NaN or infinite: a figure that reaches a text, a grid or
// a price is always a number.
inline double FinitoOZero(double x) {
    return std::isfinite(x) ? x : 0.0;
}

// Rounds x to n decimals (n < 0 counts as 0). The result is the double
// nearest to the n-decimal number nearest to the exact binary value of x, so
// it is what FormatNumber prints. An exact half in the first dropped place
// (12.5, 0.125, -2.5) rounds away from zero; a value that only looks like a
// half in decimal lies on one side of it (1.005 is stored as 1.00499999...
// and gives 1.0). The sign is kept (-0.004 gives -0.0). NaN and infinities
// come back unchanged.
double RoundTo(double x, int n);

// x with at most n decimals, rounded as RoundTo does, trailing zeros and a
// trailing "." removed; a whole value has no decimals ("4"). A result that
// rounds to zero is "0", never "-0". Non-finite values give "nan", "inf",
// "-inf". The text is also returned.
const QString& FormatNumber(double value, int n, QString& out);
QString FormatNumber(double value, int n);

// A text with one conversion of a real ("... %.2f ...") filled with the
// value; a text with none, several or another conversion gets the value
// after a blank (FormatNumber, 2 decimals), so that a text from the table
// never reads arguments printf does not have. A non-finite value counts 0.
QString FormatoUnNumero(const QString& formato, double valore);

// The amount for display: 2 decimals (rounded half away from zero),
// integer digits in groups of three, QLocale()'s decimal and group
// separators, a leading "-" for negative amounts, no currency symbol.
// A zero amount is "0.00" in every locale. Non-valid amounts give an empty
// text.
QString FormatCurrency(const COleCurrency& amount);
// The same with the separators of a given locale (a printed document's
// language, which need not be the user's).
QString FormatCurrency(const COleCurrency& amount, const QLocale& locale);

// The exact amount as a double; NaN for an amount that is not valid.
double CurrencyToDouble(const COleCurrency& amount);

// x as an amount: whole units and the fraction truncated to ten-thousandths
// after adding 0.00001 (so 2.35 gives 2.3500 and not 2.3499). Negative
// values are converted as their magnitude and negated (-1.5 gives -1.5000).
// NaN, infinities and magnitudes beyond the 64-bit range give an invalid
// amount. Returns out.
COleCurrency& DoubleToCurrency(COleCurrency& out, double x);
COleCurrency DoubleToCurrency(double x);

// amount * factor through doubles (DoubleToCurrency's truncation); factor 1
// copies the amount unchanged, a non-valid amount is copied as it is.
COleCurrency& ScaleCurrency(COleCurrency& out, double factor, const COleCurrency& amount);

// Lire to euro (toLire false) or euro to lire, rounded to cents.
inline constexpr double LirePerEuro = 1936.27;
double ConvertLireEuro(double value, bool toLire);
COleCurrency ConvertCurrency(const COleCurrency& amount, bool toLire);

} // namespace zan
