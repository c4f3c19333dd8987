/*
 * Decides whether a target may be opened and starts xdg-open for it. ShellOpenCommand only builds
 * the command or gives a reason for refusing, without starting anything; ShellOpen shows that
 * reason or runs the command. The start goes through a replaceable starter, with QProcess as the
 * fallback when none is set.
 */
#include "foundation/db/ShellOpen.h"

#include "platform/ui/Notifier.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace zan {

namespace {

ShellStarter& starter() {
    static ShellStarter s;
    return s;
}

bool startDetached(const QString& program, const QStringList& arguments) {
    if (starter()) return starter()(program, arguments);
    // True means that the program was started, not that the document was opened.
    return QProcess::startDetached(program, arguments);
}

const QStringList kDocumentSuffixes = {QStringLiteral("pdf"), QStringLiteral("docx"), QStringLiteral("xlsx"),
                                       QStringLiteral("dxf")};

} // namespace

QStringList ShellOpenCommand(const QString& target, QString* reason) {
    const QString t = target.trimmed();
    auto refuse = [&](const QString& why) {
        if (reason) *reason = why;
        return QStringList();
    };
    if (t.isEmpty()) return refuse(QStringLiteral("nothing to open"));
    const QUrl url(t, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        if (url.host().isEmpty()) return refuse(QStringLiteral("the address names no host"));
        return {QStringLiteral("xdg-open"), QString::fromLatin1(url.toEncoded())};
    }
    QString path = t;
    if (scheme == QLatin1String("file"))
        path = url.toLocalFile();
    else if (scheme.size() > 1) // another scheme (a single letter is a drive)
        return refuse(QStringLiteral("only web addresses and documents are opened"));
    path.replace(u'\\', u'/');
    const QFileInfo fi(path);
    if (!fi.exists()) return refuse(QStringLiteral("the file does not exist"));
    const QString abs = QDir::cleanPath(fi.absoluteFilePath()); // starts with "/": never read as an option
    // Folders are accepted before the suffix test, since they need no suffix.
    if (fi.isDir()) return {QStringLiteral("xdg-open"), abs};
    // Only the part after the last dot counts, in any case: "a.PDF" passes and "a.pdf.sh" does
    // not. isFile also keeps out devices and pipes with a matching name.
    if (!fi.isFile() || !kDocumentSuffixes.contains(fi.suffix().toLower()))
        return refuse(QStringLiteral("only PDF, DOCX, XLSX and DXF documents and folders are opened"));
    return {QStringLiteral("xdg-open"), abs};
}

bool ShellOpen(const QString& target) {
    // An empty target fails without a box, but one made of blanks is refused by ShellOpenCommand
    // and shows the warning.
    if (target.isEmpty()) return false;
    QString reason;
    QStringList cmd = ShellOpenCommand(target, &reason);
    if (cmd.isEmpty()) {
        MessageBox(QStringLiteral("\"%1\" was not opened: %2.").arg(target, reason), QString(),
                   MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    const QString program = cmd.takeFirst();
    return startDetached(program, cmd);
}

ShellStarter SetShellStarter(ShellStarter s) {
    // The previous starter is handed back so that the caller can put it in place again; an empty
    // one restores the QProcess start.
    ShellStarter old = std::move(starter());
    starter() = std::move(s);
    return old;
}

} // namespace zan
