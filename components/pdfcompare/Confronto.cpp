/*
 * Compares two PDF files page by page, by text and by rendered image, and draws a marked picture
 * of pages that differ too much. confronta drives the run: it takes text and images from Poppler,
 * passes them to confrontaTesti and confrontaPixel, and saves the result of paginaMarcata when the
 * share of differing pixels exceeds the threshold. Text is compared as a skeleton of words with
 * the numbers taken out, so that numbers can be judged with a tolerance while the words must match
 * exactly. Esito::uguali then reduces the collected pages to one verdict.
 */
#include "components/pdfcompare/Confronto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace pdfcompare {

namespace {

// A number inside a word: digits with separators between groups, a sign only
// at the start of the word.
const QRegularExpression& reNumero() {
    static const QRegularExpression re(QStringLiteral("(?:^[-+])?\\d+(?:[.,']\\d+)*"));
    return re;
}

// A line as its words with every number replaced by "#", and its numbers.
struct Scheletro {
    QStringList parole;
    QStringList numeri;
};

// The line "12.5 kW (3x)" gives the words "#", "kW", "(#x)" and the numbers "12.5" and "3".
// Splitting on runs of blanks makes the width of the gaps irrelevant.
Scheletro scheletro(const QString& riga) {
    static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
    Scheletro s;
    for (const QString& parola : riga.split(kBlanks, Qt::SkipEmptyParts)) {
        QString resto;
        qsizetype da = 0;
        for (const QRegularExpressionMatch& m : reNumero().globalMatch(parola)) {
            resto += parola.mid(da, m.capturedStart() - da) + QLatin1Char('#');
            s.numeri << m.captured();
            da = m.capturedEnd();
        }
        resto += parola.mid(da);
        s.parole << resto;
    }
    return s;
}

// The page's lines: the page break and blanks at the ends of lines gone, and
// empty lines at the end of the page.
QStringList righe(const QString& testo) {
    QStringList out = QString(testo).remove(QLatin1Char('\f')).split(QLatin1Char('\n'));
    for (QString& r : out) {
        qsizetype n = r.size();
        while (n > 0 && r.at(n - 1).isSpace())
            --n;
        r.truncate(n);
    }
    // Just the trailing empty lines go. Those in the middle stay, because confrontaTesti pairs
    // lines by their position.
    while (!out.isEmpty() && out.constLast().isEmpty())
        out.removeLast();
    return out;
}

} // namespace

// The tolerance is relative to the larger magnitude: 100 and 100.5 agree at 0.01, since 0.5 <=
// 1.005. Zero against any other number fails for a tolerance below 1, however small that number
// is.
bool numeriUguali(double a, double b, double tolleranza) {
    if (a == b) return true;
    return std::fabs(a - b) <= tolleranza * std::max(std::fabs(a), std::fabs(b));
}

// Finds the decimal mark from the text alone. With both marks present the last one is decimal, so
// "1.234,56" is 1234.56; a single mark is decimal, so "1,234" is 1.234; a repeated one groups
// digits, so "1.234.567" is 1234567. Apostrophes always group. On failure *valore is left
// untouched.
bool valoreNumero(const QString& testo, double* valore) {
    QString s = testo;
    s.remove(QLatin1Char('\''));
    const qsizetype punto = s.lastIndexOf(QLatin1Char('.'));
    const qsizetype virgola = s.lastIndexOf(QLatin1Char(','));
    QChar decimale;
    if (punto >= 0 && virgola >= 0)
        decimale = punto > virgola ? QLatin1Char('.') : QLatin1Char(',');
    else if (punto >= 0 && s.count(QLatin1Char('.')) == 1)
        decimale = QLatin1Char('.');
    else if (virgola >= 0 && s.count(QLatin1Char(',')) == 1)
        decimale = QLatin1Char(',');
    QString c;
    for (const QChar ch : s) {
        if (ch == decimale)
            c += QLatin1Char('.');
        else if (ch != QLatin1Char('.') && ch != QLatin1Char(','))
            c += ch;
    }
    bool ok = false;
    const double v = c.toDouble(&ok); // QString::toDouble is always the C locale
    if (ok) *valore = v;
    return ok;
}

