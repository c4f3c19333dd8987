#include "foundation/controls/EditRules.h"

#include <cstdlib>
#include <locale.h>
#include <string>

namespace zan::controls {

bool EditHAccepts(int currentLength, bool isBackspace, int maxChars) {
    if (maxChars >= currentLength) return true;
    return isBackspace && maxChars >= currentLength - 1;
}

NumKey NumericKey(QChar ch, bool allowDecimal) {
    if (ch == u',') return NumKey::AsPoint;
    if ((ch >= u'0' && ch <= u'9') || ch == u'\b' || ch == u'-') return NumKey::Pass;
    if (ch == u'.') return allowDecimal ? NumKey::Pass : NumKey::Drop;
    return NumKey::Drop;
}

bool IsNumericEditText(const QString& text, bool allowDecimal) {
    for (QChar ch : text)
        if (ch == u'\b' || NumericKey(ch, allowDecimal) != NumKey::Pass) return false;
    return true;
}

std::optional<double> ReadEditNumber(const QString& text, bool allowDecimal) {
    int i = 0;
    const int n = static_cast<int>(text.size());
    if (i < n && text[i] == u'-') ++i;
    int intDigits = 0;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        ++i;
        ++intDigits;
    }
    int fracDigits = 0;
    if (allowDecimal && i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            ++i;
            ++fracDigits;
        }
    }
    if (i != n || intDigits + fracDigits == 0) return std::nullopt;
    // The checked text holds only ASCII digits, a minus and a point, which
    // QString reads the C way whatever the user's locale.
    bool ok = false;
    const double v = QStringView(text).toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

NumberResult CheckEditNumber(const QString& text, bool allowDecimal, double minimum, double maximum) {
    if (text.isEmpty()) return {NumberCheck::Empty, 0.0};
    const auto v = ReadEditNumber(text, allowDecimal);
    if (!v) return {NumberCheck::NotANumber, 0.0};
    if (*v < minimum || *v > maximum) return {NumberCheck::OutOfRange, 0.0};
    return {NumberCheck::Ok, *v};
}

double LeadingNumber(const QString& text) {
    // Only ASCII can take part in a number; anything else ends it.
    std::string ascii;
    ascii.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        if (ch.unicode() >= 0x80) break;
        ascii += static_cast<char>(ch.unicode());
    }
    // strtod follows LC_NUMERIC; read it the C way whatever the process says.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(ascii.c_str(), nullptr, cLocale);
}

} // namespace zan::controls
