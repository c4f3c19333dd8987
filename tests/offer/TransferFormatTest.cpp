// The literals of the offer transfer file: what the writer puts down reads
// back as the same value, the older writer's forms still read, and anything
// that is not a literal is refused.
#include "offer/TransferFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zan;
using namespace zan::txp;

namespace {

// Checks the transfer literals in both directions: Letterale and its variants turn a typed value
// into text, LeggiValori splits a line into values, and ValorePerColonna fits one value to a
// column type. Parsing and fitting can fail separately, so a line may read well and its value
// still be refused by the column. This helper serves the cases where parsing has to succeed; on
// failure it records the parser's message but lets the test go on with whatever the vector holds.
// The later tests cover values that run over several lines, the UTF-16 bytes and the lookups of
// tables, columns and names.
std::vector<Valore> valori(const QString& riga) {
    std::vector<Valore> v;
    QString errore;
    EXPECT_TRUE(LeggiValori(riga, v, &errore)) << riga.toStdString() << ": " << errore.toStdString();
    return v;
}

} // namespace

TEST(TransferFormatTest, WrittenLiterals) {
    struct Caso {
        TipoColonna tipo;
        QVariant valore;
        // Asks for the opposite sign: 57 is written as "-57".
        bool negato;
        const char* atteso;
    };
    // Reals are written without an exponent, which the reader refuses, and Valuta with five
    // decimals. NaN has no literal and becomes NULL. The smallest qint64 has no positive
    // counterpart, since the maximum is one short of 9223372036854775808, so negating it leaves
    // the text as it is.
    const Caso casi[] = {
        {TipoColonna::Intero, QVariant(qint64(57)), false, "57"},
        {TipoColonna::Intero, QVariant(qint64(57)), true, "-57"},
        {TipoColonna::Intero, QVariant(), false, "NULL"},
        {TipoColonna::Intero, QVariant(std::numeric_limits<qint64>::min()), true, "-9223372036854775808"},
        {TipoColonna::Reale, QVariant(0.1), false, "0.1"},
        {TipoColonna::Reale, QVariant(0.1234567890123), false, "0.1234567890123"},
        {TipoColonna::Reale, QVariant(1e-7), false, "0.0000001"},
        {TipoColonna::Reale, QVariant(2.5e10), false, "25000000000"},
        {TipoColonna::Reale, QVariant(std::nan("")), false, "NULL"},
        {TipoColonna::Valuta, QVariant(12.5), false, "12.50000"},
        {TipoColonna::Valuta, QVariant(12.3456), false, "12.34560"},
        {TipoColonna::Valuta, QVariant(-0.0001), false, "-0.00010"},
        {TipoColonna::Valuta, QVariant(qint64(3)), false, "3.00000"},
        {TipoColonna::Data, QVariant(QStringLiteral("2019-12-31")), false, "#12-31-2019#"},
        {TipoColonna::Data, QVariant(QStringLiteral("2019-12-31 00:00:00")), false, "#12-31-2019#"},
        // A time of day would not survive a date literal: kept as a text.
        {TipoColonna::Data, QVariant(QStringLiteral("2019-12-31 10:30:00")), false, "'2019-12-31 10:30:00'"},
        {TipoColonna::Testo, QVariant(QStringLiteral("L'unità")), false, "'L''unità'"},
        {TipoColonna::Testo, QVariant(QString("")), false, "''"},
        {TipoColonna::Testo, QVariant(QStringLiteral("a,b\nc")), false, "'a,b\nc'"},
        // A number stored in a text column stays a number.
        {TipoColonna::Testo, QVariant(qint64(4)), false, "'4'"},
        {TipoColonna::Intero, QVariant(QStringLiteral("x")), false, "'x'"},
    };
    // The expected texts hold an accented letter, so they are decoded as UTF-8 before comparing.
    for (const auto& c : casi)
        EXPECT_EQ(Letterale(c.tipo, c.valore, c.negato), QString::fromUtf8(c.atteso)) << c.atteso;
}

