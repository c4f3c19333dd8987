#include "foundation/util/Text.h"

#include <limits>

namespace zan {

bool ReplaceText(QString pattern, QString& target, const QString& replacement) {
    if (!pattern.isEmpty()) target.replace(pattern, replacement, Qt::CaseSensitive);
    return true;
}

QString ReadToken(const QString& text, int& position, const QString& separator, const QString& marker) {
    if (position < 0) position = 0;
    if (position >= text.size()) return {};
    const qsizetype sep = text.indexOf(separator, position);
    qsizetype start = position;
    if (!marker.isEmpty()) {
        const qsizetype m = text.indexOf(marker, position);
        start = m < 0 ? 0 : m + marker.size();
    }
    if (sep < 0) {
        position = int(text.size());
        return start == 0 ? text : text.mid(start);
    }
    // The position moves on by one character: separators are one character.
    position = int(sep + 1);
    return sep > start ? text.mid(start, sep - start) : QString();
}

QString CharToString(char16_t character) {
    return QString(QChar(character));
}

QString& EscapeSqlQuotes(QString& text) {
    text.replace(QLatin1Char('\''), QLatin1String("''"));
    return text;
}

QString BstrToSqlText(QString text) {
    if (text.isNull()) return QString(QLatin1String(""));
    return EscapeSqlQuotes(text);
}

int LeadingInt(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

void ParseDamperSizeText(const QString& text, int& nserr, double& h, double& b, QString& sizeText, int& tipoX,
                         int& tipoY) {
    b = 0;
    h = 0;
    if (text.isEmpty()) {
        nserr = 1;
        return;
    }
    // Either letter separates, whichever comes first: preferring a lower-case
    // "x" anywhere would read "2X800x600" as the height 2 and the width 600.
    auto findX = [&text](qsizetype from) {
        for (qsizetype k = from; k < text.size(); ++k)
            if (text[k] == u'x' || text[k] == u'X') return k;
        return qsizetype(-1);
    };
    qsizetype i = findX(0);
    nserr = i < 0 ? 0 : LeadingInt(QStringView(text).left(i));
    qsizetype j = findX(i + 1);
    if (j < 0) {
        // Two numbers (or one): no count in front.
        nserr = 1;
        j = i;
        i = -1;
    }
    const QString rest = text.mid(i + 1);
    const qsizetype heightLength = j - i - 1;
    h = heightLength > 0 ? LeadingInt(QStringView(rest).left(heightLength)) : 0;
    b = LeadingInt(QStringView(rest).mid(qMax<qsizetype>(j - i, 0)));
    sizeText = rest;
    tipoX = 7;
    tipoY = 8;
}

} // namespace zan
