#pragma once
// The filter-bank sheet of the production form: one page (dialog 10124)
// per filter bank of a section in a tabbed dialog. The pages show the
// values of CDlgDimFiltriModel (production/BancoFiltri.h) and hand every
// edit, button and combo change to it; the rules live there.
#include "production/BancoFiltri.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace zan {

class CBaseSect;

class CDlgDimFiltri : public QWidget {
public:
    CDlgDimFiltri(CDlgDimFiltriModel& model, QWidget* parent = nullptr);

    CDlgDimFiltriModel& Model() { return model_; }
    // The widgets take the model's values.
    void Aggiorna();
    // The control of a resource id (10137 ...; buttons 3 to 10 as "3" ...).
    QWidget* Controllo(int id) const;

private:
    void Edit(QLineEdit* e, std::function<void(std::optional<int>)> azione);
    void CollegaCombo(QComboBox* c, std::function<void(int)> azione);

    CDlgDimFiltriModel& model_;
    QLineEdit *righePrinc_, *colonnePrinc_, *righeAgg_, *colonneAgg_, *righeExtra_, *colonneExtra_;
    QComboBox *comboPrinc_, *comboAgg_, *comboExtra_;
    QToolButton *b4_, *b5_, *b9_, *b6_;
    QPushButton *b3_, *b7_, *b8_, *b10_;
    QCheckBox *entroUnita_, *estrazione_;
    QLabel *labelExtra_, *xExtra_, *stato_, *avviso_;
    QLabel *labelOffset1_, *labelOffset2_;
    QLineEdit *offset1_, *offset2_;
    bool aggiornando_ = false;
};

class CDlgDimFiltriSheet : public QDialog {
public:
    CDlgDimFiltriSheet(CFiltri& primo, const std::array<int, 6>& valori, CFiltri* secondo,
                       const std::array<int, 6>& valoriSecondo, const std::array<int, 3>& extra = {},
                       QWidget* parent = nullptr);
    ~CDlgDimFiltriSheet() override;

    CDlgDimFiltriSheetModel& Model() { return *model_; }
    CDlgDimFiltri* Pagina(int i) const { return pagine_[size_t(i)]; }
    QTabWidget* Schede() const { return schede_; }
    // Tab captions (empty: the section's name), to be set before start-up.
    void SetTitoli(const QString& primo, const QString& secondo);
    // The pages start up (the model's page start-up, the widgets filled).
    void Avvia();
    // IDOK or IDCANCEL after the dialog closed; Cancel also gives IDOK.
    int Risultato() const { return risultato_; }

    void accept() override; // command 1
    void reject() override; // command 2

private:
    std::unique_ptr<CDlgDimFiltriSheetModel> model_;
    QTabWidget* schede_ = nullptr;
    std::array<CDlgDimFiltri*, 2> pagine_{};
    int risultato_ = 2; // IDCANCEL
};

// The form's filter sheet (Host::dlgFiltri): a filter section has one page,
// a heat-recovery section of type 22 or 23 one page per bank of its
// exchanger (captions 700009 and 700010). IDOK or IDCANCEL; IDCANCEL at
// once for any other section. `esegui` runs the sheet modally (empty: exec).
int ApriDlgFiltri(CBaseSect& sezione, const std::array<int, 6>& valori, const std::array<int, 6>& valoriEsp,
                  QWidget* parent = nullptr, const std::function<int(QDialog&)>& esegui = {});

} // namespace zan
