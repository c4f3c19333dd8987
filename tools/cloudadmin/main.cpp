// cloudadmin: the administrator's side of the shared offers of one company
// on a storage account.
//
//   cloudadmin [options] seed     the tables REMOTEOFFERZan, STATUSIDREMOTEOFFER,
//                                 USERS, BRANCHES and APPLICATIONS (with the entity
//                                 the program's key check reads), the company's
//                                 container, three demo users of agency 0000 and
//                                 the company's branch of that agency
//   cloudadmin [options] status   the status records of the company (RowKey,
//                                 status, messaggio), oldest first
//   cloudadmin [options] offers   the shared offers of the company with their lock
//
// Options:
//   --company N            the company (partition "%05d", container "txp%05d"); default 1
//   --program-folder DIR   the program's folder: its Zan.ini after the user's
//   --credentials FILE     the enciphered credentials file (default: azure.cfg
//                          of the current folder), deciphered with the program's
//                          cloud pass phrase (ZAN_CLOUD_PASSPHRASE, else
//                          [Security] CloudPassPhrase of the settings)
//   --account NAME --key-env VAR
//                          the account, and the environment variable holding its
//                          key, instead of the credentials file
//   --table-endpoint URL, --blob-endpoint URL, --ca-file FILE
//                          instead of [Cloud] TableEndpoint, BlobEndpoint, CAFile
//                          of the settings (default: the account's public
//                          https endpoints)
//
// A key is never taken from the command line, where other users can read
// it, and never printed.
#include "cloud/CloudManager.h"
#include "cloud/CloudRecords.h"
#include "cloud/CloudTable.h"
#include "platform/cloudstore/CloudStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace zan;

