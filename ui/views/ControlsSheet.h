#pragma once
// The controls sheet of a unit made from a template: the controls
// configuration (seven choice lists from the template's control options,
// the apply-controls box, the unit's controls picture) and the grid of the
// unit's extra controls accessories. OK stores the unit's controls options
// and the accessories; Cancel leaves the offer as it was.
#include "foundation/controls/views/DAOCombo.h"
#include "ui/ControlsSheet.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QTabWidget;
class QDialogButtonBox;

namespace zan {

class CZanDoc;
class CSectionGrid;

// What the sheet reads of the running program.
struct RegolazioneContesto {
    int productLine = 1;
    const db::Database* macchineLinea2 = nullptr; // the template control tables
    // Writes the unit's controls picture (the unit view's message 1132) and
    // names its file; none: no picture.
    std::function<QString()> disegno;
};
RegolazioneContesto ContestoRegolazione(int productLine);

// A choice list whose shown text is the text of the number in column 2.
class CSelRegolazioneC : public controls::CDAOCombo {
    Q_OBJECT
public:
    using CDAOCombo::CDAOCombo;
    void FormatColumn(int column, int rowId, QString& out) override;
    // Runs the list's query again and selects its default row; false (the
    // list emptied) when there is no row.
    bool SelectDefault(const QString& sql, const QVariantList& params);
};

class CDlgRegolazioneSheet;

// Page 1 (dialog 336): the controls configuration.
class CDlgRegolazione : public QWidget {
    Q_OBJECT
public:
    explicit CDlgRegolazione(CDlgRegolazioneSheet& sheet);
    void OnInitDialog();
    void RiempiListe();
    // The apply-controls box (1283) clicked.
    void OnApplica();
    // OK: false (text 29907, the sheet closed as cancelled) when a chosen
    // row has no combination value.
    bool OnOK();

    CSelRegolazioneC* Lista(int n) const { return m_liste[size_t(n - 1)]; }
    QCheckBox* Applica() const { return m_applica; }
    QLabel* Disegno() const { return m_disegno; }
    template <class T = QWidget> T* Control(int id) const { return findChild<T*>(QString::number(id)); }

private:
    CDlgRegolazioneSheet& m_sheet;
    std::array<CSelRegolazioneC*, kListeRegolazione> m_liste{};
    QCheckBox* m_applica = nullptr;
    QLabel* m_disegno = nullptr;
};

// Page 2 (dialog 10852): the extra controls accessories.
class CDlgRegolazioneAcc : public QWidget {
    Q_OBJECT
public:
    explicit CDlgRegolazioneAcc(CDlgRegolazioneSheet& sheet);
    void OnInitDialog();
    bool Inizializzata() const { return m_bInizializzata; }
    // The grid's quantities into the accessories (leaving the page, OK).
    void SalvaDati();
    CSectionGrid* Grid() const { return m_grid; }
    QLabel* Titolo() const { return m_titolo; }

private:
    void riempi();

    CDlgRegolazioneSheet& m_sheet;
    CSectionGrid* m_grid = nullptr;
    QLabel* m_titolo = nullptr;
    QMap<int, CAccessorioInfo> m_copia;
    bool m_bInizializzata = false;
};

class CDlgRegolazioneSheet : public QDialog {
    Q_OBJECT
public:
    CDlgRegolazioneSheet(const QString& caption, CZanDoc& doc, RegolazioneContesto contesto,
                         QWidget* parent = nullptr);
    ~CDlgRegolazioneSheet() override;

    void Inizializza();
    int DoModal();
    bool OnOK();
    void done(int result) override;

    COffer& Offer() const;
    CZanDoc& Doc() const { return m_doc; }
    const RegolazioneContesto& Contesto() const { return m_contesto; }
    CDlgRegolazione* Page1() const { return m_page1; }
    CDlgRegolazioneAcc* Page2() const { return m_page2; }
    QTabWidget* Tabs() const { return m_tabs; }

private:
    CZanDoc& m_doc;
    RegolazioneContesto m_contesto;
    std::unique_ptr<RegolazioneCopia> m_copia;
    QTabWidget* m_tabs = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    CDlgRegolazione* m_page1 = nullptr;
    CDlgRegolazioneAcc* m_page2 = nullptr;
};

// The insert-controls step of the main window: the sheet on the document's
// offer; its result code (the effect is in the offer).
int RunControlsSheet(CZanDoc& doc, const RegolazioneContesto& contesto, QWidget* parent = nullptr);

} // namespace zan
