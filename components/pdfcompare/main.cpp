// pdfcompare: compares a current PDF file with a valid one, page by page, by
// their text and their rendered pages, and writes a plain-text report (to a
// file or standard output) and one PNG per differing page with the
// differences marked. On a desktop it also shows them in a window.
// Exit code 0 equal, 1 different, 2 error (bad arguments, a missing or
// unreadable file, poppler-utils missing).
#include "components/pdfcompare/Confronto.h"
#include "components/pdfcompare/FinestraRapporto.h"
#include "components/pdfcompare/Poppler.h"
#include "components/pdfcompare/Rapporto.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kUguali = 0;
constexpr int kDiversi = 1;
constexpr int kErrore = 2;

const char* const kDescrizione =
    "Compares CURRENT.pdf with VALID.pdf page by page and reports every difference.\n"
    "\n"
    "Text: the lines of each page (pdftotext -layout) are compared in order. Numbers\n"
    "within a line are equal when |a - b| <= X * max(|a|, |b|): a relative tolerance\n"
    "X (--tolerance, default 0: the same value); blanks between words do not count.\n"
    "Pixels: each page is rendered at 72 dpi (pdftoppm) and compared pixel by pixel;\n"
    "a page whose share of differing pixels is above N percent (--threshold, default\n"
    "0: any differing pixel) differs and is written as <name>-page<n>-diff.png, the\n"
    "differences in red over the faded current page.\n"
    "\n"
    "Exit code: 0 equal, 1 different, 2 error.";

// Decides whether a window can be shown. It reads the raw arguments because the answer selects the
// application class, which must exist before the command line parser is used. A display variable
// that is set but empty counts as not set.
bool desktop(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--no-window" || a == "--help" || a == "-h" || a == "--help-all") return false;
    }
    // Compared by prefix, since options may follow the plugin name after a colon.
    const QByteArray qpa = qgetenv("QT_QPA_PLATFORM");
    if (qpa.startsWith("offscreen") || qpa.startsWith("minimal")) return false;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

// Writes to standard error in both modes, so a calling script gets the message too. The message
// box needs a QApplication, so finestra must be the value that chose the application class; the
// call returns only when the box is closed.
void scriviErrore(const QString& messaggio, bool finestra) {
    std::fprintf(stderr, "pdfcompare: %s\n", qPrintable(messaggio));
    if (finestra) QMessageBox::critical(nullptr, QStringLiteral("pdfcompare"), messaggio);
}

// An option that is not given leaves *valore at the caller's default and counts as success.
bool leggiNumero(const QCommandLineParser& p, const QString& nome, double* valore, QString* errore) {
    if (!p.isSet(nome)) return true;
    bool ok = false;
    const double v = p.value(nome).toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0 || (nome == QLatin1String("threshold") && v > 100)) {
        *errore = QStringLiteral("--%1 takes a number%2, not \"%3\"")
                      .arg(nome,
                           nome == QLatin1String("threshold") ? QStringLiteral(" from 0 to 100")
                                                              : QStringLiteral(" of 0 or more"),
                           p.value(nome));
        return false;
    }
    *valore = v;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const bool finestra = desktop(argc, argv);
    // QApplication ends the program when it cannot reach a display, so a run without a window gets
    // the plain core application.
    std::unique_ptr<QCoreApplication> app;
    if (finestra)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pdfcompare"));

    QCommandLineParser p;
    p.setApplicationDescription(QString::fromLatin1(kDescrizione));
    p.addHelpOption();
    p.addOptions({
        {QStringLiteral("report"), QStringLiteral("Write the report to FILE (default: standard output)."),
         QStringLiteral("FILE")},
        {QStringLiteral("out"),
         QStringLiteral("Write the marked pages into DIR (default: the folder of CURRENT.pdf)."),
         QStringLiteral("DIR")},
        {QStringLiteral("tolerance"), QStringLiteral("Relative tolerance of numbers (default 0)."),
         QStringLiteral("X")},
        {QStringLiteral("threshold"),
         QStringLiteral("Percent of differing pixels a page may have (default 0)."), QStringLiteral("N")},
        {QStringLiteral("no-window"), QStringLiteral("Only write, even on a desktop.")},
    });
    p.addPositionalArgument(QStringLiteral("CURRENT.pdf"), QStringLiteral("The file of the current run."));
    p.addPositionalArgument(QStringLiteral("VALID.pdf"), QStringLiteral("The file of the valid test."));
    // parse() only reports a failure, whereas process() would end the program itself with code 1,
    // which here means "different".
    if (!p.parse(QCoreApplication::arguments())) {
        scriviErrore(p.errorText() + QStringLiteral(" (see --help)"), finestra);
        return kErrore;
    }
    // parse() does not act on the help options, so they are handled here, before the file count is
    // checked: --help works without any files.
    if (p.isSet(QStringLiteral("help")) || p.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(p.helpText()), stdout);
        return kUguali;
    }
    if (p.positionalArguments().size() != 2) {
        scriviErrore(QStringLiteral("two files are needed: CURRENT.pdf VALID.pdf (see --help)"), finestra);
        return kErrore;
    }

    pdfcompare::Opzioni o;
    o.corrente = p.positionalArguments().at(0);
    o.valido = p.positionalArguments().at(1);
    // Empty when --out is not given, which selects the folder of the current file.
    o.cartellaPng = p.value(QStringLiteral("out"));
    QString errore;
    // The second option is read only if the first was accepted, so errore holds the first failure.
    if (!leggiNumero(p, QStringLiteral("tolerance"), &o.tolleranza, &errore) ||
        !leggiNumero(p, QStringLiteral("threshold"), &o.soglia, &errore)) {
        scriviErrore(errore, finestra);
        return kErrore;
    }

    pdfcompare::Esito e;
    if (!pdfcompare::confronta(o, pdfcompare::Poppler(), &e, &errore)) {
        scriviErrore(errore, finestra);
        return kErrore;
    }
    const QString testo = pdfcompare::rapporto(o, e);
    const QString fileRapporto = p.value(QStringLiteral("report"));
    // Standard output gets UTF-8 whatever the locale, the same bytes as the report file.
    if (fileRapporto.isEmpty()) {
        std::fputs(testo.toUtf8().constData(), stdout);
        // Without the flush, a reader on a pipe could wait for the report until the window is
        // closed.
        std::fflush(stdout);
    } else {
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
        // leaves an earlier report as it was.
        QSaveFile f(fileRapporto);
        if (!f.open(QIODevice::WriteOnly) || f.write(testo.toUtf8()) < 0 || !f.commit()) {
            scriviErrore(QStringLiteral("%1: the report cannot be written").arg(fileRapporto), finestra);
            return kErrore;
        }
    }
    // Fixed before the window opens: neither closing it nor the value returned by exec() changes
    // the exit code.
    const int esito = e.uguali() ? kUguali : kDiversi;
    if (!finestra) return esito;

    QStringList marcate;
    for (const pdfcompare::Pagina& pg : e.pagine)
        if (!pg.png.isEmpty()) marcate << pg.png;
    // Declared after app, so it is destroyed first; a widget must not outlive its QApplication.
    pdfcompare::FinestraRapporto w(QStringLiteral("pdfcompare: %1 / %2")
                                       .arg(QFileInfo(o.corrente).fileName(), QFileInfo(o.valido).fileName()),
                                   testo, marcate);
    w.show();
    // Returns when the last window is closed, Qt's default.
    app->exec();
    return esito;
}
