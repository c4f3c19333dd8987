#pragma once
// A cloud store of shared offers on the storage emulator for the remote
// project list and its dialog: the four tables and the company's container,
// cloud managers set up on it through an enciphered credentials file, users
// and branches stored as an administrator stores them, and a few shared
// offers of agency "0000" (one held by another user, one free with lock 0,
// one not shared) plus some that the usual search leaves out.
#include "cloud/CloudManager.h"
#include "cloud/CloudRecords.h"
#include "platform/cloudstore/CloudStore.h"
#include "platform/crypto/Crypto.h"
#include "tests/support/Azurite.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace zantest {

class RemoteStore {
public:
    static constexpr int kCompany = 1; // the partition "00001" and the container "txp00001"
    static constexpr int kYear = 2026;

    // The tables and the container; false (with the reason) when the emulator does not answer.
    bool Prepare(QString* why) {
        if (!azurite.running()) {
            *why = azurite.error();
            return false;
        }
        zan::cloudstore::TableClient tables(azurite.endpoint());
        for (const char* t : {"REMOTEOFFERZan", "STATUSIDREMOTEOFFER", "USERS", "BRANCHES"}) {
            const zan::cloudstore::Status s = tables.CreateTable(QString::fromLatin1(t));
            if (!s.ok()) {
                *why = s.text;
                return false;
            }
        }
        zan::cloudstore::BlobClient blobs(azurite.endpoint());
        const zan::cloudstore::Status s =
            blobs.CreateContainer(QStringLiteral("txp%1").arg(kCompany, 5, 10, QChar('0')));
        if (!s.ok()) *why = s.text;
        return s.ok();
    }

