#pragma once
// The remote project dialog: the shared offers of an agency, a user and a
// year in a grid read on demand from the cloud manager's last search, rows
// coloured by their lock; a double click (or Enter) on a row checks its lock
// again and either closes with the chosen offer or says why it cannot be
// opened. What is shown and decided is CRemoteProjectList's.
#include "cloud/RemoteProjectList.h"
#include "ui/views/RemoteProjectChoice.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QTableView>

#include <memory>

namespace zan {

class CCloudManager;
class CZanStartup;
namespace db {
class Database;
}

// What the dialog reads of the running program.
struct ContestoRemoteProject {
    CCloudManager* cloud = nullptr;
    const db::Database* macchine = nullptr;   // the agencies (machines database of line 1)
    int usoInterno = 0;                       // the internal-use level (RemoteInternalUseLevel)
    double company = 0;                       // the brand configuration's COMPANY
    QString agenzia = QStringLiteral("0000"); // Options\AGENZIA
};

// The grid's rows as the list gives them, asked for cell by cell.
class CRemoteGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CRemoteGridModel(CRemoteProjectList& list, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Empties the grid (no rows) and fills it again with the list's rows.
    void Clear();
    void Fill();

private:
    CRemoteProjectList& m_list;
    int m_rows = 0;
};

// The grid: a table without row headers, one row selected at a time.
class CRemoteGridCtrl : public QTableView {
    Q_OBJECT
public:
    explicit CRemoteGridCtrl(QWidget* parent = nullptr);
    // The column widths scaled by the screen's logical dots per inch / 96;
    // the offer number's column holds six digits of the grid's font.
    void ApplyColumnWidths();
    int ColumnWidth(int column) const;
    int VisibleWidth() const;
};

class CDlgRemoteProject : public QDialog {
    Q_OBJECT
public:
    // The read-only choice (the resource has no control for it).
    static constexpr int kReadOnlyId = 10230;

    explicit CDlgRemoteProject(ContestoRemoteProject contesto, QWidget* parent = nullptr);
    ~CDlgRemoteProject() override;

    void OnInitDialog();
    // Agency list 10213: the users of the agency, then the projects.
    void OnSelchangeAgenzia();
    // Button 10217; false when the year is not a year (the list stays).
    bool OnLoad();
    // The grid's double click or Enter on row n: closes with OK when the
    // row is accepted.
    CRemoteProjectList::Decision OnRowDoubleClick(int row);
    int DoModal();

    const RemoteProjectChoice& Choice() const { return m_list.Choice(); }
    CRemoteProjectList& List() { return m_list; }
    CRemoteGridCtrl* Grid() const { return m_grid; }
    CRemoteGridModel* GridModel() const { return m_model.get(); }

    template <class T = QWidget> T* Control(int id) const { return findChild<T*>(QString::number(id)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillUsers();
    void ReadControls();
    void ShowTotal();

    ContestoRemoteProject m_ctx;
    CRemoteProjectList m_list;
    std::unique_ptr<CRemoteGridModel> m_model;
    CRemoteGridCtrl* m_grid = nullptr;
    bool m_totalQueued = false;
    bool m_accepted = false;
};

// The dialog on the given program values: true on OK with `out` filled.
bool ChooseRemoteProject(const ContestoRemoteProject& contesto, QWidget* parent, RemoteProjectChoice& out);
// The running program's cloud manager, agencies and profile (no program:
// internal-use level 0 and agency "0000").
ContestoRemoteProject ContestoRemoteProjectDalProgramma(CZanStartup* app);
// ChooseRemoteProject(parent, out) of RemoteProjectChoice.h: the dialog on
// the values of the program whose main window is `parent` (or one of its
// ancestors).

} // namespace zan