namespace {

const QString kOffers = QStringLiteral("REMOTEOFFERZan");
const QString kStatus = QStringLiteral("STATUSIDREMOTEOFFER");
const QString kUsers = QStringLiteral("USERS");
const QString kBranches = QStringLiteral("BRANCHES");
const QString kApplications = QStringLiteral("APPLICATIONS");
const QString kAgency = QStringLiteral("0000");

int usage() {
    std::fprintf(stderr,
                 "usage: cloudadmin [--company N] [--program-folder DIR] [--credentials FILE |\n"
                 "                  --account NAME --key-env VAR] [--table-endpoint URL]\n"
                 "                  [--blob-endpoint URL] [--ca-file FILE]  seed | status | offers\n");
    return 2;
}

int failure(const QString& text) {
    std::fprintf(stderr, "cloudadmin: %s\n", qPrintable(text));
    return 1;
}

void print(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
}

QString Why(const cloudstore::Status& s) {
    return CloudErrorText(s.code, s.text).trimmed();
}

// Stores the entity whatever is there: replaced when it exists, else inserted.
cloudstore::Status Store(cloudstore::TableClient& tables, const QString& table, cloudstore::Entity entity) {
    entity.etag.clear();
    cloudstore::Status s = tables.UpdateEntity(table, entity);
    if (s.httpStatus == 404) s = tables.InsertEntity(table, entity);
    return s;
}

// The values of the rows of a query of the company's partition.
cloudstore::Status Partition(cloudstore::TableClient& tables, const QString& table, const QString& partition,
                             std::vector<cloudstore::Entity>& rows) {
    return tables.QueryEntities(table, QStringLiteral("PartitionKey eq '%1'").arg(partition), rows);
}

QString Text(const cloudstore::Entity& e, const char* name) {
    const cloudstore::Property* p = e.Find(QString::fromLatin1(name));
    return p ? QString::fromUtf8(p->value) : QString();
}

int Seed(cloudstore::Endpoint endpoint, int company) {
    const QString partition = QString::asprintf("%05d", company);
    const QString container = QStringLiteral("txp") + partition;
    cloudstore::TableClient tables(endpoint);
    QStringList made;
    for (const QString& t : {kOffers, kStatus, kUsers, kBranches, kApplications}) {
        const cloudstore::Status s = tables.CreateTable(t);
        if (!s.ok()) return failure(QStringLiteral("table %1: %2").arg(t, Why(s)));
        made << t;
    }
    print(QStringLiteral("tables: ") + made.join(QLatin1Char(' ')));
    // The entity the program's key check reads.
    cloudstore::Entity application;
    application.partitionKey = QStringLiteral("00177");
    application.rowKey = QStringLiteral("00001");
    if (const cloudstore::Status s = Store(tables, kApplications, application); !s.ok())
        return failure(QStringLiteral("%1 00177/00001: %2").arg(kApplications, Why(s)));
    print(QStringLiteral("key-check entity: %1 00177/00001").arg(kApplications));

    if (const cloudstore::Status s = cloudstore::BlobClient(endpoint).CreateContainer(container); !s.ok())
        return failure(QStringLiteral("container %1: %2").arg(container, Why(s)));
    print(QStringLiteral("container: ") + container);

    static const char* const kNames[] = {"Anna Demo", "Bruno Demo", "Carla Demo"};
    QStringList users;
    for (int id = 1; id <= 3; ++id) {
        RemoteUserInfo u;
        u.agenzia = kAgency;
        u.idutente = id;
        u.rowKey = kAgency + QString::asprintf("%05d", id);
        u.nomeutente = QString::fromLatin1(kNames[id - 1]);
        u.email = QStringLiteral("user%1@tavio.example").arg(id);
        u.attivo = true;
        if (const cloudstore::Status s = Store(tables, kUsers, UserEntity(partition, u)); !s.ok())
            return failure(QStringLiteral("user %1: %2").arg(u.rowKey, Why(s)));
        users << u.rowKey + QLatin1Char(' ') + u.nomeutente;
    }
    print(QStringLiteral("users of %1: %2").arg(partition, users.join(QStringLiteral(", "))));

    RemoteBranchInfo branch;
    branch.code = kAgency + partition;
    branch.cliente = QStringLiteral("Tavio demo branch");
    branch.KFactor = 1.0;
    if (const cloudstore::Status s = Store(tables, kBranches, BranchEntity(partition, branch)); !s.ok())
        return failure(QStringLiteral("branch %1: %2").arg(branch.code, Why(s)));
    print(QStringLiteral("branch of %1: %2").arg(partition, branch.code));
    return 0;
}

int ListStatus(cloudstore::Endpoint endpoint, int company) {
    const QString partition = QString::asprintf("%05d", company);
    cloudstore::TableClient tables(endpoint);
    std::vector<cloudstore::Entity> rows;
    if (const cloudstore::Status s = Partition(tables, kStatus, partition, rows); !s.ok())
        return failure(QStringLiteral("%1: %2").arg(kStatus, Why(s)));
    // Oldest first: the time of writing follows the first "-" of the key.
    auto time = [](const cloudstore::Entity& e) { return e.rowKey.mid(e.rowKey.indexOf(u'-') + 1); };
    std::stable_sort(rows.begin(), rows.end(), [&](const cloudstore::Entity& a, const cloudstore::Entity& b) {
        return time(a) < time(b);
    });
    print(QStringLiteral("status records of %1: %2").arg(partition).arg(rows.size()));
    for (const cloudstore::Entity& e : rows)
        print(QStringLiteral("  %1  %2  %3").arg(e.rowKey, Text(e, "status"), Text(e, "messaggio")));
    return 0;
}

int ListOffers(cloudstore::Endpoint endpoint, int company) {
    const QString partition = QString::asprintf("%05d", company);
    cloudstore::TableClient tables(endpoint);
    std::vector<cloudstore::Entity> rows;
    if (const cloudstore::Status s = Partition(tables, kOffers, partition, rows); !s.ok())
        return failure(QStringLiteral("%1: %2").arg(kOffers, Why(s)));
    print(QStringLiteral("shared offers of %1: %2").arg(partition).arg(rows.size()));
    for (const cloudstore::Entity& e : rows)
        print(QStringLiteral("  %1  %2  shared %3").arg(e.rowKey, Text(e, "cliente"), Text(e, "shared")));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QString command, programFolder, credentials, account, keyEnv, tableUrl, blobUrl, caFile;
    int company = 1;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        auto value = [&](QString& out) {
            if (i + 1 >= argc) return false;
            out = QString::fromLocal8Bit(argv[++i]);
            return true;
        };
        QString v;
        bool ok = true;
        if (std::strcmp(a, "--company") == 0) {
            ok = value(v);
            company = v.toInt(&ok);
            ok = ok && company >= 0 && company <= 99999;
        } else if (std::strcmp(a, "--program-folder") == 0) {
            ok = value(programFolder);
        } else if (std::strcmp(a, "--credentials") == 0) {
            ok = value(credentials);
        } else if (std::strcmp(a, "--account") == 0) {
            ok = value(account);
        } else if (std::strcmp(a, "--key-env") == 0) {
            ok = value(keyEnv);
        } else if (std::strcmp(a, "--table-endpoint") == 0) {
            ok = value(tableUrl);
        } else if (std::strcmp(a, "--blob-endpoint") == 0) {
            ok = value(blobUrl);
        } else if (std::strcmp(a, "--ca-file") == 0) {
            ok = value(caFile);
        } else if (a[0] != '-' && command.isEmpty()) {
            command = QString::fromLocal8Bit(a);
        } else {
            ok = false;
        }
        if (!ok) return usage();
    }
    if (command != QLatin1String("seed") && command != QLatin1String("status") &&
        command != QLatin1String("offers"))
        return usage();
    if (account.isEmpty() != keyEnv.isEmpty()) return usage();

