/*
 * Keeps the state behind the remote project grid and turns it into cell values, texts and colours.
 * Load freezes the chosen agency, user, year and flag in m_last, runs the search and makes one
 * empty slot for each row found; Row fills a slot on first demand, and the cell and colour methods
 * go through it. Until then the records sit in the cloud manager, where the next search replaces
 * them, so OnRowDoubleClick fetches what is still unread before it searches again. LoadAgencies
 * depends on the internal-use level, which must be set first.
 */
#include "cloud/RemoteProjectList.h"

#include "cloud/CloudManager.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "platform/db/Database.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace zan {

namespace {

// Widths in pixels at 96 dots per inch; "as column 4" is 150, "as column 0" 80.
const std::array<RemoteColumn, remotecol::Count> kColumns = {{
    {190070, "Utente", 80, true, false},
    {190080, "N.", 35, true, true},
    {190090, "Anno", 50, false, true},
    {190100, "Data", 100, true, false},
    {190110, "Riferimento", 150, true, false},
    {190120, "Cliente", 150, true, false},
    {190125, "Revisione", 75, false, false},
    {190130, "Unità", 80, true, true},
    {190140, "Totale", 80, false, true},
    {190150, "File", 0, true, false},
    {190160, "Chiave", 0, false, false},
    {0, "IDOFFER", 0, false, true},
    {0, "SHARED", 0, false, true},
    {0, "USERID", 0, false, true},
    {0, "Offerta rif", 80, true, false},
    {0, "Locked by", 80, true, false},
}};

// The lock value as the list keeps it: a 16-bit signed number.
int LockOf(const RemoteOfferInfo& info) {
    // The cast keeps the low 16 bits with their sign: 7 stays 7, 65535 becomes -1. Colours, cells
    // and the double click take the lock from here, so that they agree on it.
    return int(short(info.shared));
}

// The offer's date as the user's locale writes it; nothing for a date that
// could not be read.
QString DateText(const CloudDate& d) {
    if (!d.valid || !d.value.isValid()) return {};
    // Only the day is written; CellValue still gives the whole value.
    return QLocale().toString(d.value.date(), QLocale::ShortFormat);
}

QString Text(int id, const char* fallback) {
    return theTextTable.TextOr(id, QString::fromUtf8(fallback));
}

} // namespace

// A column outside 0 to 15 gets a blank, hidden one. It is static, so the reference stays valid
// and callers need no range check.
const RemoteColumn& RemoteColumnSpec(int column) {
    static const RemoteColumn none{0, "", 0, false, false};
    return column >= 0 && column < remotecol::Count ? kColumns[size_t(column)] : none;
}

QString RemoteColumnHeader(int column) {
    const RemoteColumn& c = RemoteColumnSpec(column);
    return c.textId > 0 ? Text(c.textId, c.header) : QString::fromUtf8(c.header);
}

// Column 4 at 144 dots per inch: 150 * 1.5 = 225 pixels; column 1: 35 * 1.5 = 52.5, rounded to 53.
// A resolution of 0 or less counts as 96.
int RemoteColumnWidth(int column, double logicalDpi) {
    if (!RemoteColumnVisible(column)) return 0;
    const double scale = logicalDpi > 0 ? logicalDpi / 96.0 : 1.0;
    return int(std::lround(RemoteColumnSpec(column).width * scale));
}

// Both tests matter: column 2 has a width of 50 but is not shown, and column 9 is marked shown but
// 0 wide. Neither is visible.
bool RemoteColumnVisible(int column) {
    const RemoteColumn& c = RemoteColumnSpec(column);
    return c.shown && c.width > 0;
}

std::optional<std::uint32_t> RemoteRowColour(int lock) {
    if (lock < 0) return std::nullopt;
    return lock != 0 ? kRemoteLockedColour : kRemoteFreeColour;
}

int RemoteInternalUseLevel(const Profile* profile) {
    if (!profile) return 0;
    const QString name = GetConfigString(QStringLiteral("USOINTERNO"));
    // A blank name means no level is configured. Trimming serves this test alone; the name goes to
    // the profile as it stands.
    if (name.trimmed().isEmpty()) return 0;
    return profile->GetProfileInt(QStringLiteral("Options"), name, 0);
}

