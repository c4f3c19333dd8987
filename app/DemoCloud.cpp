/*
 * Plays a sharing scenario against the cloud store and prints each step: the owner shares an
 * offer, a second user opens it, a third tries, the second releases it and the third tries again.
 * The users are separate installations in one process, each with its own database copy in a
 * temporary folder, while all of them share the one cloud manager. The state of the lock is read
 * back from the store after each opening and after a successful release, not remembered locally.
 * At the end the status records written since the run began are listed. The entry point first
 * checks that the cloud can be used and records user messages during the run.
 */
#include "app/DemoCloud.h"

#include "app/AppInfo.h"
#include "cloud/CloudManager.h"
#include "cloud/RemoteSync.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <optional>

namespace zan {

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kStatusTable = QStringLiteral("STATUSIDREMOTEOFFER");

// One user's installation: a private copy of an offers database, its offer
// object and who works on it.
struct Installation {
    std::unique_ptr<CDataSource> ds;
    CDBOfferte db;
    std::unique_ptr<COffer> offer;
    // Filled in by the sequence, not by Open; it must be set before Sync is called.
    RemoteSyncUser user;

    Installation() = default;
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    // The offer holds a pointer to db, so it goes first, and the data source is closed after it.
    // This also serves an installation whose Open stopped halfway, where either pointer may still
    // be null.
    ~Installation() {
        offer.reset();
        if (ds) ds->Close();
    }

    // Works on a writable copy, so the shipped database is never changed by the run. The offer is
    // created last, once the connection is open. After false it may still be null and Sync must
    // not be called.
    bool Open(const QString& shipped, const QString& copy, const QString& name,
              const std::shared_ptr<Profile>& profile) {
        if (!CopiaScrivibile(shipped, copy)) return false;
        ds = std::make_unique<CDataSource>(name, QStringLiteral("offerte.mdb"), db::Access::ReadWrite);
        if (!OpenDataSource(copy, *ds, {}, {}) || !db.OpenConnection(*ds)) return false;
        offer = std::make_unique<COffer>(profile ? std::make_shared<CImpostazioniProfilo>(profile) : nullptr);
        offer->TestMode = true;
        offer->SetDatabases(&db, nullptr, nullptr);
        return true;
    }
    // A new sync object for each operation, over the offer, database and user of this
    // installation.
    CRemoteSync Sync(CCloudManager& cloud) { return CRemoteSync(*offer, db, RemoteCloudOf(cloud), user); }
};

// The manager's last error on one line.
QString ErrorOf(CCloudManager& cloud) {
    QString e = cloud.LastErrorText().trimmed();
    return e.isEmpty() ? QStringLiteral("no error text") : e.replace(u'\n', u' ');
}

// The messages shown since the last call, on one line.
QString Said(RecordingNotifier& messages) {
    // Emptying the recorder after each reading ties the texts to the step just done; without it a
    // later refusal would repeat earlier messages.
    QString text = messages.texts().join(QStringLiteral("; "));
    messages.clear();
    return text.replace(u'\n', u' ');
}

// The value is the number of the user who holds the offer: 12 gives "held by 12", while zero or
// less gives "free".
QString LockText(int shared) {
    return shared > 0 ? QStringLiteral("held by %1").arg(shared) : QStringLiteral("free");
}

// The shared offer's record as the store keeps it now.
std::optional<RemoteOfferInfo> Stored(CCloudManager& cloud, const QString& agency, int year,
                                      const QString& key) {
    // A failed search returns a negative count, so the loop is skipped and the result is empty,
    // just as when the key is not found.
    const int n = cloud.SearchRemoteOffers(agency, -1, year, false, -1, {}, {}, 0);
    for (int i = 0; i < n; ++i) {
        RemoteOfferInfo r;
        if (cloud.GetRemoteOfferAt(i, r) && r.rowKey == key) return r;
    }
    return std::nullopt;
}

// Why the demo does not run, or empty.
QString OffReason(const StartupInfo& info, CCloudManager& cloud, bool disabled) {
    if (disabled) return QStringLiteral("Options NOCLOUD 1");
    // A missing profile counts as 0 and ends the checks here. The user check further down relies
    // on this when it dereferences the profile.
    const int cloudAct =
        info.profile ? info.profile->GetProfileInt(kOptions, QStringLiteral("CLOUDACT"), 0) : 0;
    if (cloudAct != 1) return QStringLiteral("Options CLOUDACT %1").arg(cloudAct);
    if (!cloud.IsCloudReady()) return QStringLiteral("the store is not ready");
    if (!RemoteProjectsOn()) return QStringLiteral("the brand configuration has no REMOTEPROJECT 1");
    if (cloud.UserId.isEmpty()) return QStringLiteral("no company");
    if (RemoteSyncUser::FromProfile(*info.profile).userId <= 0)
        return QStringLiteral("no user number in Options IDUTENTE");
    return {};
}

// The sequence, with the notifier recording.
void RunSequence(const StartupInfo& info, CCloudManager& cloud, const CloudSettings& settings,
                 RecordingNotifier& messages, QTextStream& out) {
    const QString archive = FolderOf(info, QStringLiteral("SharedMDBPathNew"));
    const QString offers = FolderOf(info, QStringLiteral("SharedMDBPathOff"));
    // Declared before the installations so that it is destroyed after them: their databases are
    // closed by the time the folder and its copies are removed.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        out << "  no temporary folder\n";
        return;
    }