TEST(TransferFormatTest, ValuesReadBackAsWritten) {
    // The extremes matter because the digits are written out in full: 5e-324 is the smallest
    // positive double, and 1.0 / 3.0 has no short decimal form.
    const double reali[] = {0.1, 0.1234567890123, 1e-7, 2.5e10, -3.75, 1.0 / 3.0, 6.02214076e23, 5e-324};
    for (double d : reali) {
        const auto v = valori(LetteraleReale(d));
        ASSERT_EQ(v.size(), 1u);
        const auto back = ValorePerColonna(v[0], TipoColonna::Reale);
        ASSERT_TRUE(back);
        // Exact equality: the text has to carry enough digits, up to 17 significant ones, to give
        // the same double again.
        EXPECT_EQ(back->toDouble(), d);
    }
    // The text of two quotes is the hardest one: both are doubled and two more enclose them, six
    // in a row.
    const QString testi[] = {QStringLiteral("L'unità, sala 2"), QStringLiteral("riga 1\n\nriga 3'"),
                             QStringLiteral("''"), QString("")};
    for (const auto& t : testi) {
        // The trailing 7 shows that the parser found the real closing quote; stopping early or
        // running on would spoil the second value.
        const auto v = valori(LetteraleTesto(t) + QStringLiteral(",7"));
        ASSERT_EQ(v.size(), 2u);
        EXPECT_EQ(ValorePerColonna(v[0], TipoColonna::Testo)->toString(), t);
        EXPECT_EQ(ValorePerColonna(v[1], TipoColonna::Intero)->toLongLong(), 7);
    }
    // 0.0 suits an integer column because its fraction is zero, while 1.5 is refused further down.
    const auto v = valori(QStringLiteral("12.34560,NULL,#12-31-2019#,#12-31-88#,0.0"));
    ASSERT_EQ(v.size(), 5u);
    EXPECT_DOUBLE_EQ(ValorePerColonna(v[0], TipoColonna::Valuta)->toDouble(), 12.3456);
    // A NULL is a result that holds a null value; an empty result would mean that the column
    // refused the literal.
    EXPECT_TRUE(ValorePerColonna(v[1], TipoColonna::Data)->isNull());
    EXPECT_EQ(ValorePerColonna(v[2], TipoColonna::Data)->toString(), QStringLiteral("2019-12-31"));
    EXPECT_TRUE(ValorePerColonna(v[3], TipoColonna::Data)->isNull()); // the older writer's NULL date
    EXPECT_EQ(ValorePerColonna(v[4], TipoColonna::Intero)->toLongLong(), 0);
    // A date with a time of day travels as its ISO text and comes back whole.
    const QString conOra = QStringLiteral("2019-12-31 10:30:00");
    const auto t = valori(Letterale(TipoColonna::Data, QVariant(conOra)));
    EXPECT_EQ(ValorePerColonna(t[0], TipoColonna::Data)->toString(), conOra);
}

TEST(TransferFormatTest, NotLiteralsAreRefused) {
    // An empty line is refused rather than read as no values, and so is an empty place between
    // commas. Dates need a real day and two digits for month and day. After a closing quote only a
    // comma or the end may follow, hence 'a'b' fails at the b.
    const char* cattivi[] = {
        "1,",
        "1;DROP TABLE x",
        "'open",
        "'a'b'",
        "#13-01-2019#",
        "#02-30-2019#",
        "#1-1-19#",
        "1e5",
        ".5",
        "--1",
        "abc",
        "1,(SELECT 1)",
        "'a' 'b'",
        "#12-31-2019",
        "NULLX",
        "0x10",
        "",
        "1,,2",
    };
    for (const char* c : cattivi) {
        std::vector<Valore> v;
        EXPECT_FALSE(LeggiValori(QString::fromUtf8(c), v)) << c;
    }
    // A literal that does not suit its column.
    const struct {
        // These lines parse, so the refusal has to come from ValorePerColonna. Twenty nines exceed
        // the qint64 maximum of about 9.2e18, and a quoted date has to be in ISO order with a
        // possible hour.
        const char* riga;
        TipoColonna tipo;
    } fuori[] = {
        {"'x'", TipoColonna::Intero},
        {"1.5", TipoColonna::Intero},
        {"1", TipoColonna::Testo},
        {"#12-31-2019#", TipoColonna::Reale},
        {"'31-12-2019'", TipoColonna::Data},
        {"'2019-12-31 25:00:00'", TipoColonna::Data},
        {"99999999999999999999", TipoColonna::Intero},
        {"99999999999999999999", TipoColonna::Valuta},
    };
    for (const auto& f : fuori) {
        const auto v = valori(QString::fromUtf8(f.riga));
        ASSERT_EQ(v.size(), 1u);
        EXPECT_FALSE(ValorePerColonna(v[0], f.tipo)) << f.riga;
    }
}