// Lines are paired by index without realignment, so one inserted line can make all that follow
// differ. In a reported line, an empty numeri means that the words or the count of numbers differ,
// or that one side has no such line.
QList<RigaDiversa> confrontaTesti(const QString& corrente, const QString& valido, double tolleranza) {
    const QStringList a = righe(corrente);
    const QStringList b = righe(valido);
    QList<RigaDiversa> out;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        RigaDiversa d;
        d.riga = int(i + 1);
        if (i < a.size()) d.corrente = a.at(i).trimmed();
        if (i < b.size()) d.valido = b.at(i).trimmed();
        if (i >= a.size() || i >= b.size()) {
            out << d;
            continue;
        }
        const Scheletro sa = scheletro(a.at(i));
        const Scheletro sb = scheletro(b.at(i));
        // The counts are compared as well because a literal "#" in the text looks the same as a
        // replaced number.
        if (sa.parole != sb.parole || sa.numeri.size() != sb.numeri.size()) {
            out << d;
            continue;
        }
        for (qsizetype k = 0; k < sa.numeri.size(); ++k) {
            double x = 0, y = 0;
            const bool ok = valoreNumero(sa.numeri.at(k), &x) && valoreNumero(sb.numeri.at(k), &y);
            // If either number cannot be parsed, the two are compared as text.
            if (!ok ? sa.numeri.at(k) != sb.numeri.at(k) : !numeriUguali(x, y, tolleranza))
                d.numeri << qMakePair(sa.numeri.at(k), sb.numeri.at(k));
        }
        if (!d.numeri.isEmpty()) out << d;
    }
    return out;
}

// Covers the larger width and height of the two images, so where just one page has a pixel it
// counts as different. Sizes that differ therefore raise the share even if the common part is
// identical.
ConfrontoPixel confrontaPixel(const QImage& corrente, const QImage& valido) {
    const QImage a = corrente.convertToFormat(QImage::Format_RGB32);
    const QImage b = valido.convertToFormat(QImage::Format_RGB32);
    const int w = std::max(a.width(), b.width());
    const int h = std::max(a.height(), b.height());
    ConfrontoPixel c;
    c.totale = qint64(w) * h;
    for (int y = 0; y < h; ++y) {
        const QRgb* ra = y < a.height() ? reinterpret_cast<const QRgb*>(a.constScanLine(y)) : nullptr;
        const QRgb* rb = y < b.height() ? reinterpret_cast<const QRgb*>(b.constScanLine(y)) : nullptr;
        for (int x = 0; x < w; ++x) {
            const bool inA = ra && x < a.width();
            const bool inB = rb && x < b.width();
            // The top byte of an RGB32 pixel carries no colour, so it is forced to the same value
            // on both sides before comparing.
            if (!inA || !inB || (ra[x] | 0xff000000u) != (rb[x] | 0xff000000u)) ++c.diversi;
        }
    }
    return c;
}

// Works in two passes. The first draws the faded page and notes differing pixels and their 8 by 8
// blocks; the second paints the marks. One pass would not do, as a block may be flagged after some
// of its pixels are drawn.
QImage paginaMarcata(const QImage& corrente, const QImage& valido) {
    constexpr int kBlocco = 8;
    const QImage a = corrente.convertToFormat(QImage::Format_RGB32);
    const QImage b = valido.convertToFormat(QImage::Format_RGB32);
    const int w = std::max(a.width(), b.width());
    const int h = std::max(a.height(), b.height());
    auto pixel = [](const QImage& img, int x, int y, QRgb* p) {
        if (x >= img.width() || y >= img.height()) return false;
        *p = img.pixel(x, y) | 0xff000000u;
        return true;
    };
    QImage out(w, h, QImage::Format_RGB32);
    QList<bool> diverso(qsizetype(w) * h, false);
    // Sizes are rounded up so that a partial block at the edge has its own entry: 20 pixels make 3
    // blocks.
    QList<bool> blocco(qsizetype((w + kBlocco - 1) / kBlocco) * ((h + kBlocco - 1) / kBlocco), false);
    const int bw = (w + kBlocco - 1) / kBlocco;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb pa = 0, pb = 0;
            const bool inA = pixel(a, x, y, &pa);
            const bool inB = pixel(b, x, y, &pb);
            const QRgb base = inA ? pa : (inB ? pb : qRgb(255, 255, 255));
            // Faded: three quarters of the way to white.
            out.setPixel(x, y,
                         qRgb(255 - (255 - qRed(base)) / 4, 255 - (255 - qGreen(base)) / 4,
                              255 - (255 - qBlue(base)) / 4));
            if (!inA || !inB || pa != pb) {
                diverso[qsizetype(y) * w + x] = true;
                blocco[qsizetype(y / kBlocco) * bw + x / kBlocco] = true;
            }
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (diverso[qsizetype(y) * w + x]) {
                out.setPixel(x, y, qRgb(220, 0, 0));
            } else if (blocco[qsizetype(y / kBlocco) * bw + x / kBlocco]) {
                // Tints the rest of a flagged block so that a lone red pixel is easy to find;
                // faded white becomes 255, 202, 202.
                const QRgb c = out.pixel(x, y);
                out.setPixel(x, y, qRgb((qRed(c) + 255) / 2, (qGreen(c) + 150) / 2, (qBlue(c) + 150) / 2));
            }
        }
    return out;
}

