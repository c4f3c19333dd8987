#pragma once
// The new-unit start wizard of product line 2: an icon list beside two
// stacked pages. The offer data page edits the offer's header texts; the
// template page narrows the template units by type, arrangement and
// treatment, shows the chosen unit's picture and, on confirmation, resets
// the unit and loads the chosen template row. The result code tells the
// caller what happened (0 cancelled, 1 confirmed, 77 a template row loaded).
#include "foundation/pictures/EMF.h"
#include "ui/StartWizard.h"

#include <QDialog>
#include <QWidget>

class QDialogButtonBox;
class QListWidget;
class QStackedWidget;
class QTreeWidgetItem;

namespace zan {

class CTemplateTree;
class CZanDoc;
class CZanStartup;
namespace db {
class Database;
}
namespace controls {
class CDAOCombo;
}

// What the wizard reads of the running program.
struct ContestoStart {
    int lineaProdotto = 2;
    QString lingua;                           // Options\Language
    const db::Database* macchine = nullptr;   // the template kinds (machines database of line 2)
    const db::Database* templateDb = nullptr; // the template offers
    QString cartellaTemplate;                 // the template pictures (Path\TemplatePath)
    QString cartellaBmp;                      // the program's bitmaps (navigation icons)
};
ContestoStart ContestoStartDalProgramma(CZanStartup& app);

// The picture of the chosen template unit.
class CImmagineTemplate : public QWidget {
    Q_OBJECT
public:
    explicit CImmagineTemplate(QWidget* parent = nullptr);
    // Shows the picture file; false (and an empty picture) when it cannot be read.
    bool Carica(const QString& file);
    void Svuota();
    const CEMF& Immagine() const { return m_emf; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CEMF m_emf;
};

class CDlgStart;

// The offer data page (dialog 269).
class CDlgStartPage3 : public QWidget {
    Q_OBJECT
public:
    explicit CDlgStartPage3(CDlgStart& sheet);
    void OnInitDialog();
    // The offer's texts into the fields, and back.
    void Carica();
    void Salva();
    template <class T = QWidget> T* Control(int id) const { return findChild<T*>(QString::number(id)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CDlgStart& m_sheet;
};

// The template page (dialog 335).
class CDlgStartPage4 : public QWidget {
    Q_OBJECT
public:
    explicit CDlgStartPage4(CDlgStart& sheet);
    void OnInitDialog();
    // Every activation: the tree refilled for the three filters.
    void OnSetActive();
    void OnTipoChanged();
    void OnFiltroChanged();
    void OnSelezioneAlbero();
    // The confirmation (see ApplicaTemplate); always true.
    bool ApplyTemplate(bool load, bool resetCompleto);
    // The three filters into the offer, and back.
    void Salva();
    void Carica();

    template <class T = QWidget> T* Control(int id) const { return findChild<T*>(QString::number(id)); }
    CTemplateTree* Albero() const { return m_albero; }
    CImmagineTemplate* ImmagineCtl() const { return m_immagine; }

    int m_nIdOfferta = -1;
    int m_nIdRiga = -1;
    bool m_bTemplateCaricato = false;
    bool m_bInizializzata = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void riempiDisposizioni(int tipo);

    CDlgStart& m_sheet;
    CTemplateTree* m_albero = nullptr;
    CImmagineTemplate* m_immagine = nullptr;
    bool m_bInRiempimento = false;
};

class CDlgStart : public QDialog {
    Q_OBJECT
public:
    CDlgStart(const QString& title, CZanDoc& doc, ContestoStart contesto, QWidget* parent = nullptr);

    // 0 cancelled, 1 confirmed, 77 confirmed with a template row loaded.
    int m_nRisultato = StartAnnullato;
    // The confirmation resets the offer header too (the new-offer command);
    // the start-wizard command clears it.
    bool m_bResetCompleto = true;

    // Runs the wizard through the dialog runner; QDialog::Accepted when it
    // was confirmed on the template page.
    int DoModal();
    // OK: on the offer data page moves to the template page; on the
    // template page confirms and closes.
    void OnConfirm();
    // Shows a page (0 offer data, 1 template), storing the page left.
    void MostraPagina(int pagina);
    int PaginaCorrente() const;

    COffer& Offer() const;
    const ContestoStart& Contesto() const { return m_contesto; }
    CDlgStartPage3* Pagina3() const { return m_page3; }
    CDlgStartPage4* Pagina4() const { return m_page4; }
    QListWidget* Navigazione() const { return m_nav; }
    QDialogButtonBox* Pulsanti() const { return m_buttons; }

private:
    CZanDoc& m_doc;
    ContestoStart m_contesto;
    QListWidget* m_nav = nullptr;
    QStackedWidget* m_pages = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    CDlgStartPage3* m_page3 = nullptr;
    CDlgStartPage4* m_page4 = nullptr;
    int m_nPagina = 0;
    bool m_bConfermato = false;
};

// The wizard on the document's offer, as the new-offer (resetCompleto true)
// and start-wizard (false) commands run it; the result code.
int EseguiStartWizard(CZanDoc& doc, const ContestoStart& contesto, bool resetCompleto);

} // namespace zan
