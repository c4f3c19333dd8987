#pragma once
// What the remote project dialog shows and decides, without windows: the
// agencies the user may look at, the active users of the chosen agency, the
// shared offers of the last search as the rows and columns of the grid (read
// from the cloud manager one row at a time, on demand, and kept once read),
// the running total of their amounts, the colour of a row by its lock value,
// and the double-click decision that either gives the chosen shared offer or
// explains why it cannot be opened.
//
// Messages (the search's error, the open question, the lock texts) go
// through the notifier, so that a run without windows reaches every check.
#include "cloud/CloudRecords.h"
#include "cloud/RemoteSync.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zan {

class CCloudManager;
class Profile;
namespace db {
class Database;
}

// The grid's columns.
namespace remotecol {
enum : int {
    Utente = 0,      // the owner: name from the users list, else "%05d"
    Numero = 1,      // offer number
    Anno = 2,        // year of the offer
    Data = 3,        // offer date
    Riferimento = 4, // customer reference
    Cliente = 5,     // customer
    Revisione = 6,   // revision text
    NMacchine = 7,   // number of units
    Totale = 8,      // amount, "€ " and FormatCurrency
    BlobName = 9,    // blob name of the transfer file
    Chiave = 10,     // offer key (RowKey)
    IdOfferta = 11,  // offer id
    Shared = 12,     // lock value: 0 free, above 0 the locking user
    IdUtente = 13,   // owner's user number
    OffertaRif = 14, // offer reference
    LockedBy = 15,   // name of the locking user; empty below 1
    Count = 16
};
}

struct RemoteColumn {
    int textId;         // header text number; 0: the fixed header
    const char* header; // fixed header (or the fallback of the text)
    int width;          // pixels at 96 dots per inch
    bool shown;
    bool numeric; // right-aligned number
};
const RemoteColumn& RemoteColumnSpec(int column);
QString RemoteColumnHeader(int column);
// The width scaled by logicalDpi / 96 (a hidden column is 0 wide).
int RemoteColumnWidth(int column, double logicalDpi);
// Shown and wider than 0.
bool RemoteColumnVisible(int column);

// The background of a row by its lock value, as a Windows COLORREF
// (0x00BBGGRR): 0x32B7F5 when locked (above 0), 0xC8FFFF when free (0);
// none for a negative value (the default colours).
inline constexpr std::uint32_t kRemoteLockedColour = 0x32B7F5;
inline constexpr std::uint32_t kRemoteFreeColour = 0xC8FFFF;
std::optional<std::uint32_t> RemoteRowColour(int lock);
struct RgbColour {
    int r = 0, g = 0, b = 0;
};
// The red, green and blue of a COLORREF (red in the low byte).
constexpr RgbColour FromColorRef(std::uint32_t c) {
    return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
}

// One row of [AGENZIE]: its id, name and code in the cloud's keys.
struct RemoteAgency {
    int id = 0;
    QString name;
    QString code;
};

// The internal-use level: the profile value of section Options whose name
// the brand configuration keeps under USOINTERNO; 0 when the name or the
// value is absent.
int RemoteInternalUseLevel(const Profile* profile);

class CRemoteProjectList {
public:
    explicit CRemoteProjectList(CCloudManager& cloud);

    // ---- Initialisation ------------------------------------------------------
    // The check box of shared projects is shown from level 10 (compared as
    // an unsigned number); the agency list and its label from level 10 too.
    void SetInternalUse(int level) { m_usoInterno = level; }
    int InternalUse() const { return m_usoInterno; }
    bool SharedCheckShown() const { return unsigned(m_usoInterno) >= 10u; }
    bool AgencyListShown() const { return m_usoInterno >= 10; }
    // The agencies: from level 10 those of the company, else the one whose
    // code is the profile's agency (a profile agency without its row stands
    // alone, named by its code). Every value is bound. The first is chosen.
    void LoadAgencies(const db::Database* macchine, double company, const QString& profileAgency);
    const std::vector<RemoteAgency>& Agencies() const { return m_agencies; }
    void SelectAgency(int index);
    int SelectedAgency() const { return m_agency; }
    // The code of the chosen agency; empty when there is none.
    QString AgencyCode() const;

