/*
 * Runs pdfinfo, pdftotext and pdftoppm, one child process per call, and turns what they give into
 * a page count, a text or an image. The three queries share esegui, which starts the tool, waits
 * for it and words the failures of the process itself; each query then takes what it needs from
 * the result. Nothing is kept between calls, and a result parameter is written only on success.
 */
#include "components/pdfcompare/Poppler.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace pdfcompare {

namespace {

// A page of a large drawing takes a few seconds; a tool that hangs is stopped.
constexpr int kAttesaMs = 120000;

// Trims before cutting, so that leading blank lines do not give an empty reason: "\nA\nB" gives
// "A".
QString primaRiga(const QByteArray& testo) {
    const QString s = QString::fromUtf8(testo).trimmed();
    const qsizetype a = s.indexOf(QLatin1Char('\n'));
    return a < 0 ? s : s.left(a).trimmed();
}

// The file as the tools get it: absolute, so that a name starting with '-'
// is never taken for an option.
QString percorso(const QString& file) {
    return QFileInfo(file).absoluteFilePath();
}

} // namespace

// The file parameter serves the messages only, in the form the caller wrote it; the path the tool
// opens is already among the arguments.
bool Poppler::esegui(const QString& programma, const QStringList& argomenti, const QString& file,
                     QByteArray* uscita, QString* errore) const {
    const QString eseguibile = cartella_.isEmpty() ? programma : QDir(cartella_).filePath(programma);
    QProcess p;
    p.setProgram(eseguibile);
    p.setArguments(argomenti);
    p.start();
    if (!p.waitForStarted()) {
        *errore = QStringLiteral("%1 was not found: install poppler-utils (pdfinfo, pdftotext, pdftoppm)")
                      .arg(programma);
        return false;
    }
    // While it waits, QProcess keeps reading both output channels, so a tool that writes much does
    // not stall on a full pipe.
    if (!p.waitForFinished(kAttesaMs)) {
        p.kill();
        // Lets the killed child end before p is destroyed.
        p.waitForFinished();
        *errore = QStringLiteral("%1 did not finish on %2").arg(programma, file);
        return false;
    }
    const QByteArray err = p.readAllStandardError();
    // Both tests are needed: the exit code means nothing after a crash, and a tool that refuses a
    // file ends normally with a code other than 0.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString motivo = primaRiga(err);
        *errore = QStringLiteral("%1 cannot read %2%3")
                      .arg(programma, file, motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo);
        return false;
    }
    if (uscita) *uscita = p.readAllStandardOutput();
    return true;
}

bool Poppler::pagine(const QString& file, int* n, QString* errore) const {
    QByteArray out;
    if (!esegui(QStringLiteral("pdfinfo"), {percorso(file)}, file, &out, errore)) return false;
    // The multiline option lets ^ and $ match at each line of the output, so the field is found
    // wherever it stands.
    static const QRegularExpression kPagine(QStringLiteral("^Pages:\\s+(\\d+)\\s*$"),
                                            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = kPagine.match(QString::fromUtf8(out));
    if (!m.hasMatch()) {
        *errore = QStringLiteral("pdfinfo gives no page count for %1").arg(file);
        return false;
    }
    *n = m.captured(1).toInt();
    return true;
}

bool Poppler::testoPagina(const QString& file, int pagina, QString* testo, QString* errore) const {
    const QString p = QString::number(pagina);
    QByteArray out;
    // The same number for -f and -l limits the output to one page, and the last "-" sends the text
    // to standard output.
    if (!esegui(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                 QStringLiteral("-f"), p, QStringLiteral("-l"), p, percorso(file), QStringLiteral("-")},
                file, &out, errore))
        return false;
    *testo = QString::fromUtf8(out);
    return true;
}

bool Poppler::immaginePagina(const QString& file, int pagina, QImage* immagine, QString* errore) const {
    // The folder and the picture in it are deleted on return, so the image must be loaded before
    // that.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *errore = QStringLiteral("cannot make a temporary folder for the pages");
        return false;
    }
    const QString p = QString::number(pagina);
    const QString radice = dir.filePath(QStringLiteral("pagina"));
    // With -singlefile the picture is named radice plus ".png"; otherwise pdftoppm would add a
    // page number to the name.
    if (!esegui(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-f"), p,
                 QStringLiteral("-l"), p, QStringLiteral("-singlefile"), percorso(file), radice},
                file, nullptr, errore))
        return false;
    QImage img(radice + QStringLiteral(".png"));
    if (img.isNull()) {
        *errore = QStringLiteral("pdftoppm gave no picture of page %1 of %2").arg(p, file);
        return false;
    }
    *immagine = img.convertToFormat(QImage::Format_RGB32);
    return true;
}

} // namespace pdfcompare