// The manager is kept by reference and must outlive the list.
CRemoteProjectList::CRemoteProjectList(CCloudManager& cloud) : m_cloud(cloud) {}

void CRemoteProjectList::LoadAgencies(const db::Database* macchine, double company,
                                      const QString& profileAgency) {
    // Cleared before the read, so that a failed one cannot leave the agencies of an earlier call.
    m_agencies.clear();
    m_agency = -1;
    // The same default as in RemoteSyncUser::FromProfile, so both sides name one agency.
    const QString own = profileAgency.isEmpty() ? QStringLiteral("0000") : profileAgency;
    if (macchine && macchine->isOpen()) {
        const bool all = AgencyListShown();
        db::Statement st =
            macchine->prepare(all ? QStringLiteral("SELECT * FROM [AGENZIE] WHERE COMPANY = ?")
                                  : QStringLiteral("SELECT * FROM [AGENZIE] WHERE CODAGENZIA = ?"));
        // llround has no defined result for NaN or infinity, so such a company is bound as 0.
        if (st.isValid() &&
            st.bind(1, all ? QVariant(qint64(std::llround(std::isfinite(company) ? company : 0.0)))
                           : QVariant(own))) {
            while (st.next()) {
                RemoteAgency a;
                // Id and name are taken by position (counted from 1), so they depend on the column
                // order of the table; the code is taken by name.
                a.id = st.toInt(1);
                a.name = st.value(2).toString();
                a.code = st.value(QStringLiteral("CODAGENZIA")).toString();
                m_agencies.push_back(a);
            }
        }
    }
    // The user's own agency is known from the profile even where the
    // machines database has no row for it.
    if (m_agencies.empty() && !AgencyListShown()) m_agencies.push_back({0, own, own});
    // Still empty here is possible from level 10 only, and m_agency then stays -1.
    if (!m_agencies.empty()) m_agency = 0;
}

// Keeps m_agency either -1 or a valid position, which AgencyCode relies on when it indexes. Users
// and rows stay as they are until ChangeAgency.
void CRemoteProjectList::SelectAgency(int index) {
    m_agency = index >= 0 && index < int(m_agencies.size()) ? index : -1;
}

QString CRemoteProjectList::AgencyCode() const {
    return m_agency >= 0 ? m_agencies[size_t(m_agency)].code : QString();
}

// True tells that the cloud was asked, not that users were found.
bool CRemoteProjectList::ReadUsers() {
    if (!m_cloud.IsCloudReady()) return false;
    m_users.clear();
    // A negative count skips the loop and leaves the list empty. A user that cannot be read is
    // left out, so positions here may differ from the manager's.
    const int n = m_cloud.QueryActiveUsers(AgencyCode(), 0);
    for (int i = 0; i < n; ++i) {
        RemoteUserInfo u;
        if (m_cloud.GetUserAt(i, u)) m_users.push_back(u);
    }
    return true;
}

int CRemoteProjectList::ChangeAgency() {
    // The answer is not needed: with the cloud not ready the old users stay, and the search below
    // tells of its own failure.
    ReadUsers();
    // The users are listed anew with none chosen: a user number names
    // another person in another agency.
    m_user = -1;
    return Load();
}

QString CRemoteProjectList::UserName(int idutente) const {
    for (const RemoteUserInfo& u : m_users)
        if (u.idutente == idutente) return u.nomeutente;
    return {};
}

// Tells a listed user with an empty name from one not listed; UserName gives an empty text for
// both.
bool CRemoteProjectList::HasUser(int idutente) const {
    for (const RemoteUserInfo& u : m_users)
        if (u.idutente == idutente) return true;
    return false;
}

// User 42 without a name shows as "00042".
QString CRemoteProjectList::UserText(int idutente) const {
    const QString name = UserName(idutente);
    return name.isEmpty() ? QString::asprintf("%05d", idutente) : name;
}

