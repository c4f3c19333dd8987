/*
 * Lets a test run several installations of the program side by side that can share one cloud
 * object. SyncFixture prepares the global texts and configuration, install() then copies and opens
 * a database, and sync() joins that installation's offer, database and user with the cloud the
 * test passes in. FakeCloud answers from its maps, notes the lock, unlock and file calls made to
 * it, and fails on order. Its fields are guarded by one mutex, which a test must take too when it
 * reads them while a background upload may be running.
 */
#pragma once
// Installations of the program as the remote-project tests need them: each
// its own offers database (the owner's a copy of the demo offers, the others
// an empty one), its offer object and its user, in a private folder; remote
// projects configured; the texts in English; messages recorded. And a cloud
// that keeps its shared offers, locks and blobs in memory, with failures to
// order, for the tests that do not need the store itself.
#include "cloud/RemoteSync.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/ui/Notifier.h"
#include "platform/zip/Zip.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>

namespace zantest {

class SyncSettings : public zan::IImpostazioniOfferta {
public:
    explicit SyncSettings(QString user) : user_(std::move(user)) {}
    int DefEcodesign() const override { return 1; }
    QString UserName() const override { return user_; }
    int Version() const override { return 7; }
    QString Release() const override { return QStringLiteral("6.2"); }
    QString ExportPath() const override { return QStringLiteral("EXPORT"); }
    QString ExportPathJov() const override { return QStringLiteral("EXPORT\\Jov"); }

private:
    QString user_;
};

// One installation: its offers database, offer and user.
struct Installation {
    QString name;
    std::unique_ptr<zan::CDataSource> ds;
    std::unique_ptr<zan::CDBOfferte> db;
    std::unique_ptr<zan::COffer> offer;
    zan::RemoteSyncUser user;

    // name must be set before this call, as it becomes part of the data source's name. On failure
    // offer stays null, so neither sync() nor takeDemoOffer() may be called then.
    bool open(const QString& file, const QString& userName, int userId) {
        ds = std::make_unique<zan::CDataSource>(QStringLiteral("dsOfferteSync") + name,
                                                QStringLiteral("offerte.mdb"), zan::db::Access::ReadWrite);
        db = std::make_unique<zan::CDBOfferte>();
        if (!zan::OpenDataSource(file, *ds, {}, {}) || !db->OpenConnection(*ds)) return false;
        offer = std::make_unique<zan::COffer>(std::make_shared<SyncSettings>(userName));
        offer->SetDatabases(db.get(), nullptr, nullptr);
        offer->NomeUtente = userName;
        user.userId = user.recordUser = userId;
        user.agency = QStringLiteral("0000");
        return true;
    }
    // The order matters: the offer goes first because it was handed a bare pointer to db, then the
    // source is closed, and the other objects follow. ds is null when open() was never called.
    ~Installation() {
        offer.reset();
        if (ds) ds->Close();
        db.reset();
        ds.reset();
    }
    zan::CRemoteSync sync(std::shared_ptr<zan::IRemoteCloud> cloud) {
        return zan::CRemoteSync(*offer, *db, std::move(cloud), user);
    }
    // One value of a query with bound values (null when there is no row).
    QVariant value(const QString& sql, const QVariantList& values = {}) {
        // A statement that cannot be prepared or bound also gives an invalid QVariant, so a
        // mistyped query looks like a missing row. Columns count from 1.
        zan::db::Statement st = db->Session().prepare(sql);
        if (!st.isValid() || !st.bindAll(values) || !st.next()) return {};
        return st.value(1);
    }
    // A bound value cannot stand for a table name, so it is put into the text. A failed query
    // counts as 0, like an empty table.
    int count(const QString& table) {
        return value(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table)).toInt();
    }
    // The demo offer made the current offer, as loaded from its row.
    void takeDemoOffer() {
        namespace offerta = demo::offerta;
        zan::COffer& o = *offer;
        o.IDOffer = offerta::kIdOfferta;
        o.ANNO = offerta::kAnno;
        o.PROGR = offerta::kProgr;
        o.CLIENTE = QString::fromUtf8(offerta::kCliente.data(), qsizetype(offerta::kCliente.size()));
        // Read from the database and not from the demo constants, so the installation must hold
        // the demo row; otherwise the reference becomes an empty string.
        o.RiferimentoCliente =
            value(QStringLiteral("SELECT RIFERIMENTO FROM OFFERTE WHERE IDOFFER = ?"), {offerta::kIdOfferta})
                .toString();
        o.DataOfferta = QDateTime(QDate(2019, 12, 31), QTime(0, 0));
        o.LOCKED = o.EXPORT = -1;
    }
};