    // A manager of the company, ready on the emulator.
    std::unique_ptr<zan::CCloudManager> Manager() {
        const QByteArray phrase = "remote list test phrase";
        const QString file = dir.filePath(QStringLiteral("azure.cfg"));
        if (!QFile::exists(file)) {
            const QByteArray plain =
                QByteArray(Azurite::kAccount) + '\n' + Azurite::kKey + '\n' + Azurite::kKey + '\n';
            QByteArray cipher;
            if (!zan::crypto::Rc4Md5(phrase, plain, cipher)) return nullptr;
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly) || f.write(cipher) != cipher.size()) return nullptr;
        }
        auto m = std::make_unique<zan::CCloudManager>();
        zan::CloudSettings settings;
        settings.tableEndpoint = azurite.tableUrl();
        settings.blobEndpoint = azurite.blobUrl();
        m->SetSettings(settings);
        m->SetPassPhrase(phrase);
        m->Init(file, false, 0);
        m->SetUserID(kCompany);
        return m;
    }

    bool AddUser(const QString& agency, int idutente, const QString& name, bool active = true) {
        zan::RemoteUserInfo u;
        u.agenzia = agency;
        u.idutente = idutente;
        u.nomeutente = name;
        u.attivo = active;
        zan::cloudstore::Entity e = zan::UserEntity(PartitionKey(), u);
        return zan::cloudstore::TableClient(azurite.endpoint()).InsertEntity(QStringLiteral("USERS"), e).ok();
    }

    bool AddBranch(const QString& agency) {
        zan::RemoteBranchInfo b;
        b.agenzia = agency;
        b.idutente = kCompany;
        b.ditta = QStringLiteral("Filiale ") + agency;
        b.KFactor = 3.5;
        zan::cloudstore::Entity e = zan::BranchEntity(PartitionKey(), b);
        return zan::cloudstore::TableClient(azurite.endpoint())
            .InsertEntity(QStringLiteral("BRANCHES"), e)
            .ok();
    }

    // Shares an offer through the manager, with a small file as its archive.
    bool Share(zan::CCloudManager& m, const zan::RemoteOfferInfo& info) {
        const QString file = dir.filePath(QStringLiteral("offer%1.zip").arg(info.idofferta));
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write("PK archive of offer " + QByteArray::number(info.idofferta));
        f.close();
        return m.AddProject(info, file);
    }

    static zan::RemoteOfferInfo Offer(const QString& agency, int owner, int year, int number, int id) {
        zan::RemoteOfferInfo o;
        o.agenzia = agency;
        o.idutente = owner;
        o.anno = year;
        o.numero = number;
        o.idofferta = id;
        o.nmacchine = 1;
        o.dataoffer.value = QDateTime(QDate(year, 3, 10), QTime(0, 0));
        return o;
    }

    // Users 12 and 15 of agency "0000" (16 inactive), user 20 of "LO01",
    // the branch of "0000"; the shared offers of agency "0000" in the year:
    //   45 of user 12, not shared (-1);   46 of user 12, held by user 15;
    //   47 of user 15, free (0);          48 of user 33, who is no user;
    // offer 44 of user 12 of the year before, which the search of the year
    // finds too (its key range is bounded by the year only at its ends), and
    // offer 50 of agency "LO01".
    bool SeedStandard(zan::CCloudManager& m) {
        bool ok = AddUser(QStringLiteral("0000"), 12, QStringLiteral("Mario Rossi")) &&
                  AddUser(QStringLiteral("0000"), 15, QStringLiteral("Luca Bianchi")) &&
                  AddUser(QStringLiteral("0000"), 16, QStringLiteral("Ex Utente"), false) &&
                  AddUser(QStringLiteral("LO01"), 20, QStringLiteral("Anna Verdi")) &&
                  AddBranch(QStringLiteral("0000"));
        zan::RemoteOfferInfo a = Offer(QStringLiteral("0000"), 12, kYear, 45, 101);
        a.cliente = QStringLiteral("Rossi Impianti");
        a.riferimento = QStringLiteral("Ospedale Nord");
        a.revisione = QStringLiteral("rev3");
        a.OffertaS = QStringLiteral("Off. 45/26");
        a.totale = 12500.5;
        a.nmacchine = 2;
        a.dataoffer.value = QDateTime(QDate(kYear, 3, 10), QTime(10, 30));
        zan::RemoteOfferInfo b = Offer(QStringLiteral("0000"), 12, kYear, 46, 102);
        b.cliente = QStringLiteral("Bianchi & Figli");
        b.riferimento = QStringLiteral("Scuola d'arte");
        b.OffertaS = QStringLiteral("Off. 46/26");
        b.totale = 8000;
        b.nmacchine = 3;
        b.shared = 15;
        zan::RemoteOfferInfo c = Offer(QStringLiteral("0000"), 15, kYear, 47, 103);
        c.cliente = QStringLiteral("Verdi Costruzioni");
        c.riferimento = QStringLiteral("Uffici");
        c.OffertaS = QStringLiteral("Off. 47/26");
        c.totale = 1234.25;
        c.shared = 0;
        zan::RemoteOfferInfo d = Offer(QStringLiteral("0000"), 33, kYear, 48, 104);
        d.cliente = QStringLiteral("Neri Srl");
        d.riferimento = QStringLiteral("Magazzino");
        d.OffertaS = QStringLiteral("Off. 48/26");
        d.totale = 500;
        zan::RemoteOfferInfo old = Offer(QStringLiteral("0000"), 12, kYear - 1, 44, 90);
        old.cliente = QStringLiteral("Anno prima");
        old.riferimento = QStringLiteral("Archivio");
        old.OffertaS = QStringLiteral("Off. 44/25");
        old.totale = 300;
        zan::RemoteOfferInfo other = Offer(QStringLiteral("LO01"), 20, kYear, 50, 110);
        other.cliente = QStringLiteral("Lombarda Clima");
        other.totale = 777;
        for (const zan::RemoteOfferInfo& o : {a, b, c, d, old, other})
            ok = ok && Share(m, o);
        return ok;
    }

    static QString PartitionKey() { return QStringLiteral("%1").arg(kCompany, 5, 10, QChar('0')); }

    Azurite azurite;
    QTemporaryDir dir;
};

} // namespace zantest
