#pragma once
// The cloud store of the shared-offer and user tests: the storage emulator
// with the program's tables (REMOTEOFFERZan, STATUSIDREMOTEOFFER, USERS,
// BRANCHES, APPLICATIONS with the key-check entity 00177/00001), an
// enciphered credentials file of its development account, and managers
// initialised on it, each with a user id and that user's container.
#include "cloud/CloudManager.h"
#include "platform/crypto/Crypto.h"
#include "tests/support/Azurite.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>

#include <memory>

namespace zantest {

class CloudWorld {
public:
    static constexpr const char* kPassPhrase = "the pass phrase of the tests' credentials";

    CloudWorld() {
        if (!azurite.running()) {
            error = azurite.error();
            return;
        }
        zan::cloudstore::TableClient tables(azurite.endpoint());
        for (const char* name :
             {"REMOTEOFFERZan", "STATUSIDREMOTEOFFER", "USERS", "BRANCHES", "APPLICATIONS"}) {
            const zan::cloudstore::Status s = tables.CreateTable(QString::fromLatin1(name));
            if (!s.ok()) {
                error = QStringLiteral("table %1: %2").arg(QString::fromLatin1(name), s.text);
                return;
            }
        }
        zan::cloudstore::Entity application;
        application.partitionKey = QStringLiteral("00177");
        application.rowKey = QStringLiteral("00001");
        application.properties = {{QStringLiteral("name"), zan::cloudstore::EdmType::String, "Zan"}};
        if (!tables.InsertEntity(QStringLiteral("APPLICATIONS"), application).ok()) {
            error = QStringLiteral("the key-check entity cannot be stored");
            return;
        }
        // Account, access key, alternate key: enciphered, as shipped.
        const QByteArray plain =
            QByteArray(Azurite::kAccount) + "\n" + Azurite::kKey + "\n" + Azurite::kKey + "\n";
        QByteArray enciphered;
        credentials = dir.filePath(QStringLiteral("azure.cfg"));
        if (!zan::crypto::Rc4Md5(kPassPhrase, plain, enciphered) || !writeAll(credentials, enciphered)) {
            error = QStringLiteral("the credentials file cannot be written");
            return;
        }
        settings.tableEndpoint = azurite.tableUrl();
        settings.blobEndpoint = azurite.blobUrl();
        ok = true;
    }

    // A manager on the store with user `userId` and its container.
    std::unique_ptr<zan::CCloudManager> Manager(int userId) const {
        auto manager = std::make_unique<zan::CCloudManager>();
        manager->SetSettings(settings);
        manager->SetPassPhrase(kPassPhrase);
        manager->Init(credentials, false);
        manager->SetUserID(userId);
        zan::cloudstore::BlobClient(azurite.endpoint())
            .CreateContainer(QStringLiteral("txp") + manager->UserId);
        return manager;
    }

    zan::cloudstore::TableClient Tables() const { return zan::cloudstore::TableClient(azurite.endpoint()); }
    zan::cloudstore::BlobClient Blobs() const { return zan::cloudstore::BlobClient(azurite.endpoint()); }

    // The entities of one partition of a table, in key order.
    std::vector<zan::cloudstore::Entity> Rows(const QString& table, const QString& partition) const {
        std::vector<zan::cloudstore::Entity> rows;
        Tables().QueryEntities(table, QStringLiteral("PartitionKey eq '%1'").arg(partition), rows);
        return rows;
    }

    Azurite azurite;
    QTemporaryDir dir;
    QString credentials;
    zan::CloudSettings settings;
    bool ok = false;
    QString error;
};

} // namespace zantest

// In a test body: fails (or, with ZAN_SKIP_AZURITE=1, skips) when the world is not there.
#define ZAN_REQUIRE_CLOUD_WORLD(world)                                                                       \
    do {                                                                                                     \
        ZAN_REQUIRE_AZURITE((world).azurite);                                                                \
        ASSERT_TRUE((world).ok) << (world).error.toStdString();                                              \
    } while (false)
