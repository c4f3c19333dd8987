// pdfcompare: the comparison of lines and numbers case by case, the pixel
// comparison, and the staged program run as a child process on two priced
// tables made here, the second differing in one price (report against its
// golden file, exit codes, the marked page), on equal files and on files it
// must refuse.
#include "components/pdfcompare/Confronto.h"
#include "components/pdfcompare/FinestraRapporto.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace pdfcompare;

QString Programma() {
    return zantest::stage(QStringLiteral("PDFCOMPARE/pdfcompare"));
}

struct Riga {
    const char* voce;
    int quantita;
    const char* prezzo;
};

// A small priced table on pages of 120 x 80 mm; `pagine` copies of it.
void ScriviTabella(const QString& file, const QList<Riga>& righe, int pagine = 1) {
    QPdfWriter pdf(file);
    pdf.setPageSize(QPageSize(QSizeF(120, 80), QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(72);
    QPainter p(&pdf);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    p.setFont(f);
    for (int n = 0; n < pagine; ++n) {
        if (n > 0) pdf.newPage();
        p.drawText(QRect(20, 20, 300, 14), Qt::AlignLeft, QStringLiteral("Offer 1024 - price list"));
        int y = 50;
        const auto riga = [&](const QString& a, const QString& b, const QString& c) {
            p.drawText(QRect(20, y, 150, 14), Qt::AlignLeft, a);
            p.drawText(QRect(170, y, 40, 14), Qt::AlignRight, b);
            p.drawText(QRect(220, y, 80, 14), Qt::AlignRight, c);
            p.drawLine(20, y + 15, 300, y + 15);
            y += 20;
        };
        riga(QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("Price"));
        for (const Riga& r : righe)
            riga(QString::fromLatin1(r.voce), QString::number(r.quantita), QString::fromLatin1(r.prezzo));
    }
}

const QList<Riga> kValida = {
    {"Supply fan", 1, "1,250.00"}, {"Filter F7", 2, "85.50"}, {"Heating coil", 1, "640.00"}};
const QList<Riga> kCorrente = {
    {"Supply fan", 1, "1,250.00"}, {"Filter F7", 2, "87.50"}, {"Heating coil", 1, "640.00"}};

struct Corsa {
    int uscita = -1;
    QString out;
    QString err;
};

Corsa Esegui(const QString& cartella, const QStringList& argomenti,
             const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setWorkingDirectory(cartella);
    p.setProcessEnvironment(env);
    p.start(Programma(), QStringList{QStringLiteral("--no-window")} + argomenti);
    Corsa c;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "pdfcompare did not end";
        return c;
    }
    c.uscita = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    c.out = QString::fromUtf8(p.readAllStandardOutput());
    c.err = QString::fromUtf8(p.readAllStandardError());
    return c;
}

TEST(PdfCompareTesto, RigheConfrontateParolaPerParolaENumeroPerNumero) {
    struct Caso {
        const char* corrente;
        const char* valido;
        double tolleranza;
        bool diversa;
        QList<QPair<QString, QString>> numeri;
    };
    const QList<Caso> casi = {
        // Blanks between words do not count: a longer number moves its column.
        {"Supply fan    1      999.00", "Supply fan    1    1,000.00", 0, true, {{"999.00", "1,000.00"}}},
        {"Supply fan    1   1,250.00", "Supply fan 1 1,250.00", 0, false, {}},
        // The same value written with other separators or digits.
        {"Total 1.234,50", "Total 1234.5", 0, false, {}},
        {"Total 1'250.5", "Total 1,250.50", 0, false, {}},
        // Within and beyond the relative tolerance.
        {"Price 100.00", "Price 100.50", 0.01, false, {}},
        {"Price 100.00", "Price 101.50", 0.01, true, {{"100.00", "101.50"}}},
        {"Price 100.00", "Price 100.50", 0, true, {{"100.00", "100.50"}}},
        // A sign only at the start of a word; a number inside a word counts.
        {"Delta -5", "Delta 5", 0, true, {{"-5", "5"}}},
        {"Code ZHA-050", "Code ZHA-060", 0, true, {{"050", "060"}}},
        // Another word is a difference with no number pairs.
        {"Filter F7 2", "Filter F9 2", 0, true, {{"7", "9"}}},
        {"Filter bag 2", "Filter panel 2", 0, true, {}},
        {"Filter 2 85.50", "Filter 85.50", 0, true, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.corrente) + " | " + c.valido);
        const QList<RigaDiversa> d =
            confrontaTesti(QString::fromUtf8(c.corrente), QString::fromUtf8(c.valido), c.tolleranza);
        ASSERT_EQ(d.size(), c.diversa ? 1 : 0);
        if (c.diversa) {
            EXPECT_EQ(d[0].riga, 1);
            EXPECT_EQ(d[0].numeri, c.numeri);
        }
    }
}

