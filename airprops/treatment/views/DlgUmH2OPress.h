#pragma once
// CDlgUmH2OPress: the modal dialog in which the user sets up the
// pressurised-water atomiser of a steam humidifier: inlet state, moisture
// increase, atomiser options and chamber length; Calculate has the section
// size the atomiser and shows the outlet state, model and its water flow.
// The dialog keeps no copy: every exchange reads from and writes into the
// section's fields. Controls carry their ids as object names ("1009", ...).
#include "airprops/treatment/HumidifierSection.h"
#include "platform/db/Database.h"

#include <QDialog>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zan {
class Profile;
}
namespace zan::controls {
class CDAOCombo;
class CEditH;
class CLabel;
} // namespace zan::controls

class CDlgUmH2OPress : public QDialog {
    Q_OBJECT
public:
    explicit CDlgUmH2OPress(QWidget* parent = nullptr);
    ~CDlgUmH2OPress() override;

    // Set by the opener before the dialog is shown; must outlive it.
    IUmidifVapore* m_pSezione = nullptr;

    // The machines database of the chamber lengths (default: dsMacchine).
    void SetMachinesDatabase(const zan::db::Database& db) {
        m_machines = db;
        m_bMachinesSet = true;
    }
    // Profile Options\"Uso interno" (non-zero: the internal-use controls are enabled).
    void SetProfile(const zan::Profile* profile) { m_profile = profile; }

    // Control by id (tests and the opener).
    QWidget* Control(int id) const;

    // The data exchange: controls into the section (false at the first field
    // that is not a number, after the standard message) and back.
    bool ReadControls();
    void WriteControls();

    void OnCalcola();
    void OnDxChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void accept() override;

private:
    void Initialise();
    void ComputeWaterFlow();

    zan::controls::CEditH* m_edits[6] = {};
    QLineEdit* m_modelFlow = nullptr;           // 1033
    QLabel* m_modelName = nullptr;              // 1186
    zan::controls::CLabel* m_outTemp = nullptr; // 1013
    zan::controls::CLabel* m_outRh = nullptr;   // 1014
    QCheckBox* m_extraPrice = nullptr;          // 1099
    zan::controls::CDAOCombo* m_combos[7] = {};
    QPushButton* m_calcola = nullptr; // 3
    std::map<int, QWidget*> m_byId;
    zan::db::Database m_machines;
    bool m_bMachinesSet = false;
    const zan::Profile* m_profile = nullptr;
    bool m_bInitialised = false;
};
