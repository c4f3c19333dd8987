#pragma once
// The storage emulator as the tests' peer: Azurite (installed by
// scripts/setup.sh into tools/azurite) started on 127.0.0.1 at free ports
// (the ports the system gives it, read from its output)
// with the published development account, in memory, and stopped (its
// process group killed) by the destructor.
//
//   zantest::Azurite azurite;                 // or Azurite(Azurite::Https)
//   ZAN_REQUIRE_AZURITE(azurite);             // fails, or skips with ZAN_SKIP_AZURITE=1
//   zan::cloudstore::TableClient tables(azurite.endpoint());
//   ASSERT_TRUE(tables.CreateTable("offers").ok());
//
// Over HTTPS the fixture makes a test authority and a server certificate for
// 127.0.0.1 and localhost with the openssl command; endpoint() then trusts
// that authority (caFile), and caFile() names it.
#include "platform/cloudstore/CloudStore.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zantest {

class Azurite {
public:
    enum Transport { Http, Https };

    static constexpr const char* kAccount = "devstoreaccount1";
    static constexpr const char* kKey =
        "Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/K1SZFPTOtr/KBHBeksoGMGw==";

    // Starts the emulator and waits (at most 30 s) until both services listen.
    explicit Azurite(Transport transport = Http);
    ~Azurite();
    Azurite(const Azurite&) = delete;
    Azurite& operator=(const Azurite&) = delete;

    // True once both services listen; otherwise error() says why.
    bool running() const { return m_running; }
    const QString& error() const { return m_error; }

    int blobPort() const { return m_blobPort; }
    int tablePort() const { return m_tablePort; }
    // http(s)://127.0.0.1:<port>/devstoreaccount1
    QString blobUrl() const;
    QString tableUrl() const;
    // The test authority's certificate (PEM) over HTTPS; empty over HTTP.
    QString caFile() const { return m_caFile; }

    // The development account at this emulator (over HTTPS trusting the test authority).
    zan::cloudstore::Endpoint endpoint() const {
        zan::cloudstore::Endpoint e;
        e.account = QString::fromLatin1(kAccount);
        e.key = kKey;
        e.tableUrl = tableUrl();
        e.blobUrl = blobUrl();
        e.caFile = m_caFile;
        return e;
    }

    // ZAN_SKIP_AZURITE=1 in the environment: tests that need the emulator skip instead of failing.
    static bool skipWanted();

private:
    bool MakeCertificates(QString& cert, QString& key);
    bool WaitUntilListening();
    void Stop();

    Transport m_transport;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_blobPort = 0, m_tablePort = 0;
    QString m_caFile;
    bool m_running = false;
    QString m_error;
};

} // namespace zantest

// In a test body: fails (or, with ZAN_SKIP_AZURITE=1, skips) the test when
// the emulator is not running.
#define ZAN_REQUIRE_AZURITE(azurite)                                                                         \
    do {                                                                                                     \
        if (!(azurite).running()) {                                                                          \
            if (::zantest::Azurite::skipWanted()) GTEST_SKIP() << (azurite).error().toStdString();           \
            FAIL() << "The storage emulator did not start: " << (azurite).error().toStdString();             \
        }                                                                                                    \
    } while (false)