std::optional<int> CRemoteProjectList::ParseYear(const QString& text) {
    bool ok = false;
    const int year = text.trimmed().toInt(&ok);
    // No value, rather than a default, lets the caller tell bad input from the -1 of every year: "
    // 2024 " gives 2024, while "-2", "10000" and "20x" give nothing.
    if (!ok || year < -1 || year > 9999) return std::nullopt;
    return year;
}

int CRemoteProjectList::Run(const Search& s) {
    return m_cloud.SearchRemoteOffers(s.agency, s.user, s.year, s.sharedOnly, -1, QString(), QString(), 0);
}

int CRemoteProjectList::Load() {
    // Emptied before the search, so that after a failure no old row, amount or accepted choice is
    // left.
    m_rows.clear();
    m_total = 0.0;
    m_choice = RemoteProjectChoice();
    // Setters called after this change the next Load only; the double click repeats the search
    // kept here.
    m_last = Search{AgencyCode(), m_user, m_year, m_sharedOnly};
    const int n = Run(m_last);
    if (n < 0) {
        const QString error = m_cloud.LastErrorText();
        MessageBox(error, Text(190040, "Progetti remoti"), MsgButtons::Ok, MsgIcon::Error);
        if (error.contains(QLatin1String("Host not found")) ||
            error.contains(QLatin1String("Connection timed out")))
            m_cloud.ClearCloudReady(0);
        return -1;
    }
    // Slots only, no row is read yet. onTotalChanged is not called for the new start from 0, so
    // whoever shows the total refreshes it after Load.
    m_rows.resize(size_t(n));
    return n;
}

void CRemoteProjectList::Fetch(Slot& slot, int n) {
    if (slot.read) return;
    // Set before the attempt: a row that fails is asked for once and stays unreadable until the
    // next Load.
    slot.read = true;
    slot.ok = m_cloud.GetRemoteOfferAt(n, slot.info);
    if (!slot.ok) slot.info = RemoteOfferInfo();
}

// The pointer leads into m_rows and is good until the next Load.
const RemoteOfferInfo* CRemoteProjectList::Row(int n) {
    if (n < 0 || n >= RowCount()) return nullptr;
    Slot& slot = m_rows[size_t(n)];
    Fetch(slot, n);
    // Counted here and not in Fetch, which also runs for rows nobody has seen. An amount that is
    // NaN or infinite is left out, as it would spoil the whole sum.
    if (!slot.counted) {
        slot.counted = true;
        if (slot.ok && std::isfinite(slot.info.totale) && slot.info.totale != 0.0) {
            m_total += slot.info.totale;
            // Flag and sum are set by now, so a callback asking for this row again does not count
            // it twice. It must not call Load, which would drop the slot in use.
            if (onTotalChanged) onTotalChanged();
        }
    }
    return slot.ok ? &slot.info : nullptr;
}

// Looks without fetching; also true for a row whose reading failed.
bool CRemoteProjectList::RowRead(int n) const {
    return n >= 0 && n < RowCount() && m_rows[size_t(n)].read;
}

// The first cell asked of a row reads the whole record and counts its amount. A row that cannot be
// read gives an invalid value in every column.
QVariant CRemoteProjectList::CellValue(int row, int column) {
    const RemoteOfferInfo* r = Row(row);
    if (!r) return {};
    using namespace remotecol;
    switch (column) {
    case Utente:
        return UserText(r->idutente);
    case Numero:
        return r->numero;
    case Anno:
        return r->anno;
    case Data:
        return r->dataoffer.valid ? QVariant(r->dataoffer.value) : QVariant();
    case Riferimento:
        return r->riferimento;
    case Cliente:
        return r->cliente;
    case Revisione:
        return r->revisione;
    case NMacchine:
        return r->nmacchine;
    case Totale:
        return r->totale;
    case BlobName:
        return r->blobname;
    case Chiave:
        return r->rowKey;
    case IdOfferta:
        return r->idofferta;
    case Shared:
        return LockOf(*r);
    case IdUtente:
        return r->idutente;
    case OffertaRif:
        return r->OffertaS;
    case LockedBy:
        return LockOf(*r) >= 1 ? UserText(LockOf(*r)) : QString();
    default:
        return {};
    }
}

