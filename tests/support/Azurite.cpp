/*
 * Runs the Azurite storage emulator under node as a child process for as long as the fixture
 * object lives. The constructor checks that the tools are there, makes certificates when HTTPS is
 * asked for, starts the process and then polls its log until the blob and table ports are known. A
 * failed step leaves its reason in m_error and m_running false rather than throwing, so a test has
 * to check running() before it uses the URLs. The log, the keys and the certificates share one
 * temporary folder, and Stop() ends the whole process group both after a failed start and at
 * destruction.
 */
#include "tests/support/Azurite.h"

#include "tests/support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace zantest {

namespace {

// Runs a command to its end (at most 30 s); false with its output in `error`.
bool Run(const QString& program, const QStringList& args, const QString& folder, QString& error) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // waitForFinished() is false for a program that never started as well as for one still running
    // after the time limit, so both count as failures beside a crash and a non-zero exit code.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(" failed: ") +
                p.errorString() + QLatin1Char('\n') + QString::fromLocal8Bit(p.readAll());
        return false;
    }
    return true;
}

} // namespace

bool Azurite::skipWanted() {
    // Only the exact value "1" counts; unset, "0" or "true" all leave a missing emulator a test
    // failure.
    return qEnvironmentVariable("ZAN_SKIP_AZURITE") == QLatin1String("1");
}

Azurite::Azurite(Transport transport) : m_transport(transport) {
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString azurite = source(QStringLiteral("tools/azurite/node_modules/.bin/azurite"));
    if (node.isEmpty() || !QFileInfo::exists(azurite)) {
        m_error =
            QStringLiteral("Azurite is not installed (node: %1, %2: %3); run scripts/setup.sh")
                .arg(node.isEmpty() ? QStringLiteral("not found") : node, azurite,
                     QFileInfo::exists(azurite) ? QStringLiteral("present") : QStringLiteral("missing"));
        return;
    }
    // The script path comes first because node is the program started. The queue service gets port
    // 0 too, though its port is never read, so that it cannot clash with a fixed port already in
    // use.
    QStringList args{azurite,
                     QStringLiteral("--silent"),
                     QStringLiteral("--inMemoryPersistence"),
                     QStringLiteral("--skipApiVersionCheck"),
                     QStringLiteral("--loose"),
                     QStringLiteral("--disableTelemetry"),
                     QStringLiteral("--blobHost"),
                     QStringLiteral("127.0.0.1"),
                     QStringLiteral("--blobPort"),
                     QStringLiteral("0"),
                     QStringLiteral("--tableHost"),
                     QStringLiteral("127.0.0.1"),
                     QStringLiteral("--tablePort"),
                     QStringLiteral("0"),
                     QStringLiteral("--queueHost"),
                     QStringLiteral("127.0.0.1"),
                     QStringLiteral("--queuePort"),
                     QStringLiteral("0")};
    if (m_transport == Https) {
        QString cert, key;
        // MakeCertificates() has already filled m_error here, and m_process is still null, so the
        // later Stop() has nothing to do.
        if (!MakeCertificates(cert, key)) return;
        args << QStringLiteral("--cert") << cert << QStringLiteral("--key") << key;
    }

    m_process = std::make_unique<QProcess>();
    m_process->setWorkingDirectory(m_dir.path());
    // Its output goes to a file, read for the ports it listens on: a pipe
    // nobody reads during the tests could fill and stop it.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardOutputFile(m_dir.filePath(QStringLiteral("azurite.log")));
    m_process->setStandardInputFile(QProcess::nullDevice());
    // A group of its own, so that the destructor ends whatever it starts;
    // and killed with the test process, should that die before its
    // destructor runs (a sanitizer's abort, a crash).
    const pid_t parent = ::getpid();
    // This runs in the child between fork and exec, so it may make only async-signal-safe calls.
    // With setpgid(0, 0) the child's pid becomes its group id, which lets Stop() signal the group
    // as -pid. Linux ties the death signal to the thread that forked, so the fixture must be
    // created on a thread that outlives it.
    m_process->setChildProcessModifier([parent] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(1); // the test died before the line above
    });
    m_process->start(node, args);
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("node did not start: ") + m_process->errorString();
        m_process.reset();
        return;
    }
    m_running = WaitUntilListening();
    // Stop() leaves m_error alone, so the reason for the failed wait is still there for error().
    if (!m_running) Stop();
}

// The process is ended in the body, before the members go, so the temporary folder is removed only
// after the emulator has been stopped.
Azurite::~Azurite() {
    Stop();
}