// The shared offers, locks and blobs of a store, in memory. Thread-safe: the
// background job uploads through it too.
class FakeCloud : public zan::IRemoteCloud {
public:
    // The holder is kept beside info: locking and unlocking change shared alone, so info.shared
    // can be out of date. Values of 0 or below mean that nobody holds the offer.
    struct Row {
        zan::RemoteOfferInfo info;
        int shared = -1;
    };

    bool IsCloudReady() override {
        std::lock_guard lock(m);
        return ready;
    }
    void ClearCloudReady() override {
        std::lock_guard lock(m);
        ready = false;
        ++clears;
    }
    // Counts the request and returns 0 but does not raise ready; a test that wants the cloud back
    // sets ready itself.
    int RefreshCloudReady() override {
        std::lock_guard lock(m);
        ++refreshes;
        return 0;
    }
    bool LockProject(const QString& key, int user) override {
        std::lock_guard lock(m);
        calls << QStringLiteral("lock %1 %2").arg(key).arg(user);
        auto r = rows.find(key);
        if (r == rows.end())
            return fail(QStringLiteral("Error [404]: The specified resource does not exist.\n"));
        // A refused lock leaves an empty error text, unlike a missing offer. With shared at 12,
        // user 15 is refused and user 12 may lock again.
        if (user <= 0 || (r->second.shared > 0 && r->second.shared != user)) return fail({});
        r->second.shared = user;
        return true;
    }
    bool UnlockProject(const QString& key, int user) override {
        std::lock_guard lock(m);
        calls << QStringLiteral("unlock %1 %2").arg(key).arg(user);
        auto r = rows.find(key);
        if (failUnlock || r == rows.end()) return fail(QStringLiteral("Error [500]: unlock refused\n"));
        // An offer nobody holds can be unlocked by any user, and the call succeeds.
        if (r->second.shared > 0 && r->second.shared != user)
            return fail(QStringLiteral("Project held by user %1").arg(r->second.shared));
        r->second.shared = -1;
        return true;
    }
    bool DownloadUserFile(const QString& target, const QString& blob) override {
        std::lock_guard lock(m);
        calls << QStringLiteral("download %1").arg(blob);
        if (!failDownload.isEmpty()) return fail(failDownload);
        auto b = blobs.find(blob);
        if (b == blobs.end())
            return fail(QStringLiteral("Error [404]: The specified blob does not exist.\n"));
        return writeAll(target, b->second) || fail(QStringLiteral("Error [-1]: cannot write\n"));
    }
    bool AddProject(const zan::RemoteOfferInfo& info, const QString& file) override {
        std::lock_guard lock(m);
        const QString key = zan::OfferKey(info);
        calls << QStringLiteral("add %1").arg(key);
        if (!failAdd.isEmpty()) return fail(failAdd);
        // The file is read before the maps are touched, so a failed call leaves row and blob as
        // they were. An empty file counts as unreadable.
        const QByteArray bytes = readAll(file);
        if (bytes.isEmpty()) return fail(QStringLiteral("Error [-1]: The file to share cannot be read\n"));
        Row& row = rows[key];
        row.info = info;
        // The caller's blob name is replaced by the key under which the bytes are stored below.
        // Sharing again overwrites the row, its holder included, without asking who holds it.
        row.info.blobname = key;
        row.shared = info.shared;
        blobs[key] = bytes;
        last.clear();
        return true;
    }
    bool DeleteRemoteOffer(const zan::RemoteOfferInfo& info) override {
        std::lock_guard lock(m);
        const QString key = zan::OfferKey(info);
        calls << QStringLiteral("delete %1").arg(key);
        // erase gives the number of rows removed, 1 or 0. The bytes stay in blobs and can still be
        // downloaded once the row is gone.
        return rows.erase(key) == 1 ||
               fail(QStringLiteral("Error [404]: The specified resource does not exist.\n"));
    }
    QString LastErrorText() override {
        std::lock_guard lock(m);
        return last;
    }