    // ---- Users ------------------------------------------------------------------
    // With the cloud ready: the active users of the chosen agency, read anew;
    // otherwise the list stays as it is. No user is chosen any more (every
    // user's projects). Then the projects are loaded.
    int ChangeAgency();
    bool ReadUsers();
    const std::vector<RemoteUserInfo>& Users() const { return m_users; }
    // The name of user `idutente` in the list; empty when it is not there.
    QString UserName(int idutente) const;
    bool HasUser(int idutente) const;

    // ---- Search -------------------------------------------------------------------
    void SetYear(int year) { m_year = year; }
    int Year() const { return m_year; }
    void SetUser(int idutente) { m_user = idutente; } // -1: every user
    int User() const { return m_user; }
    void SetSharedOnly(bool shared) { m_sharedOnly = shared; }
    bool SharedOnly() const { return m_sharedOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool ReadOnly() const { return m_readOnly; }
    // The year of the edit: a whole number from -1 (every year) to 9999.
    static std::optional<int> ParseYear(const QString& text);

    // Runs the search with the chosen agency, user, year and flag. On
    // failure (-1) the cloud's error text is shown; "Host not found" and
    // "Connection timed out" in it switch the cloud off. Otherwise the list
    // has the rows found and the total starts again from 0.
    int Load();
    int RowCount() const { return int(m_rows.size()); }
    // Row n, read from the cloud manager the first time it is asked for;
    // nullptr outside the list or when it cannot be read.
    const RemoteOfferInfo* Row(int n);
    bool RowRead(int n) const;
    QVariant CellValue(int row, int column);
    QString CellText(int row, int column);
    std::optional<std::uint32_t> RowColour(int row);

    // The amounts of the rows shown (asked for by Row) since the last load,
    // each counted once.
    double Total() const { return m_total; }
    // "€ %s" with FormatCurrency of the total.
    QString TotalText() const;
    // Called when a newly read row added to the total.
    std::function<void()> onTotalChanged;

    // ---- Double click -------------------------------------------------------------
    enum class Decision {
        NoRow,           // no such row
        Declined,        // free, the user answered No
        Accepted,        // free, answered Yes: Choice() holds the row
        LockedInList,    // held already when the list was loaded (text 190180)
        LockedSinceLoad, // held by somebody since the list was loaded (text 190181)
    };
    // Runs the search of the list again, reads the row's lock value anew
    // (the list's value when that fails) and decides.
    Decision OnRowDoubleClick(int row);
    // The accepted row (idofferta -1 until a row is accepted).
    const RemoteProjectChoice& Choice() const { return m_choice; }

private:
    struct Search {
        QString agency;
        int user = -1;
        int year = 0;
        bool sharedOnly = false;
    };
    struct Slot {
        bool read = false;    // asked of the cloud manager
        bool ok = false;      // and read
        bool counted = false; // its amount is in the total (the row was shown)
        RemoteOfferInfo info;
    };
    int Run(const Search& s);
    void Fetch(Slot& slot, int n);
    QString UserText(int idutente) const;

    CCloudManager& m_cloud;
    int m_usoInterno = 0;
    std::vector<RemoteAgency> m_agencies;
    int m_agency = -1;
    std::vector<RemoteUserInfo> m_users;
    int m_year = 0;
    int m_user = -1;
    bool m_sharedOnly = false;
    bool m_readOnly = false;
    Search m_last; // the search of the rows shown
    std::vector<Slot> m_rows;
    double m_total = 0.0;
    RemoteProjectChoice m_choice;
};

} // namespace zan