// The port is 0 until the emulator has reported one, so the URL is usable only once running() is
// true.
QString Azurite::blobUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2/%3")
        .arg(m_transport == Https ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_blobPort)
        .arg(QLatin1String(kAccount));
}

QString Azurite::tableUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2/%3")
        .arg(m_transport == Https ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_tablePort)
        .arg(QLatin1String(kAccount));
}

// Sets cert, key and m_caFile only when every step succeeds; on failure they stay as they were and
// m_error holds the cause.
bool Azurite::MakeCertificates(QString& cert, QString& key) {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        m_error = QStringLiteral("the openssl command is not installed");
        return false;
    }
    const QString dir = m_dir.path();
    QFile ext(QDir(dir).filePath(QStringLiteral("server.ext")));
    if (!ext.open(QIODevice::WriteOnly) || ext.write("basicConstraints=CA:FALSE\n"
                                                     "keyUsage=critical,digitalSignature,keyEncipherment\n"
                                                     "extendedKeyUsage=serverAuth\n"
                                                     "subjectAltName=IP:127.0.0.1,DNS:localhost\n") < 0) {
        m_error = QStringLiteral("cannot write ") + ext.fileName();
        return false;
    }
    // Closing flushes the buffered text to disk before openssl reads the file.
    ext.close();
    // Both key pairs use these options; -nodes leaves the private keys unencrypted, so no
    // passphrase is asked for.
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // Three steps that build on each other: a self-signed authority, a server key with its signing
    // request, then the request signed by that authority with the extensions from server.ext. The
    // && stops at the first failure, so m_error describes that one. The bare file names resolve
    // because Run() works in dir.
    const bool ok =
        Run(openssl,
            QStringList{QStringLiteral("req"), QStringLiteral("-x509")}
                << ec
                << QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                               QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                               QStringLiteral("-subj"), QStringLiteral("/CN=Zan test authority"),
                               QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                               QStringLiteral("-addext"),
                               QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
            dir, m_error) &&
        Run(openssl,
            QStringList{QStringLiteral("req")}
                << ec
                << QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                               QStringLiteral("-out"), QStringLiteral("server.csr"), QStringLiteral("-subj"),
                               QStringLiteral("/CN=127.0.0.1")},
            dir, m_error) &&
        Run(openssl,
            QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                        QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                        QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                        QStringLiteral("-out"), QStringLiteral("server.pem"), QStringLiteral("-days"),
                        QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")},
            dir, m_error);
    if (!ok) return false;
    m_caFile = QDir(dir).filePath(QStringLiteral("ca.pem"));
    cert = QDir(dir).filePath(QStringLiteral("server.pem"));
    key = QDir(dir).filePath(QStringLiteral("server.key"));
    return true;
}

bool Azurite::WaitUntilListening() {
    // Started on port 0, each service tells the port it was given.
    static const QRegularExpression listening(QStringLiteral(
        "Azurite (Blob|Table) service is successfully listening at https?://127\\.0\\.0\\.1:(\\d+)"));
    const QString log = m_dir.filePath(QStringLiteral("azurite.log"));
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        const QString output = QString::fromLocal8Bit(readAll(log));
        for (auto it = listening.globalMatch(output); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            (m.captured(1) == QLatin1String("Blob") ? m_blobPort : m_tablePort) = m.captured(2).toInt();
        }
        if (m_blobPort > 0 && m_tablePort > 0) return true;
        // This wait is also the 50 ms pause between polls, and it notices an emulator that exits
        // early without using up the full 30 s.
        if (m_process->waitForFinished(50)) {
            m_error = QStringLiteral("Azurite ended at start: ") + QString::fromLocal8Bit(readAll(log));
            return false;
        }
    }
    m_error = QStringLiteral("Azurite did not answer within 30 s: ") + QString::fromLocal8Bit(readAll(log));
    return false;
}

void Azurite::Stop() {
    if (!m_process) return;
    const qint64 pid = m_process->processId();
    // The pid must be above 0, because kill() with 0 would signal the test program's own process
    // group.
    if (m_process->state() != QProcess::NotRunning && pid > 0) {
        ::kill(-pid_t(pid), SIGTERM);
        // SIGTERM gives the group 5 s to end by itself before SIGKILL; the second wait collects
        // the killed process.
        if (!m_process->waitForFinished(5000)) {
            ::kill(-pid_t(pid), SIGKILL);
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
    m_running = false;
}

} // namespace zantest
