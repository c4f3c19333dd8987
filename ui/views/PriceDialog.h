#pragma once
// The price dialog: currency, exchange rate, multiplier, packing and the
// extra prices of the unit, the price calculated on opening and on demand,
// and the figures beside it (price in euro, list price, SFP, Ecodesign,
// Eurovent). OK keeps the edits and prices the unit; Cancel puts the offer
// back as it was and, when the dialog had changed it, prices it again.
#include "foundation/grid/views/GenGridWnd.h"
#include "ui/PriceDialog.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QTabWidget;
class QDialogButtonBox;

namespace zan {

class CZanDoc;
class CTrackLookButton;
class Profile;
namespace db {
class Database;
}
namespace controls {
class CDAOCombo;
class CEditHNum;
} // namespace controls

// What the dialog reads of the running program.
struct PrezziContesto {
    QString lingua = QStringLiteral("Italiano"); // OPTIONS\LANGUAGE
    const db::Database* offerte = nullptr;       // the offers database (VALUTE)
};
PrezziContesto ContestoPrezzi(const Profile* profile);

// The extra-prices grid: the current cell's editor can be closed from outside.
class CGrigliaExtraPrezzi : public CGenGridWnd {
    Q_OBJECT
public:
    explicit CGrigliaExtraPrezzi(QWidget* parent = nullptr);
    void EndEditing();
    // Column 1 takes 80 % of the client width, column 2 the rest less 10.
    void AdattaColonne();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class CDlgPrezziSheet;

// The page (dialog 141).
class CDlgPrezzi : public QWidget {
    Q_OBJECT
public:
    CDlgPrezzi(CDlgPrezziSheet& sheet, CZanDoc& doc, PrezziContesto contesto);

    int m_bDettaglio = 0; // 1099 (hidden)

    void OnInitDialog();
    // Controls into the offer (true; false with a message when a number is
    // not valid) or the offer into the controls.
    bool UpdateData(bool salva);
    // The calculate-price button (1141).
    void OnCalcolaPrezzo();
    // The grid rows into the offer's extra prices, amounts exact.
    void StoreExtraPrices();
    void OnValuta();
    void OnResa();
    void OnAddRow();
    void OnDeleteRow();

    template <class T = QWidget> T* Control(int id) const { return findChild<T*>(QString::number(id)); }
    CGrigliaExtraPrezzi* Grid() const { return m_grid; }
    COffer& Offer() const;

private:
    void applicaResa();
    void mostraPT();

    CDlgPrezziSheet& m_sheet;
    CZanDoc& m_doc;
    PrezziContesto m_contesto;
    CGrigliaExtraPrezzi* m_grid = nullptr;
};

class CDlgPrezziSheet : public QDialog {
    Q_OBJECT
public:
    CDlgPrezziSheet(const QString& caption, CZanDoc& doc, PrezziContesto contesto, QWidget* parent = nullptr);
    ~CDlgPrezziSheet() override;

    // Builds the page and calculates once (DoModal does it; tests call it alone).
    void Inizializza();
    int DoModal();
    // OK: the page's values and extra prices into the offer, the unit priced;
    // false (the sheet stays open) when a value is not valid.
    bool OnOK();
    void done(int result) override;

    CDlgPrezzi* Page() const { return m_page; }
    QTabWidget* Tabs() const { return m_tabs; }

private:
    CZanDoc& m_doc;
    PrezziContesto m_contesto;
    QTabWidget* m_tabs = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    CDlgPrezzi* m_page = nullptr;
    std::unique_ptr<PrezziCopia> m_copia;
};

// The price command's dialog on the document's offer: its result code.
int RunPriceDialog(CZanDoc& doc, const PrezziContesto& contesto, QWidget* parent = nullptr);

} // namespace zan