    // The owner and the demo offer, as loaded from its row.
    Installation owner;
    owner.user = RemoteSyncUser::FromProfile(*info.profile);
    if (!owner.Open(QDir(archive).filePath(QStringLiteral("offerteDemo.mdb")),
                    dir.filePath(QStringLiteral("1.mdb")), QStringLiteral("dsOfferteCloud1"), info.profile)) {
        out << "  the demo offer cannot be read\n";
        return;
    }
    int idOffer = -1;
    {
        // Takes the lowest offer number in the copy. If the query cannot run, idOffer stays -1 and
        // the check below ends the run. The block destroys the statement before the offer is
        // loaded.
        db::Statement st = owner.db.Session().prepare(QStringLiteral("SELECT MIN(IDOFFER) FROM OFFERTE"));
        if (st.isValid() && st.next()) idOffer = st.toInt(1);
    }
    COffer& o = *owner.offer;
    if (idOffer <= 0 || !o.LoadTestataOfferta(idOffer, true)) {
        out << "  the demo offer cannot be read\n";
        return;
    }
    o.IDOffer = idOffer;
    // Drops whatever loading the offer has said, so that it is not printed as the answer to a
    // later step.
    Said(messages);
    const QString agency = owner.user.agency;
    const int year = o.ANNO;
    const QString offerText = QStringLiteral("%1/%2").arg(o.PROGR).arg(o.ANNO);
    // Identifies the shared record from here on: it picks the offer out of the searches and names
    // it for the unlock.
    const QString key = OfferKey(agency, owner.user.recordUser, o.ANNO, o.PROGR, idOffer);
    // The status records of this run: written from now on.
    const QString stampKey = StatusRowKey(StatIDRemoteOfferInfo(), now().toUTC());
    // Keeps the part of a fresh row key after its first dash, the time stamp. Records with a
    // smaller stamp belong to earlier runs and are left out at the end, so this must be taken
    // before the first sharing step.
    const QString since = stampKey.mid(stampKey.indexOf(u'-') + 1);

    // 1. Shared by its owner: the archive uploaded and the record added.
    const int exported = owner.Sync(cloud).SyncRemoteProject(2);
    out << "  user " << owner.user.userId << " shares the demo offer " << offerText << ": ";
    if (exported != 1) {
        out << "failed (EXPORT " << exported << "): " << ErrorOf(cloud) << "\n";
        return;
    }
    out << "shared (EXPORT 1)\n";

    // 2. The shared offers of the agency and year.
    const int found = cloud.SearchRemoteOffers(agency, -1, year, false, -1, {}, {}, 0);
    if (found < 0) {
        out << "  the search failed: " << ErrorOf(cloud) << "\n";
        return;
    }
    out << "  shared offers of agency " << agency << ", year " << year << ": " << found << "\n";
    for (int i = 0; i < found; ++i) {
        RemoteOfferInfo r;
        if (cloud.GetRemoteOfferAt(i, r))
            out << "    " << r.rowKey << "  " << r.cliente << "  shared " << r.shared << "\n";
    }
    const std::optional<RemoteOfferInfo> shared = Stored(cloud, agency, year, key);
    if (!shared) {
        out << "  the shared offer " << key << " is not listed\n";
        return;
    }
    // Made once, before anybody opens the offer, and used for all three openings. It therefore
    // does not follow the lock; the current holder is read with lockNow.
    const RemoteProjectChoice choice = RemoteProjectChoice::FromRecord(*shared, false);