TEST(PdfCompareTesto, RigheInPiuEFineDiPagina) {
    // Lines are compared in order; a line one page lacks is reported with
    // "no line"; the page break and blank ends of lines are no difference.
    const QList<RigaDiversa> d =
        confrontaTesti(QStringLiteral("A 1\n\nB 2   \nC 3\n\f"), QStringLiteral("A 1\n\nB 2\n\n\n\f"), 0);
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0].riga, 4);
    EXPECT_EQ(d[0].corrente, QStringLiteral("C 3"));
    EXPECT_TRUE(d[0].valido.isNull());
    EXPECT_TRUE(confrontaTesti(QStringLiteral("A 1\n\f"), QStringLiteral("A 1"), 0).isEmpty());
}

TEST(PdfCompareTesto, ValoreDeiNumeri) {
    const QList<QPair<const char*, double>> casi = {
        {"1.234,56", 1234.56}, {"1,234.56", 1234.56}, {"1.234.567", 1234567}, {"1,234,567", 1234567},
        {"12,5", 12.5},        {"12.5", 12.5},        {"1'250.5", 1250.5},    {"-7", -7},
    };
    for (const auto& [testo, atteso] : casi) {
        double v = 0;
        ASSERT_TRUE(valoreNumero(QString::fromLatin1(testo), &v)) << testo;
        EXPECT_DOUBLE_EQ(v, atteso) << testo;
    }
}

TEST(PdfComparePixel, QuotaSullaPaginaPiuGrandeEDifferenzeInRosso) {
    QImage a(10, 10, QImage::Format_RGB32);
    a.fill(Qt::white);
    QImage b(10, 12, QImage::Format_RGB32); // two rows more: 20 pixels only in b
    b.fill(Qt::white);
    b.setPixel(3, 4, qRgb(0, 0, 0));
    const ConfrontoPixel c = confrontaPixel(a, b);
    EXPECT_EQ(c.totale, 120);
    EXPECT_EQ(c.diversi, 21);
    EXPECT_EQ(confrontaPixel(a, a).diversi, 0);

    const QImage m = paginaMarcata(a, b);
    ASSERT_EQ(m.size(), QSize(10, 12));
    EXPECT_EQ(m.pixel(3, 4), qRgb(220, 0, 0));
    EXPECT_EQ(m.pixel(0, 11), qRgb(220, 0, 0));
    // Unchanged pixels in a block with a difference are tinted, others only faded.
    const QRgb vicino = m.pixel(0, 0);
    EXPECT_GT(qRed(vicino), qGreen(vicino));
    QImage grande(40, 40, QImage::Format_RGB32);
    grande.fill(Qt::black);
    QImage grande2 = grande;
    grande2.setPixel(0, 0, qRgb(255, 255, 255));
    const QImage mg = paginaMarcata(grande, grande2);
    EXPECT_EQ(mg.pixel(30, 30), qRgb(192, 192, 192)); // black faded three quarters of the way to white
}

class PdfCompareProgramma : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ScriviTabella(dir_.filePath(QStringLiteral("valid.pdf")), kValida);
        ScriviTabella(dir_.filePath(QStringLiteral("current.pdf")), kCorrente);
    }
    QString path(const QString& nome) const { return dir_.filePath(nome); }
    QTemporaryDir dir_;
};

TEST_F(PdfCompareProgramma, UnPrezzoDiversoDaRapportoEPaginaMarcata) {
    const Corsa c = Esegui(dir_.path(), {QStringLiteral("--report"), QStringLiteral("report.txt"),
                                         QStringLiteral("--out"), QStringLiteral("marks"),
                                         QStringLiteral("current.pdf"), QStringLiteral("valid.pdf")});
    EXPECT_EQ(c.uscita, 1) << c.err.toStdString();
    EXPECT_TRUE(c.out.isEmpty());
    const QByteArray rapporto = zantest::readAll(path(QStringLiteral("report.txt")));
    EXPECT_TRUE(
        zantest::matchesGolden(rapporto, QStringLiteral("tests/components/pdfcompare/golden/report.txt")));

    const QImage m(path(QStringLiteral("marks/current-page1-diff.png")));
    ASSERT_FALSE(m.isNull());
    EXPECT_EQ(m.size(), QSize(340, 227)); // 120 x 80 mm at 72 dpi
    // The red marks lie on the price of the second row only (its text box
    // spans x 220..300, y 90..104; the glyphs may reach a pixel beyond).
    QRect rossi;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.pixel(x, y) == qRgb(220, 0, 0)) rossi |= QRect(x, y, 1, 1);
    ASSERT_FALSE(rossi.isEmpty());
    EXPECT_TRUE(QRect(218, 88, 84, 18).contains(rossi))
        << rossi.x() << "," << rossi.y() << " " << rossi.width() << "x" << rossi.height();
    m.save(QDir(zantest::screenshotFolder()).filePath(QStringLiteral("pdfcompare-marked-page.png")));

    // The window of a desktop run: the report, then the marked page.
    FinestraRapporto w(QStringLiteral("pdfcompare"), QString::fromUtf8(rapporto),
                       {path(QStringLiteral("marks/current-page1-diff.png"))});
    w.show();
    auto* schede = w.findChild<QTabWidget*>();
    ASSERT_TRUE(schede);
    ASSERT_EQ(schede->count(), 2);
    EXPECT_EQ(schede->tabText(1), QStringLiteral("current-page1-diff.png"));
    EXPECT_EQ(w.findChild<QPlainTextEdit*>()->toPlainText(), QString::fromUtf8(rapporto));
    w.grab().save(QDir(zantest::screenshotFolder()).filePath(QStringLiteral("pdfcompare-window-report.png")));
    schede->setCurrentIndex(1);
    w.grab().save(QDir(zantest::screenshotFolder()).filePath(QStringLiteral("pdfcompare-window-page.png")));

    // With a tolerance that covers 85.50 / 87.50 the text is equal, and a
    // threshold above the page's share leaves no marked page: equal.
    const Corsa t = Esegui(dir_.path(), {QStringLiteral("--tolerance"), QStringLiteral("0.03"),
                                         QStringLiteral("--threshold"), QStringLiteral("5"),
                                         QStringLiteral("--out"), QStringLiteral("marks2"),
                                         QStringLiteral("current.pdf"), QStringLiteral("valid.pdf")});
    EXPECT_EQ(t.uscita, 0) << t.out.toStdString() << t.err.toStdString();
    EXPECT_TRUE(t.out.contains(QStringLiteral("  Text: equal\n")));
    EXPECT_TRUE(t.out.endsWith(QStringLiteral("\nVerdict: EQUAL\n")));
    EXPECT_FALSE(QDir(path(QStringLiteral("marks2"))).exists());
}