// Image differences count through the saved picture: p.png is filled when the threshold is
// exceeded, so smaller pixel differences still pass as equal.
bool Esito::uguali() const {
    if (pagineCorrente != pagineValido) return false;
    for (const Pagina& p : pagine)
        if (!p.righe.isEmpty() || !p.png.isEmpty()) return false;
    return true;
}

// *esito is written at the very end, so on failure it keeps its old content. Marked pictures
// already saved for earlier pages remain on disk.
bool confronta(const Opzioni& o, const Poppler& poppler, Esito* esito, QString* errore) {
    for (const QString& f : {o.corrente, o.valido}) {
        const QFileInfo fi(f);
        if (!fi.exists()) {
            *errore = QStringLiteral("%1: no such file").arg(f);
            return false;
        }
        QFile file(f);
        if (!fi.isFile() || !file.open(QIODevice::ReadOnly)) {
            *errore = QStringLiteral("%1: cannot be read").arg(f);
            return false;
        }
    }
    Esito e;
    if (!poppler.pagine(o.corrente, &e.pagineCorrente, errore) ||
        !poppler.pagine(o.valido, &e.pagineValido, errore))
        return false;
    const QString cartella = o.cartellaPng.isEmpty() ? QFileInfo(o.corrente).path() : o.cartellaPng;
    const QString nome = QFileInfo(o.corrente).completeBaseName();
    // Runs to the longer document. A page found in one file alone is recorded without text or
    // pixel results, and the unequal page counts make uguali return false.
    for (int n = 1; n <= std::max(e.pagineCorrente, e.pagineValido); ++n) {
        Pagina p;
        p.numero = n;
        p.nelCorrente = n <= e.pagineCorrente;
        p.nelValido = n <= e.pagineValido;
        if (p.nelCorrente && p.nelValido) {
            QString ta, tb;
            QImage ia, ib;
            if (!poppler.testoPagina(o.corrente, n, &ta, errore) ||
                !poppler.testoPagina(o.valido, n, &tb, errore) ||
                !poppler.immaginePagina(o.corrente, n, &ia, errore) ||
                !poppler.immaginePagina(o.valido, n, &ib, errore))
                return false;
            p.righe = confrontaTesti(ta, tb, o.tolleranza);
            p.pixel = confrontaPixel(ia, ib);
            // The folder is created when the first picture is needed, so a run without marked
            // pages leaves none behind. For report.pdf, page 3 is saved as report-page3-diff.png.
            if (p.pixel.quota() > o.soglia) {
                if (!QDir().mkpath(cartella)) {
                    *errore = QStringLiteral("%1: the folder cannot be made").arg(cartella);
                    return false;
                }
                p.png = QDir(cartella).filePath(QStringLiteral("%1-page%2-diff.png").arg(nome).arg(n));
                if (!paginaMarcata(ia, ib).save(p.png, "PNG")) {
                    *errore = QStringLiteral("%1: cannot be written").arg(p.png);
                    return false;
                }
            }
        }
        e.pagine << p;
    }
    *esito = e;
    return true;
}

} // namespace pdfcompare