    // The record of a shared offer as the remote project dialog reads it.
    zan::RemoteOfferInfo record(const QString& key) {
        std::lock_guard lock(m);
        zan::RemoteOfferInfo r = rows.at(key).info;
        r.shared = rows.at(key).shared;
        return r;
    }
    int shared(const QString& key) {
        std::lock_guard lock(m);
        // -99 marks a missing row and cannot be mistaken for -1, a row nobody holds.
        return rows.count(key) ? rows.at(key).shared : -99;
    }

    // Recursive, so a test that holds it while looking at the fields can still call the cloud's
    // methods on the same thread.
    std::recursive_mutex m;
    bool ready = true;
    int clears = 0, refreshes = 0;
    std::map<QString, Row> rows;
    std::map<QString, QByteArray> blobs;
    QString failAdd, failDownload;
    bool failUnlock = false;
    QString last;
    QStringList calls;

private:
    // Expects m to be held by the caller. Of the calls that succeed, AddProject alone clears last;
    // after the others an older text remains.
    bool fail(const QString& text) {
        last = text;
        return false;
    }
};

// Remote projects configured, English texts, messages recorded, and the
// installations' folder.
class SyncFixture : public ::testing::Test {
protected:
    void SetUp() override {
        zan::SetLineaProdotto(1);
        ASSERT_TRUE(dir_.isValid());
        zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(::theTextTable.Open(QStringLiteral("English"), 0));
        // Whether the key existed is remembered apart from its value: a missing key reads as 0,
        // and TearDown must then remove it, not leave a 0 behind.
        hadRemote_ = ::theConfigNumbers.contains(QStringLiteral("REMOTEPROJECT"));
        oldRemote_ = ::theConfigNumbers.value(QStringLiteral("REMOTEPROJECT"));
        ::theConfigNumbers[QStringLiteral("REMOTEPROJECT")] = 1;
    }
    void TearDown() override {
        if (hadRemote_)
            ::theConfigNumbers[QStringLiteral("REMOTEPROJECT")] = oldRemote_;
        else
            ::theConfigNumbers.remove(QStringLiteral("REMOTEPROJECT"));
        ::theTextTable.Close();
        zan::text::SetArchiveFolder(QString());
    }

    // An installation on a copy of the demo offers (withDemo) or of the
    // program's empty offers database.
    std::unique_ptr<Installation> install(const QString& name, const QString& userName, int userId,
                                          bool withDemo) {
        auto inst = std::make_unique<Installation>();
        inst->name = name;
        const QString file = QDir(dir_.path()).filePath(name + QStringLiteral(".mdb"));
        const QString from = stage(withDemo ? QStringLiteral("archivi/offerteDemo.mdb")
                                            : QStringLiteral("archivi/offerte.mdb"));
        // QFile::copy does not replace an existing file, so a name can be used once per test.
        if (!QFile::copy(from, file)) {
            // ADD_FAILURE, because ASSERT cannot be used in a function that returns a value. The
            // caller gets null and has to check for it.
            ADD_FAILURE() << "cannot copy " << from.toStdString();
            return nullptr;
        }
        // A copy takes over the permissions of its source; a read-only source would give a
        // database that cannot be opened for writing.
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        if (!inst->open(file, userName, userId)) {
            ADD_FAILURE() << "the offers database of " << name.toStdString() << " does not open";
            return nullptr;
        }
        if (withDemo) inst->takeDemoOffer();
        return inst;
    }
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    QStringList said() { return notes_->texts(); }

    QTemporaryDir dir_;
    zan::ScopedRecordingNotifier notes_;

private:
    bool hadRemote_ = false;
    double oldRemote_ = 0;
};

} // namespace zantest