TEST_F(PdfCompareProgramma, FileUgualiEPagineInPiu) {
    // The same file twice: equal, the report on standard output, nothing
    // written beside it.
    const Corsa c = Esegui(dir_.path(), {QStringLiteral("valid.pdf"), path(QStringLiteral("valid.pdf"))});
    EXPECT_EQ(c.uscita, 0) << c.err.toStdString();
    EXPECT_TRUE(c.out.contains(QStringLiteral("Pixels: 0.0000 % differ")));
    EXPECT_TRUE(c.out.endsWith(QStringLiteral("\nVerdict: EQUAL\n")));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"current.pdf", "valid.pdf"}));

    // A page more in the current file: different, and that page reported.
    ScriviTabella(path(QStringLiteral("two.pdf")), kValida, 2);
    const Corsa d = Esegui(dir_.path(), {QStringLiteral("two.pdf"), QStringLiteral("valid.pdf")});
    EXPECT_EQ(d.uscita, 1) << d.err.toStdString();
    EXPECT_TRUE(
        d.out.contains(QStringLiteral("Pages: 2 in the current file, 1 in the valid file (different)\n")));
    EXPECT_TRUE(d.out.contains(QStringLiteral("\nPage 2\n  only in the current file\n")));
    EXPECT_TRUE(d.out.endsWith(QStringLiteral("\nVerdict: DIFFERENT\n")));
}

TEST_F(PdfCompareProgramma, ErroriConCodice2EMessaggioChiaro) {
    ASSERT_TRUE(zantest::writeAll(path(QStringLiteral("notes.pdf")), "not a PDF\n"));
    QDir(dir_.path()).mkpath(QStringLiteral("empty"));
    QProcessEnvironment senzaPoppler = QProcessEnvironment::systemEnvironment();
    senzaPoppler.insert(QStringLiteral("PATH"), path(QStringLiteral("empty")));
    struct Caso {
        QStringList argomenti;
        QProcessEnvironment env;
        const char* messaggio;
    };
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QList<Caso> casi = {
        {{"current.pdf", "missing.pdf"}, env, "pdfcompare: missing.pdf: no such file"},
        {{"empty", "valid.pdf"}, env, "pdfcompare: empty: cannot be read"},
        {{"notes.pdf", "valid.pdf"}, env, "pdfcompare: pdfinfo cannot read notes.pdf"},
        {{"current.pdf", "valid.pdf"},
         senzaPoppler,
         "pdfcompare: pdfinfo was not found: install poppler-utils"},
        {{"current.pdf"}, env, "pdfcompare: two files are needed"},
        {{"--tolerance", "-1", "current.pdf", "valid.pdf"}, env, "pdfcompare: --tolerance takes a number"},
        {{"--threshold", "101", "current.pdf", "valid.pdf"}, env, "pdfcompare: --threshold takes a number"},
        {{"--colour", "current.pdf", "valid.pdf"}, env, "pdfcompare: Unknown option 'colour'"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.argomenti.join(QLatin1Char(' ')).toStdString());
        const Corsa r = Esegui(dir_.path(), c.argomenti, c.env);
        EXPECT_EQ(r.uscita, 2);
        EXPECT_TRUE(r.err.startsWith(QString::fromLatin1(c.messaggio))) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains(QStringLiteral("Verdict")));
    }
}

} // namespace