TEST(TransferFormatTest, ValuesAndMemosOverSeveralLines) {
    // One reader walks through the whole text, so the calls below depend on their order. The first
    // value line spans three lines of text because its quote is still open at the line ends.
    LettoreRighe r(QStringLiteral("1,'a\n\nb',2\n'memo ''x''\nend'''\n'raw it's\nend'\n[TAG = 3]\n"));
    QString t;
    ASSERT_TRUE(r.LeggiValoriRiga(t));
    // The line comes back with its quotes; taking the literals apart is left to LeggiValori.
    EXPECT_EQ(t, QStringLiteral("1,'a\n\nb',2"));
    EXPECT_EQ(r.LeggiMemo(), std::optional<QString>(QStringLiteral("memo 'x'\nend'")));
    // The older writer's memo: raw text up to the first line ending with a quote.
    EXPECT_EQ(r.LeggiMemo(), std::optional<QString>(QStringLiteral("raw it's\nend")));
    EXPECT_FALSE(r.LeggiMemo()); // a tag is no memo, and nothing is taken
    // Guarda shows the line that the refused memo left in place.
    const auto tag = LeggiTag(r.Guarda());
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->chiave, QStringLiteral("TAG"));
    EXPECT_EQ(tag->valore, QStringLiteral("3"));
    EXPECT_EQ(LeggiTag(QStringLiteral("[MEMO=GLOSSARIO]"))->valore, QStringLiteral("GLOSSARIO"));
    // A leading quote makes it text, even with a tag inside.
    EXPECT_FALSE(LeggiTag(QStringLiteral("'[A = 1]'")));
    // The value runs to the last bracket, so inner brackets stay part of it.
    EXPECT_EQ(LeggiTag(QStringLiteral("[USER = Anna [R&D]]"))->valore, QStringLiteral("Anna [R&D]"));

    // Input that ends inside a quote is a failure, not a shorter value.
    LettoreRighe troncato(QStringLiteral("1,'never closed\n2\n"));
    EXPECT_FALSE(troncato.LeggiValoriRiga(t));
}

TEST(TransferFormatTest, Utf16WithoutByteOrderMark) {
    const QString t = QStringLiteral("[ID = 72]\nL'unità €\n");
    const QByteArray b = CodificaUtf16(t);
    // Two bytes per QChar leave no room for a byte order mark.
    EXPECT_EQ(b.size(), t.size() * 2);
    // Little-endian order, low byte first. The explicit length is needed because the literal
    // contains NUL bytes.
    EXPECT_EQ(b.left(4), QByteArray("[\0I\0", 4));
    EXPECT_EQ(DecodificaUtf16(b), std::optional<QString>(t));
    EXPECT_FALSE(DecodificaUtf16(b.left(3))); // odd length
    // The bytes 00 D8 form the unit D800, a high surrogate that needs a low one after it. The
    // literal is split because the hex escape would otherwise take the letter a as a further
    // digit.
    EXPECT_FALSE(DecodificaUtf16(QByteArray("\x00\xd8"
                                            "a\0",
                                            4)));            // lone surrogate
    EXPECT_FALSE(DecodificaUtf16(QByteArray("[\0\0\0", 4))); // NUL
}

TEST(TransferFormatTest, TablesAndNames) {
    EXPECT_EQ(kTabelleFiglie.front().nome, std::string_view("OFFERTE_RIGHE"));
    // The lookup ignores case. The assertion stops the test before the result is dereferenced.
    ASSERT_TRUE(TrovaTabellaFiglia(QStringLiteral("offerte glossario")));
    EXPECT_EQ(TrovaTabellaFiglia(QStringLiteral("OFFERTE GLOSSARIO"))->colonnaRiga,
              std::string_view("IDSEZOFFERTA"));
    EXPECT_EQ(TrovaTabellaFiglia(QStringLiteral("EXTRA_PREZZI"))->posizioneChiave, 0);
    EXPECT_FALSE(TrovaTabellaFiglia(QStringLiteral("OFFERTE")));
    EXPECT_FALSE(TrovaTabellaFiglia(QStringLiteral("OFFERTA_PANNELLI")));
    EXPECT_TRUE(IsColonnaLegame(QStringLiteral("IDSEZOFFERTA")));
    EXPECT_TRUE(IsColonnaLegame(QStringLiteral("idOffer")));
    // It shares its beginning with IDSEZOFFERTA, but a common prefix is not enough.
    EXPECT_FALSE(IsColonnaLegame(QStringLiteral("IDSEZIONE")));
    EXPECT_TRUE(IsNomeSemplice(u"ORIGINE_FILE2"));
    EXPECT_FALSE(IsNomeSemplice(u"A B"));
    EXPECT_FALSE(IsNomeSemplice(u"A]"));
    EXPECT_FALSE(IsNomeSemplice(u""));
    // The declaration counts as a whole: "date text" is a date although it contains "text". An
    // unknown declaration gives no type instead of a default one.
    EXPECT_EQ(TipoDaDichiarazione(QStringLiteral("date text")), TipoColonna::Data);
    EXPECT_EQ(TipoDaDichiarazione(QStringLiteral("MEMO TEXT")), TipoColonna::Memo);
    EXPECT_FALSE(TipoDaDichiarazione(QStringLiteral("BLOB")));
}
