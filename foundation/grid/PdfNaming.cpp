/*
 * Works out the path of the PDF for a print job. BuildPdfTarget picks the folder, the product
 * line's subfolder and ending, and the output options, then takes either the explicit name or one
 * composed from the offer data. Outside test mode an explicit name goes through placeExplicit,
 * which cleans it part by part and checks the finished path with inside. A refusal leaves ok false
 * and a reason in error.
 */
#include "foundation/grid/PdfNaming.h"

#include "platform/gdi/ShippedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cmath>

namespace zan {

QString UnitLetters(int p) {
    if (p < 1) return {};
    if (p <= 26) return QString(QChar(u'A' + p - 1));
    // q is the number of leading "A"s; only the last letter runs through the alphabet. Position 52
    // gives q = 1 and "AZ", 53 gives q = 2 and "AAA", so this is not the spreadsheet sequence,
    // which goes on with "BA".
    const int q = (p - 27) / 26 + 1;
    return QString(q, QLatin1Char('A')) + QChar(u'A' + (p - 26 * q) - 1);
}

// Separators are replaced so that the text stays a single path part. Dots are kept, so callers
// must deal with ".." themselves.
QString CleanNomeFile(QString t) {
    t.replace(QLatin1Char('\\'), QLatin1Char('-'));
    t.replace(QLatin1Char('/'), QLatin1Char('-'));
    for (QChar c : {u':', u'*', u'?', u'\'', u'>', u'<', u'|', u'"'})
        t.remove(c);
    return t;
}

namespace {

// True when `path` lies inside `folder` (both made absolute and clean).
bool inside(const QString& folder, const QString& path) {
    const QString f =
        QDir::cleanPath(QFileInfo(folder.isEmpty() ? QStringLiteral(".") : folder).absoluteFilePath());
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added "/" keeps "/docs2" from passing as part of "/docs"; the size test refuses the bare
    // folder.
    return p.startsWith(f + QLatin1Char('/')) && p.size() > f.size() + 1;
}

// A name given by the user or the offer, relative to `base` (or absolute
// inside it); every part cleaned; ".." refused.
std::optional<QString> placeExplicit(const QString& base, const QString& name, QString* error) {
    // `error` is written without a null test, so the caller must pass a valid pointer.
    QString n = NormalizeSeparators(name.trimmed());
    const bool absolute = n.startsWith(QLatin1Char('/'));
    QStringList parts = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList clean;
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return (*error = QStringLiteral("The PDF name %1 leaves the documents folder").arg(name),
                    std::nullopt);
        if (part == QLatin1String(".")) continue;
        const QString c = CleanNomeFile(part).trimmed();
        if (!c.isEmpty()) clean << c;
    }
    if (clean.isEmpty()) return (*error = QStringLiteral("The PDF name is empty"), std::nullopt);
    // With the base "/docs/", "2024/a:b.pdf" becomes "/docs/2024/ab.pdf". An absolute name keeps
    // its own root and passes only if it lies in the base folder.
    const QString path =
        (absolute ? QStringLiteral("/") : WithTrailingSlash(base)) + clean.join(QLatin1Char('/'));
    // Checked after cleaning, because cleaning can itself produce "..", for example from "..?".
    if (!inside(base, path))
        return (*error = QStringLiteral("The PDF name %1 leaves the documents folder").arg(name),
                std::nullopt);
    return path;
}

} // namespace

PdfTarget BuildPdfTarget(const PdfNameInput& in) {
    PdfTarget t;
    QString folder = in.docPath.isEmpty() ? in.installationPath : in.docPath;
    folder = WithTrailingSlash(folder);
    t.outputFolder = folder;

    QString subfolder = QStringLiteral("PDF");
    QString ending = QStringLiteral(".PDF");
    if (in.productLine == 1)
        ending = QStringLiteral("-Vellit.PDF");
    else if (in.productLine == 2) {
        ending = QStringLiteral("-Jov.PDF");
        subfolder = QStringLiteral("PDF/Jov");
    }
    const QString testFolder = WithTrailingSlash(in.testOutputFolder);

    t.options = 147;
    // With explicitName2, print type 1 gives 151, type 5 keeps 147 and other types give no
    // options. explicitName1 alone keeps 147.
    if (in.explicitName2) {
        if (in.printType == 1)
            t.options = 151;
        else if (in.printType != 5)
            t.options.reset();
    }

    if (in.explicitName1 || in.explicitName2) {
        if (in.testMode) {
            // The explicit name goes into the test output, beside the other test files.
            const QString fileName =
                CleanNomeFile(QFileInfo(NormalizeSeparators(in.explicitName)).fileName()).trimmed();
            if (fileName.isEmpty() || fileName == QLatin1String("..")) {
                t.error = QStringLiteral("The PDF name is empty");
                return t;
            }
            t.filePath = testFolder + subfolder + QLatin1Char('/') + fileName;
            t.ok = true;
            return t;
        }
        // Placed directly under the documents folder: neither the "PDF" subfolder nor the ending
        // is added to an explicit name.
        auto p = placeExplicit(folder, in.explicitName, &t.error);
        if (!p) return t;
        t.filePath = *p;
        t.ok = true;
        return t;
    }

    // One arg() with every value: a value that holds "%1" is not read as a
    // place marker, as it would be by a chain of arg() calls.
    const QString year = QString::number(in.year), offerNumber = QString::number(in.offerNumber);
    QString n;
    if (!in.wholeOffer && !in.testMode) {
        n = QStringLiteral("%1%2-%3%4")
                .arg(in.userName, year, offerNumber,
                     in.printSummary ? QString() : UnitLetters(in.unitPosition));
        if (in.printPrices) n += QStringLiteral("-PRZ");
        if (in.summaryOnly) n += QStringLiteral("-R");
    } else if (!in.wholeOffer) {
        // The air flow in whole units; one beyond an int's range names nothing.
        if (!(std::abs(in.supplyAirFlow) < 2147483648.0)) {
            t.error = QStringLiteral("The air flow %1 cannot name a PDF").arg(in.supplyAirFlow);
            return t;
        }
        n = QStringLiteral("%1OFFER%2-%3-%4-INT%5")
                .arg(in.userName, QString::number(in.offerId), QString::number(in.unitRowId),
                     QString::number(int(in.supplyAirFlow)),
                     in.summaryOnly ? QStringLiteral("-PRZ") : QString());
    } else if (!in.testMode) {
        n = QStringLiteral("%1%2-%3").arg(in.userName, year, offerNumber);
        if (in.printPrices) n += QStringLiteral("-PRZ");
        if (in.summaryOnly) n += QStringLiteral("-R");
    } else {
        n = QStringLiteral("%1OFFERCMP%2-INT").arg(in.userName, QString::number(in.offerId));
    }
    // Cleaned as a whole because the user name may hold separators. The subfolder is joined
    // afterwards, or "PDF/Jov" would turn into "PDF-Jov".
    n = CleanNomeFile(n + ending);
    if (n.trimmed().isEmpty() || n == QLatin1String("..") || n == QLatin1String(".")) {
        t.error = QStringLiteral("The PDF name is empty");
        return t;
    }
    t.filePath = (in.testMode ? testFolder : folder) + subfolder + QLatin1Char('/') + n;
    t.ok = true;
    return t;
}

} // namespace zan