    CloudSettings settings = CloudSettings::FromInstallation(programFolder);
    if (!tableUrl.isEmpty()) settings.tableEndpoint = tableUrl;
    if (!blobUrl.isEmpty()) settings.blobEndpoint = blobUrl;
    if (!caFile.isEmpty()) settings.caFile = caFile;

    QString key, alternate;
    if (!account.isEmpty()) {
        key = qEnvironmentVariable(qPrintable(keyEnv));
        if (key.isEmpty())
            return failure(QStringLiteral("the environment variable %1 holds no key").arg(keyEnv));
    } else {
        // The credentials as the program reads them: deciphered in memory only.
        CCloudManager reader;
        reader.SetPassPhrase(CloudPassPhrase(programFolder));
        const QString file = credentials.isEmpty() ? QStringLiteral("azure.cfg") : credentials;
        if (!reader.ReadCredentials(account, key, alternate, file) || account.isEmpty() || key.isEmpty())
            return failure(QStringLiteral("the credentials file %1 cannot be read (missing, no pass phrase "
                                          "set, or enciphered with another one)")
                               .arg(file));
    }

    cloudstore::Endpoint endpoint = settings.EndpointFor(account, key.toLatin1(), true);
    // The program's rule: the alternate key replaces the key only when the
    // service refuses the key itself.
    std::vector<QString> names;
    cloudstore::Status check = cloudstore::TableClient(endpoint).ListTables(names);
    if (!check.ok() && cloudstore::IsAuthenticationRefusal(check) && !alternate.isEmpty() &&
        alternate != key) {
        endpoint.key = alternate.toLatin1();
        check = cloudstore::TableClient(endpoint).ListTables(names);
        if (check.ok()) print(QStringLiteral("the access key was refused: the alternate key is in use"));
    }
    if (!check.ok())
        return failure(QStringLiteral("%1 at %2: %3").arg(account, endpoint.tableUrl, Why(check)));
    print(QStringLiteral("account %1: tables at %2, blobs at %3")
              .arg(account, endpoint.tableUrl, endpoint.blobUrl));

    if (command == QLatin1String("seed")) return Seed(endpoint, company);
    if (command == QLatin1String("status")) return ListStatus(endpoint, company);
    return ListOffers(endpoint, company);
}
