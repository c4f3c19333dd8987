/*
 * Turns stored column values into the literals of a values line and back, and cuts the decoded
 * file into lines. On the way out, Letterale picks the literal from the column's TipoColonna and
 * CodificaUtf16 makes the bytes. On the way in, DecodificaUtf16 gives the text, LettoreRighe
 * gathers the physical lines of one row or memo, LeggiValori splits a row into Valore items and
 * ValorePerColonna fits one to its column. A row must be gathered whole before it is split, since
 * a text may hold line feeds. The one state kept between calls is LettoreRighe's position in its
 * lines.
 */
#include "offer/TransferFormat.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <limits>

namespace zan::txp {

// The column name decides which column is the unit link where a table has no description: in
// EXTRA_PREZZI that is IDOFFERTA. The size is fixed here and in the header's declaration, so a new
// row needs both changed.
const std::array<TabellaFiglia, 21> kTabelleFiglie = {{
    {"OFFERTE_RIGHE", "IDOFFERRIGHE", 1},
    {"OFFERTA_SEZIONI", "IDOFFERRIGHE", 1},
    {"EXTRA_GIUNZIONI", "idofferrighe", 2},
    {"EXTRA_ISPEZIONI", "IDOFFERRIGHE", 2},
    {"EXTRA_PREZZI", "IDOFFERTA", 0},
    {"OFFERTE GLOSSARIO", "IDSEZOFFERTA", 1},
    {"SEZIONE_ACCESSORI", "IDOFFERRIGHE", 1},
    {"SEZIONE_BATTELETTRICA", "IDOFFER", 1},
    {"SEZIONE_BATTERIE", "IDOFFER", 1},
    {"SEZIONE_BATTERIECOND", "IDOFFER", 1},
    {"SEZIONE_BATTERIEEVAP", "IDOFFER", 1},
    {"SEZIONE_CAMEREMISCELA", "IDOFFERRIGHE", 1},
    {"SEZIONE_MULTIZONA", "IDOFFERRIGHE", 1},
    {"SEZIONE_RECUP_ROTATIVO", "IDOFFER", 1},
    {"SEZIONE_RECUP_STATICO", "IDOFFERRIGHE", 1},
    {"SEZIONE_UMIDVAPORE", "IDOFFER", 1},
    {"SEZIONE_VENTILATORI", "IDOFFERRIGHE", 1},
    {"SEZIONE_BATTERIERECUPERO", "IDOFFER", 1},
    {"SEZIONE_PLENUM", "IDOFFERRIGHE", 1},
    {"OFFERTE_REGOLAZIONE", "IDOFFERRIGHE", 1},
    {"SEZIONE_RECRIGENERATIVO", "IDOFFER", 1},
}};

// The pointer goes into the static table: it stays valid for the whole run and is not the caller's
// to free.
const TabellaFiglia* TrovaTabellaFiglia(const QString& nome) {
    for (const auto& t : kTabelleFiglie)
        if (nome.compare(QLatin1String(t.nome), Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// simplified() trims the ends and joins inner runs of blanks, so "date  text" is taken as DATE
// TEXT. The whole declaration must match: VARCHAR(20) gives nothing.
std::optional<TipoColonna> TipoDaDichiarazione(const QString& dichiarato) {
    const QString d = dichiarato.simplified().toUpper();
    if (d == QLatin1String("INTEGER")) return TipoColonna::Intero;
    if (d == QLatin1String("REAL")) return TipoColonna::Reale;
    if (d == QLatin1String("CURRENCY")) return TipoColonna::Valuta;
    if (d == QLatin1String("DATE TEXT")) return TipoColonna::Data;
    if (d == QLatin1String("MEMO TEXT")) return TipoColonna::Memo;
    if (d == QLatin1String("TEXT")) return TipoColonna::Testo;
    return std::nullopt;
}

bool IsColonnaLegame(const QString& colonna) {
    for (const char* n : {"IDSezOfferta", "IDOFFER", "IDOFFERRIGHE", "IDOFFERTA"})
        if (colonna.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Compares code units with ASCII ranges instead of asking Qt for letters, so an accented letter is
// refused. A space is refused too, so OFFERTE GLOSSARIO from the list above does not pass.
bool IsNomeSemplice(QStringView nome) {
    if (nome.isEmpty()) return false;
    for (QChar c : nome) {
        const char16_t u = c.unicode();
        const bool ok =
            (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
        if (!ok) return false;
    }
    return true;
}

// ---- Writing -----------------------------------------------------------------------

QString LetteraleNull() {
    return QStringLiteral("NULL");
}

QString LetteraleIntero(qint64 valore) {
    return QString::number(valore);
}

// The 'f' format matters because IsNumeroLetterale takes no exponent: 1e-7 must go out as
// 0.0000001.
QString LetteraleReale(double valore) {
    if (!std::isfinite(valore)) return LetteraleNull();
    // Fixed notation with the fewest digits that read back exactly.
    return QString::number(valore, 'f', QLocale::FloatingPointShortest);
}

QString LetteraleValuta(qint64 decimillesimi) {
    // Written from the whole number, so no digit depends on a double.
    const bool negativo = decimillesimi < 0;
    // Negated as unsigned, because the smallest qint64 has no positive counterpart and a signed
    // negation would overflow.
    const quint64 assoluto = negativo ? quint64(0) - quint64(decimillesimi) : quint64(decimillesimi);
    // Padded on the left, or the zero of 12.05 would be lost: 120500 gives 12 and 500, the 500
    // becomes 0500, and the fixed fifth digit makes it 12.05000.
    const QString frazione = QString::number(assoluto % 10000).rightJustified(4, QLatin1Char('0'));
    return (negativo ? QStringLiteral("-") : QString()) + QString::number(assoluto / 10000) +
           QLatin1Char('.') + frazione + QLatin1Char('0');
}

// The date must be valid: an invalid one would give ##, which LeggiData refuses. The four-digit
// year keeps the real last day of 1988, #12-31-1988#, apart from the older NULL mark #12-31-88#.
QString LetteraleData(const QDate& data) {
    return QLatin1Char('#') + data.toString(QStringLiteral("MM-dd-yyyy")) + QLatin1Char('#');
}

// Commas and line feeds can stay as they are because the quotes enclose them. Doubling the inner
// quotes keeps their count even, which QuotaAperta relies on.
QString LetteraleTesto(const QString& testo) {
    QString t = testo;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

namespace {

// A Bool counts as a whole number, so true is written as 1.
bool IsNumeroIntero(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool IsNumero(const QVariant& v) {
    return IsNumeroIntero(v) || v.typeId() == QMetaType::Double;
}

// A stored value by what it holds, for a value that does not fit its column.
QString LetteraleGrezzo(const QVariant& v) {
    if (IsNumeroIntero(v)) return LetteraleIntero(v.toLongLong());
    if (v.typeId() == QMetaType::Double) return LetteraleReale(v.toDouble());
    return LetteraleTesto(v.toString());
}

} // namespace

// Each case either returns a literal or breaks out to LetteraleGrezzo, so a break means that the
// value does not fit the kind. The sign is left alone on that path, even with negato set.
QString Letterale(TipoColonna tipo, const QVariant& valore, bool negato) {
    if (valore.isNull() || !valore.isValid()) return LetteraleNull();
    switch (tipo) {
    case TipoColonna::Intero:
        if (!IsNumeroIntero(valore)) break;
        // The smallest whole number has no negation: it goes as it is (a
        // link key that low names no row, and the reader refuses it).
        if (negato && valore.toLongLong() != std::numeric_limits<qint64>::min())
            return LetteraleIntero(-valore.toLongLong());
        return LetteraleIntero(valore.toLongLong());
    case TipoColonna::Reale:
        if (!IsNumero(valore)) break;
        return LetteraleReale(negato ? -valore.toDouble() : valore.toDouble());
    case TipoColonna::Valuta: {
        if (!IsNumero(valore)) break;
        const double d = valore.toDouble() * 10000.0;
        // The bound lies just under the qint64 limit of about 9.223e18, so neither llround nor the
        // whole-number product on the next line can overflow.
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18) break;
        // A whole amount is multiplied as an integer, which keeps digits a double would round
        // away. A real one is rounded half away from zero: 12.34567 becomes 123457 and is written
        // 12.34570.
        const qint64 v = IsNumeroIntero(valore) ? valore.toLongLong() * 10000 : qint64(std::llround(d));
        return LetteraleValuta(negato && v != std::numeric_limits<qint64>::min() ? -v : v);
    }
    case TipoColonna::Data: {
        const QString t = valore.toString();
        // The day comes from the first ten characters: 2019-12-31 00:00:00 becomes #12-31-2019#,
        // while 2019-12-31 14:30:00 goes out as a quoted text, which ValorePerColonna takes back
        // for a date column.
        const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        // A stored time of day would be lost in a date literal: such a value
        // goes as a text.
        if (!d.isValid() || (t.size() > 10 && t.mid(10).trimmed() != QLatin1String("00:00:00"))) break;
        // Only a stored text may become a date literal; a value of another type is written by what
        // it holds.
        if (valore.typeId() != QMetaType::QString) break;
        return LetteraleData(d);
    }
    case TipoColonna::Testo:
    case TipoColonna::Memo:
        if (valore.typeId() == QMetaType::QByteArray) break;
        return LetteraleTesto(valore.toString());
    }
    return LetteraleGrezzo(valore);
}

// ---- Reading -----------------------------------------------------------------------

namespace {

bool IsCifra(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// -?digits(.digits)?
bool IsNumeroLetterale(QStringView s) {
    // A full stop needs at least one digit on both sides, so "5." and ".5" are refused, as is a
    // leading plus sign.
    qsizetype i = 0;
    if (i < s.size() && s[i] == QLatin1Char('-')) ++i;
    const qsizetype inizio = i;
    while (i < s.size() && IsCifra(s[i]))
        ++i;
    if (i == inizio) return false;
    if (i == s.size()) return true;
    if (s[i] != QLatin1Char('.')) return false;
    const qsizetype frazione = ++i;
    while (i < s.size() && IsCifra(s[i]))
        ++i;
    return i > frazione && i == s.size();
}

// "#m-d-Y#" with a valid date; "#12-31-88#" is the older writer's NULL.
bool LeggiData(QStringView dentro, Valore& v) {
    // Must come before the split, because the two-digit year would be refused below.
    if (dentro == u"12-31-88") {
        v.tipo = Valore::Tipo::Null;
        return true;
    }
    const auto parti = dentro.split(QLatin1Char('-'));
    if (parti.size() != 3) return false;
    int n[3];
    for (int k = 0; k < 3; ++k) {
        const QStringView p = parti[k];
        // Month and day may have one or two digits, so 2-5-2020 is 5 February 2020. The digits are
        // checked before toInt, which would also accept a plus sign.
        if (p.isEmpty() || p.size() > (k == 2 ? 4 : 2)) return false;
        for (QChar c : p)
            if (!IsCifra(c)) return false;
        n[k] = p.toInt();
    }
    if (parti[2].size() != 4) return false;
    const QDate d(n[2], n[0], n[1]);
    if (!d.isValid()) return false;
    v.tipo = Valore::Tipo::Data;
    v.data = d;
    return true;
}

// Reads one literal at i; on success i stands after it.
bool LeggiLetterale(QStringView s, qsizetype& i, Valore& v, QString* errore) {
    auto fallisci = [&](const QString& perche) {
        if (errore) *errore = perche;
        return false;
    };
    // Cleared first, so nothing of an earlier literal stays in v. The index i moves only once a
    // literal has been read, so after a failure it still marks where that literal began.
    v = Valore{};
    if (i >= s.size()) return fallisci(QStringLiteral("missing value"));
    const QChar c = s[i];
    if (c == QLatin1Char('\'')) {
        QString t;
        // In 'L''unità' the quote followed by another adds one quote and both are passed; the
        // quote followed by anything else ends the text. Commas and line feeds inside are plain
        // characters here.
        for (qsizetype k = i + 1; k < s.size(); ++k) {
            if (s[k] != QLatin1Char('\'')) {
                t += s[k];
                continue;
            }
            if (k + 1 < s.size() && s[k + 1] == QLatin1Char('\'')) {
                t += QLatin1Char('\'');
                ++k;
                continue;
            }
            v.tipo = Valore::Tipo::Testo;
            v.testo = t;
            i = k + 1;
            return true;
        }
        return fallisci(QStringLiteral("unterminated text"));
    }
    if (c == QLatin1Char('#')) {
        const qsizetype fine = s.indexOf(QLatin1Char('#'), i + 1);
        if (fine < 0) return fallisci(QStringLiteral("unterminated date"));
        if (!LeggiData(s.mid(i + 1, fine - i - 1), v))
            return fallisci(QStringLiteral("bad date %1").arg(s.mid(i, fine - i + 1)));
        i = fine + 1;
        return true;
    }
    // A bare word runs to the next comma and the blanks around it are dropped. NULL must be in
    // capitals.
    qsizetype fine = i;
    while (fine < s.size() && s[fine] != QLatin1Char(','))
        ++fine;
    const QStringView parola = s.mid(i, fine - i).trimmed();
    if (parola == u"NULL") {
        v.tipo = Valore::Tipo::Null;
    } else if (IsNumeroLetterale(parola)) {
        v.tipo = Valore::Tipo::Numero;
        v.testo = parola.toString();
    } else {
        return fallisci(QStringLiteral("bad literal %1").arg(parola.left(40)));
    }
    i = fine;
    return true;
}

void SaltaSpazi(QStringView s, qsizetype& i) {
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
}

} // namespace

// A comma promises another value, so "1," fails with a missing value, and so does an empty text.
// After a failure valori holds the literals read before it.
bool LeggiValori(QStringView testo, std::vector<Valore>& valori, QString* errore) {
    valori.clear();
    qsizetype i = 0;
    for (;;) {
        SaltaSpazi(testo, i);
        Valore v;
        if (!LeggiLetterale(testo, i, v, errore)) return false;
        valori.push_back(std::move(v));
        SaltaSpazi(testo, i);
        if (i == testo.size()) return true;
        if (testo[i] != QLatin1Char(',')) {
            if (errore) *errore = QStringLiteral("text after a value");
            return false;
        }
        ++i;
    }
}

std::optional<QString> LeggiTestoSolo(QStringView testo) {
    qsizetype i = 0;
    Valore v;
    // LeggiLetterale would also take a number, a date or NULL, so the opening quote is tested
    // first. The end test then refuses anything behind the closing quote, as in 'a' b.
    if (testo.isEmpty() || testo[0] != QLatin1Char('\'')) return std::nullopt;
    if (!LeggiLetterale(testo, i, v, nullptr) || i != testo.size()) return std::nullopt;
    return v.testo;
}

bool QuotaAperta(QStringView testo) {
    // Only the parity of the quotes counts: 'L''unità has three and is open, 'L''unità' has four
    // and is closed.
    bool aperta = false;
    for (QChar c : testo)
        if (c == QLatin1Char('\'')) aperta = !aperta; // a doubled quote closes and reopens
    return aperta;
}

// The sign of a number is kept as written, so a link key that was written negated comes back
// negated.
std::optional<QVariant> ValorePerColonna(const Valore& valore, TipoColonna tipo, QString* errore) {
    auto fallisci = [&](const QString& perche) -> std::optional<QVariant> {
        if (errore) *errore = perche;
        return std::nullopt;
    };
    // NULL suits any kind. Callers must tell this null QVariant from the empty optional, which
    // means a refusal.
    if (valore.tipo == Valore::Tipo::Null) return QVariant();
    switch (tipo) {
    case TipoColonna::Intero: {
        if (valore.tipo != Valore::Tipo::Numero) return fallisci(QStringLiteral("not a number"));
        bool ok = false;
        const qint64 n = valore.testo.toLongLong(&ok);
        if (ok) return QVariant(n);
        // The older writer writes a NULL real as 0.0; a whole value with a
        // zero fraction is taken, any other fraction is refused.
        const qsizetype punto = valore.testo.indexOf(QLatin1Char('.'));
        // 12.0 gives 12 and 12.5 is refused. The whole part is read as an integer, so a long key
        // is not rounded by a double.
        if (punto > 0) {
            bool zeri = true;
            for (qsizetype k = punto + 1; k < valore.testo.size(); ++k)
                zeri = zeri && valore.testo[k] == QLatin1Char('0');
            const qint64 m = valore.testo.left(punto).toLongLong(&ok);
            if (zeri && ok) return QVariant(m);
        }
        return fallisci(QStringLiteral("not a whole number: %1").arg(valore.testo.left(40)));
    }
    case TipoColonna::Reale: {
        if (valore.tipo != Valore::Tipo::Numero) return fallisci(QStringLiteral("not a number"));
        bool ok = false;
        const double d = QLocale::c().toDouble(valore.testo, &ok);
        if (!ok || !std::isfinite(d)) return fallisci(QStringLiteral("number out of range"));
        return QVariant(d);
    }
    case TipoColonna::Valuta: {
        if (valore.tipo != Valore::Tipo::Numero) return fallisci(QStringLiteral("not a number"));
        // Rounded to ten-thousandths from the digits, not through a double.
        const QString& t = valore.testo;
        // The sign is set aside because the whole part of -0.5 reads as 0 and would lose it.
        const bool negativo = t.startsWith(QLatin1Char('-'));
        const qsizetype punto = t.indexOf(QLatin1Char('.'));
        const QString intera = t.mid(negativo ? 1 : 0, (punto < 0 ? t.size() : punto) - (negativo ? 1 : 0));
        QString frazione = punto < 0 ? QString() : t.mid(punto + 1);
        bool ok = false;
        const qint64 unita = intera.toLongLong(&ok);
        // The limit leaves room for the four decimals and the rounding carry once unita is
        // multiplied by 10000.
        if (!ok || unita > std::numeric_limits<qint64>::max() / 10000 - 1)
            return fallisci(QStringLiteral("currency out of range"));
        // The fifth decimal alone decides the rounding, away from zero: 12.34567 gives 123456 plus
        // 1, so 12.3457, and 12.99995 carries over to 13. The padding on the right makes the 5 of
        // 0.5 count as 5000.
        const bool arrotonda = frazione.size() > 4 && frazione[4].unicode() >= '5';
        frazione = frazione.left(4).leftJustified(4, QLatin1Char('0'));
        qint64 v = unita * 10000 + frazione.toLongLong() + (arrotonda ? 1 : 0);
        if (negativo) v = -v;
        return QVariant(double(v) / 10000.0);
    }
    case TipoColonna::Data:
        // A stored date with a time of day is written as its ISO text, and an
        // empty one (a date the program could not read is saved so) as ''.
        if (valore.tipo == Valore::Tipo::Testo &&
            (valore.testo.isEmpty() ||
             QDateTime::fromString(valore.testo, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid() ||
             QDate::fromString(valore.testo, QStringLiteral("yyyy-MM-dd")).isValid()))
            return QVariant(valore.testo);
        if (valore.tipo != Valore::Tipo::Data) return fallisci(QStringLiteral("not a date"));
        return QVariant(valore.data.toString(Qt::ISODate));
    case TipoColonna::Testo:
    case TipoColonna::Memo:
        if (valore.tipo != Valore::Tipo::Testo) return fallisci(QStringLiteral("not a text"));
        return QVariant(valore.testo);
    }
    return fallisci(QStringLiteral("unknown column kind"));
}

// ---- Lines -------------------------------------------------------------------------

LettoreRighe::LettoreRighe(const QString& testo) {
    righe_ = testo.split(QLatin1Char('\n'));
    // The line feed after the last line leaves an empty piece behind it.
    if (!righe_.isEmpty() && righe_.back().isEmpty()) righe_.removeLast();
}

QString LettoreRighe::Guarda() const {
    return Fine() ? QString() : righe_[prossima_];
}

bool LettoreRighe::Leggi(QString& riga) {
    if (Fine()) return false;
    riga = righe_[prossima_++];
    return true;
}

// When the file ends inside a quote, the lines read up to there stay taken; there is no step back
// as in LeggiMemo.
bool LettoreRighe::LeggiValoriRiga(QString& testo) {
    if (!Leggi(testo)) return false;
    while (QuotaAperta(testo)) {
        QString altra;
        if (!Leggi(altra)) return false;
        // The split removed this line feed although it belongs to the text, so it is put back.
        testo += QLatin1Char('\n') + altra;
    }
    return true;
}

std::optional<QString> LettoreRighe::LeggiMemo() {
    if (Fine() || !righe_[prossima_].startsWith(QLatin1Char('\''))) return std::nullopt;
    // One text literal, its quotes doubled.
    QString testo = righe_[prossima_];
    // The search moves k and leaves prossima_ alone until a form has matched, so the raw form can
    // start again from the same line and a failure takes nothing.
    qsizetype k = prossima_ + 1;
    while (QuotaAperta(testo) && k < righe_.size())
        testo += QLatin1Char('\n') + righe_[k++];
    if (!QuotaAperta(testo)) {
        if (auto t = LeggiTestoSolo(testo)) {
            prossima_ = k;
            return t;
        }
    }
    // The older writer's raw memo.
    testo = righe_[prossima_];
    k = prossima_ + 1;
    // The length test is for a line that is a single quote: it opens the memo and must not count
    // as its end too.
    while ((testo.size() < 2 || !testo.endsWith(QLatin1Char('\''))) && k < righe_.size())
        testo += QLatin1Char('\n') + righe_[k++];
    if (testo.size() < 2 || !testo.endsWith(QLatin1Char('\''))) return std::nullopt;
    prossima_ = k;
    return testo.mid(1, testo.size() - 2);
}

std::optional<Tag> LeggiTag(const QString& riga) {
    if (!riga.startsWith(QLatin1Char('[')) || !riga.endsWith(QLatin1Char(']'))) return std::nullopt;
    // The first equals sign divides key from value, so the value may hold more of them: [MEMO=A=B]
    // gives MEMO and A=B.
    const qsizetype uguale = riga.indexOf(QLatin1Char('='));
    if (uguale < 0) return std::nullopt;
    // The value runs to the closing bracket at the end of the line, so a
    // user name with a "]" in it comes back whole.
    const qsizetype chiusa = riga.size() - 1;
    Tag t;
    t.chiave = riga.mid(1, uguale - 1).trimmed();
    t.valore = riga.mid(uguale + 1, chiusa - uguale - 1).trimmed();
    return t;
}

std::optional<QString> DecodificaUtf16(const QByteArray& byte) {
    if (byte.size() % 2 != 0) return std::nullopt;
    QString t(byte.size() / 2, Qt::Uninitialized);
    for (qsizetype k = 0; k < t.size(); ++k) {
        // Low byte first: the bytes E0 00 are à. The uchar casts stop a negative char from filling
        // the upper bits.
        const char16_t u = char16_t(uchar(byte[2 * k])) | char16_t(uchar(byte[2 * k + 1]) << 8);
        t[k] = QChar(u);
    }
    for (qsizetype k = 0; k < t.size(); ++k) {
        const QChar c = t[k];
        if (c.isNull()) return std::nullopt;
        // A high surrogate needs its low one right behind it. The pair is stepped over together,
        // so a low one met by the loop itself has no partner.
        if (c.isHighSurrogate()) {
            if (k + 1 >= t.size() || !t[k + 1].isLowSurrogate()) return std::nullopt;
            ++k;
        } else if (c.isLowSurrogate()) {
            return std::nullopt;
        }
    }
    return t;
}

// Writes the code units as they stand; NUL characters and surrogate pairs are checked on the
// reading side.
QByteArray CodificaUtf16(const QString& testo) {
    QByteArray b;
    b.resize(testo.size() * 2);
    for (qsizetype k = 0; k < testo.size(); ++k) {
        const char16_t u = testo[k].unicode();
        b[2 * k] = char(u & 0xff);
        b[2 * k + 1] = char(u >> 8);
    }
    return b;
}

} // namespace zan::txp