    // 3. The other users, each on an empty offers database of his own.
    const QString emptyOffers = QDir(offers).filePath(QStringLiteral("offerte.mdb"));
    Installation others[2];
    // The other users take the numbers after the owner's and keep his agency: with owner 7 they
    // are 8 and 9, working on 2.mdb and 3.mdb.
    for (int i = 0; i < 2; ++i) {
        others[i].user = owner.user;
        others[i].user.userId = others[i].user.recordUser = owner.user.userId + 1 + i;
        if (!others[i].Open(emptyOffers, dir.filePath(QStringLiteral("%1.mdb").arg(i + 2)),
                            QStringLiteral("dsOfferteCloud%1").arg(i + 2), info.profile)) {
            out << "  no empty offers database for user " << others[i].user.userId << "\n";
            return;
        }
    }
    // Searches the store again at each call, so the printed state includes what the last step
    // changed there.
    auto lockNow = [&] {
        const std::optional<RemoteOfferInfo> r = Stored(cloud, agency, year, key);
        return r ? LockText(r->shared) : QStringLiteral("not listed: ") + ErrorOf(cloud);
    };
    // The messages are collected right after the attempt, and a refusal without any falls back on
    // the manager's last error. That text is printed before lockNow, which runs a search of its
    // own on the same manager.
    auto open = [&](Installation& who) {
        const RemoteOpenResult r = who.Sync(cloud).OpenRemoteProject(choice);
        out << "  user " << who.user.userId << " opens it: ";
        const QString said = Said(messages);
        if (r.imported)
            out << "imported as offer " << r.newOfferId << " (LOCKED " << r.lockValue << "), ";
        else
            out << "refused (" << (said.isEmpty() ? ErrorOf(cloud) : said) << "), ";
        out << lockNow() << "\n";
        if (r.imported && !said.isEmpty()) out << "    message: " << said << "\n";
    };
    Installation& second = others[0];
    Installation& third = others[1];
    // The order is the point of the scenario: the third user tries after the second has opened the
    // offer and before it is released.
    open(second);
    open(third);

    // 4. Released by the holder, then taken by the third user.
    const bool released = cloud.UnlockProject(key, second.user.userId);
    // The unlock's record is written on a thread of its own: waited for,
    // so that the records follow the steps.
    cloud.WaitStatusRecords(5000);
    out << "  user " << second.user.userId
        << " unlocks it: " << (released ? lockNow() : QStringLiteral("failed: ") + ErrorOf(cloud)) << "\n";
    // The same user and the same choice as in the earlier attempt, so a different answer comes
    // from the unlock in between.
    open(third);

    // 5. The status records of the offer written by these steps, oldest first.
    cloud.WaitStatusRecords(5000);
    // Each step runs only while code is 0, so the code reported below is that of the first step
    // that failed.
    MyTable table(cloud.AccountName, cloud.AccessKey, settings);
    int code = table.SetTableName(kStatusTable);
    if (code == 0)
        code = table.Config(QStringLiteral("QueryString=$filter=PartitionKey eq '%1' and idunivoco eq %2")
                                .arg(cloud.UserId)
                                .arg(o.PROGR));
    if (code == 0) code = table.QueryEntities();
    if (code != 0) {
        out << "  the status records cannot be read: "
            << CloudErrorText(code, table.LastErrorText()).trimmed() << "\n";
        return;
    }
    struct Row {
        QString time, key, message;
        int status;
    };
    std::vector<Row> rows;
    // Number and year, each padded to four digits: offer 42 of 2024 gives "00422024".
    const QString offerPart =
        QStringLiteral("%1%2").arg(o.PROGR, 4, 10, QLatin1Char('0')).arg(o.ANNO, 4, 10, QLatin1Char('0'));
    for (int i = 0; i < table.RowCount(); ++i) {
        if (table.SetCurrentRow(i) != 0) continue;
        const QString rowKey = table.RowKey();
        const int dash = rowKey.indexOf(u'-');
        // The offer part is the eight characters just before the first dash, so with the dash at
        // 12 it is characters 4 to 11. A dash below 8 leaves no room for it, which also covers a
        // key without any dash. The rest of the key is compared with the start stamp as text.
        if (dash < 8 || rowKey.mid(dash - 8, 8) != offerPart || rowKey.mid(dash + 1) < since) continue;
        const EntityReader e(table);
        // Reads the row selected by SetCurrentRow above, so it is made anew for each row.
        rows.push_back({rowKey.mid(dash + 1), rowKey, e.Text(QStringLiteral("messaggio"), true),
                        e.Int(QStringLiteral("status"), 0)});
    }
    // Records with the same stamp are ordered by their full key, which keeps the listing the same
    // whatever order the query returned them in.
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.time != b.time ? a.time < b.time : a.key < b.key; });
    out << "  status records of " << offerText << " (status, message): " << rows.size() << "\n";
    for (const Row& r : rows)
        out << "    " << r.status << "  " << r.message << "\n";
}

} // namespace

// The notifier is exchanged here and not inside the sequence, so that each of its early returns
// still comes back to the line that restores it. When the demo is off, the reason is printed and
// the notifier is left alone.
void PrintCloudDemo(const StartupInfo& info, CCloudManager& cloud, bool disabled,
                    const CloudSettings& settings, QTextStream& out) {
    const QString off = OffReason(info, cloud, disabled);
    if (!off.isEmpty()) {
        out << "Cloud sharing: off (" << off << ")\n";
        out.flush();
        return;
    }
    out << "Cloud sharing of the demo offer (company " << cloud.UserId << ")\n";
    // The messages of the operations are printed, not shown.
    auto previous = setNotifier(std::make_unique<RecordingNotifier>());
    RunSequence(info, cloud, settings, static_cast<RecordingNotifier&>(notifier()), out);
    setNotifier(std::move(previous));
    out.flush();
}

} // namespace zan
