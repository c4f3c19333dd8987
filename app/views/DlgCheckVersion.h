#pragma once
// The dialog "Checking Database and DLL Version..." of the start: one grid
// row per database and library with the expected and the found version, and
// the offers-database update when that database is older than the program.
//
// Widgets are found by object name: "1" Continue..., "2" Update Database,
// "3" Close, "10223" the version grid, "10227" the status line.
#include "app/VersionCheck.h"

#include <QDialog>
#include <QIcon>

class QLabel;
class QPushButton;
class QTableWidget;

namespace zan {

class CDlgCheckVersion : public QDialog {
    Q_OBJECT
public:
    CDlgCheckVersion(CVersionCheck& check, short toolYear, QString archiveKey, QWidget* parent = nullptr);

    // Fills the grid and sets the buttons; the constructor runs it once.
    void InitDialog();
    short ResultCode() const { return m_nResult; }
    QString StatusText() const;
    const std::vector<VersionRow>& Rows() const { return m_rows; }

    // The three commands (Esc runs the update, as the dialog's cancel command).
    void OnContinue();
    void OnUpdateDatabase();
    void OnCloseDialog();

    // The two icons of the grid: 0 differs (a red cross), 1 matches (a green arrow).
    static QIcon StatusIcon(int icon);

protected:
    void reject() override;

private:
    void FillGrid();
    void CancelOnly();

    CVersionCheck& m_check;
    short m_nToolYear;
    QString m_strArchiveKey;
    short m_nResult = 0;
    bool m_bCancelOnly = false;
    std::vector<VersionRow> m_rows;
    QTableWidget* m_grid = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_continue = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_close = nullptr;
};

// The version check of the start: reads programFile's version, shows the
// dialog (interactive) or runs it through without waiting (headless: an
// offered update is started as if its button were pressed; the question is
// then answered by the notifier, and the recording notifier answers No).
// Returns 236 when the program file carries no version (start-up goes on),
// -1 when start-up must stop, else 0. *stopText receives the dialog's status
// text when it stops.
short CheckVersions(CVersionCheck& check, const QString& programFile, short toolYear,
                    const QString& archiveKey, bool interactive, QString* stopText = nullptr);

} // namespace zan