QString CRemoteProjectList::CellText(int row, int column) {
    const RemoteOfferInfo* r = Row(row);
    if (!r) return {};
    switch (column) {
    case remotecol::Data:
        return DateText(r->dataoffer);
    case remotecol::Totale:
        return QStringLiteral("€ ") + FormatCurrency(DoubleToCurrency(FinitoOZero(r->totale)));
    default: {
        const QVariant v = CellValue(row, column);
        return v.typeId() == QMetaType::Int ? QString::number(v.toInt()) : v.toString();
    }
    }
}

std::optional<std::uint32_t> CRemoteProjectList::RowColour(int row) {
    const RemoteOfferInfo* r = Row(row);
    return r ? RemoteRowColour(LockOf(*r)) : std::nullopt;
}

QString CRemoteProjectList::TotalText() const {
    return QStringLiteral("€ %1").arg(FormatCurrency(DoubleToCurrency(FinitoOZero(m_total))));
}

CRemoteProjectList::Decision CRemoteProjectList::OnRowDoubleClick(int row) {
    const RemoteOfferInfo* shownRow = Row(row);
    if (!shownRow) return Decision::NoRow;
    // A copy, so that the values hold through the search and the messages whatever happens to the
    // slots.
    const RemoteOfferInfo shown = *shownRow;
    const int listed = LockOf(shown);
    // The search below replaces the rows the manager holds: the rows of the
    // list not read yet are taken first, so that the grid goes on showing
    // the list it shows (they count in the total once shown).
    for (int i = 0; i < RowCount(); ++i)
        Fetch(m_rows[size_t(i)], i);

    // The lock as the store has it now: the same search again, the same row
    // read anew. Should the rows have moved, the offer is looked for by its
    // key; an offer not found again keeps the list's value.
    int current = listed;
    bool reread = false;
    // Repeats m_last, not the present settings, so that positions match the grid as long as the
    // store has not changed. An error or an empty answer leaves the list's lock value in force.
    const int n = Run(m_last);
    if (n > 0) {
        RemoteOfferInfo again;
        // The same position is tried first. If a new offer has pushed row 3 to 4, the keys differ
        // and the loop finds it there.
        if (row < n && m_cloud.GetRemoteOfferAt(row, again) && again.rowKey == shown.rowKey) {
            reread = true;
        } else {
            for (int i = 0; i < n && !reread; ++i) {
                again = RemoteOfferInfo();
                reread = m_cloud.GetRemoteOfferAt(i, again) && again.rowKey == shown.rowKey;
            }
        }
        if (reread) current = LockOf(again);
    }

    // A refusal or a No leaves this at -1, so an earlier accepted row no longer counts.
    m_choice.idofferta = -1;
    const QString title = Text(190040, "Progetti remoti");
    if (current > 0) {
        // Listed 0 and now 7 gives the second text, and so does listed 7 and now 9. Without a
        // fresh reading there is nothing to compare, hence the first text.
        const bool same = !reread || current == listed;
        MessageBox(same
                       ? Text(190180, "Il progetto è bloccato da un altro utente.")
                       : Text(190181, "Il progetto è stato bloccato da un altro utente dopo il caricamento."),
                   title, MsgButtons::Ok, MsgIcon::Warning);
        return same ? Decision::LockedInList : Decision::LockedSinceLoad;
    }
    // A row listed as locked gets here too, if its lock has been let go since.
    if (MessageBox(Text(190160, "Aprire il progetto selezionato?"), title, MsgButtons::YesNo,
                   MsgIcon::Question) != IDYES)
        return Decision::Declined;
    m_choice.idutente = shown.idutente;
    m_choice.numero = shown.numero;
    m_choice.anno = shown.anno;
    m_choice.blobname = shown.blobname;
    // The offer reference of column 14, not the customer reference of column 4.
    m_choice.riferimento = shown.OffertaS;
    m_choice.idofferta = shown.idofferta;
    m_choice.shared = listed;
    // The agency of the offer's key, which the lock is taken on: the chosen
    // agency's code, the search being bounded by it.
    m_choice.agenzia = shown.agenzia.isEmpty() ? m_last.agency : shown.agenzia;
    m_choice.readOnly = m_readOnly;
    return Decision::Accepted;
}

} // namespace zan
