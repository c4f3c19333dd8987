#include "tests/support/Azurite.h"

#include "tests/support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zantest {

namespace {

// Free ports on 127.0.0.1: sockets bound to port 0, all held until each has
// its port so that the three differ.
bool FreePorts(int count, std::vector<int>& ports) {
    std::vector<int> sockets;
    bool ok = true;
    for (int i = 0; i < count && ok; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) {
            ok = false;
            break;
        }
        sockets.push_back(fd);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ok = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
             ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0;
        if (ok) ports.push_back(ntohs(a.sin_port));
    }
    for (int fd : sockets)
        ::close(fd);
    return ok;
}

bool Answers(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// Runs a command to its end (at most 30 s); false with its output in `error`.
bool Run(const QString& program, const QStringList& args, const QString& folder, QString& error) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(" failed: ") +
                p.errorString() + QLatin1Char('\n') + QString::fromLocal8Bit(p.readAll());
        return false;
    }
    return true;
}

} // namespace

bool Azurite::skipWanted() {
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
    std::vector<int> ports;
    if (!FreePorts(3, ports)) {
        m_error = QStringLiteral("no free port on 127.0.0.1");
        return;
    }
    m_blobPort = ports[0];
    m_tablePort = ports[1];
    m_queuePort = ports[2];

    QStringList args{azurite,
                     QStringLiteral("--silent"),
                     QStringLiteral("--inMemoryPersistence"),
                     QStringLiteral("--skipApiVersionCheck"),
                     QStringLiteral("--loose"),
                     QStringLiteral("--disableTelemetry"),
                     QStringLiteral("--blobHost"),
                     QStringLiteral("127.0.0.1"),
                     QStringLiteral("--blobPort"),
                     QString::number(m_blobPort),
                     QStringLiteral("--tableHost"),
                     QStringLiteral("127.0.0.1"),
                     QStringLiteral("--tablePort"),
                     QString::number(m_tablePort),
                     QStringLiteral("--queueHost"),
                     QStringLiteral("127.0.0.1"),
                     QStringLiteral("--queuePort"),
                     QString::number(m_queuePort)};
    if (m_transport == Https) {
        QString cert, key;
        if (!MakeCertificates(cert, key)) return;
        args << QStringLiteral("--cert") << cert << QStringLiteral("--key") << key;
    }

    m_process = std::make_unique<QProcess>();
    m_process->setWorkingDirectory(m_dir.path());
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // A group of its own, so that the destructor ends whatever it starts.
    m_process->setChildProcessModifier([] { ::setpgid(0, 0); });
    m_process->start(node, args);
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("node did not start: ") + m_process->errorString();
        m_process.reset();
        return;
    }
    m_running = WaitUntilAnswering();
    if (!m_running) Stop();
}

Azurite::~Azurite() {
    Stop();
}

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
    ext.close();
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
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

bool Azurite::WaitUntilAnswering() {
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (m_process->state() == QProcess::NotRunning) {
            m_error =
                QStringLiteral("Azurite ended at start: ") + QString::fromLocal8Bit(m_process->readAll());
            return false;
        }
        if (Answers(m_blobPort) && Answers(m_tablePort)) return true;
        m_process->waitForReadyRead(50);
    }
    m_error =
        QStringLiteral("Azurite did not answer within 30 s: ") + QString::fromLocal8Bit(m_process->readAll());
    return false;
}

void Azurite::Stop() {
    if (!m_process) return;
    const qint64 pid = m_process->processId();
    if (m_process->state() != QProcess::NotRunning && pid > 0) {
        ::kill(-pid_t(pid), SIGTERM);
        if (!m_process->waitForFinished(5000)) {
            ::kill(-pid_t(pid), SIGKILL);
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
    m_running = false;
}

} // namespace zantest
