#pragma once
// The offer information sheet: the offer's header data, its terms and the
// options of the action that follows (save, print, preview, template
// information). It writes only into the offer and hands its choices back;
// Cancel leaves the offer as it was.
#include "foundation/pictures/views/DisegnoCtl.h"
#include "ui/InfoOffer.h"

#include <QDialog>
#include <QIcon>

#include <memory>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace zan {

class COffer;
class CZanDoc;
class Profile;
namespace db {
class Database;
}
namespace controls {
class CDAOCombo;
class CDateEdit;
class CEditH;
class CEditHNum;
} // namespace controls

// What the sheet reads of the running program.
struct InfoOfferContesto {
    int usoInterno = 0;                              // Options\"Uso Interno"
    QString stampaLang = QStringLiteral("Italiano"); // Options\StampaLang
    bool pdfPronto = false;                          // the PDF printer is ready
    const db::Database* lingue = nullptr;            // the language database (LINGUAGGI)
    int flagLingua = 0;                              // CLanguage database flag of the print texts
    const db::Database* macchineLinea2 = nullptr;    // the template tables
};
// The context of the running program: the profile's values (none: the
// defaults), the PDF printer flag and the product line's databases.
InfoOfferContesto ContestoInfoOfferta(const Profile* profile, int productLine);

// The picture of a tab from the main window's shared image list (none
// before the frame loaded it, or for an index it does not hold).
QIcon InfoOfferTabIcon(int image);

class CInfoOfferSheet;

// Page 1 (dialog 149): header, save choice, print choices, template kind.
class CInfoOfferPage1 : public QWidget {
    Q_OBJECT
public:
    explicit CInfoOfferPage1(CInfoOfferSheet& sheet);
    void OnInitDialog();
    // Reads the controls back into the offer and the sheet; false (with a
    // message) when the date or the quantity is not valid.
    bool UpdateData();
    // The control with the id (its object name).
    template <class T = QWidget> T* Control(int id) const { return findChild<T*>(QString::number(id)); }
    // The checked save radio (1156, 1157, 1158), 0 when none.
    int SceltaSalvataggio() const;

    void OnSaveRadio();
    void OnWordDocument();
    void OnLanguageChange();
    void OnTemplateType();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void riempiTemplate();
    void riempiDisposizioni(int tipo);
    void pulisci(int id);

    CInfoOfferSheet& m_sheet;
    QDate m_dataProposta; // the date the sheet put in the date edit
};

// Page 2 (dialog 174): the terms.
class CInfoOfferPage2 : public QWidget {
    Q_OBJECT
public:
    explicit CInfoOfferPage2(CInfoOfferSheet& sheet);
    // Shows the offer's terms and notes.
    void Carica();
    // Shows the offer's five terms (a language change); the notes stay as typed.
    void CaricaCondizioni();
    void UpdateData();
    template <class T = QWidget> T* Control(int id) const { return findChild<T*>(QString::number(id)); }
    bool m_bMostrata = false; // shown at least once

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CInfoOfferSheet& m_sheet;
};

// Page 3 (dialog 175): the unit drawing's print settings and its preview.
class CInfoOfferPage3 : public QWidget {
    Q_OBJECT
public:
    explicit CInfoOfferPage3(CInfoOfferSheet& sheet);
    void OnInitDialog();
    void UpdateData();
    template <class T = QWidget> T* Control(int id) const { return findChild<T*>(QString::number(id)); }
    CDisegnoCtl* Preview() const { return m_preview; }
    bool m_bMostrata = false;

    void OnZoom(int position);
    void OnRatio(int position);
    void OnPrintScaled();
    void OnKeepProportions();

private:
    void aggiorna();

    CInfoOfferSheet& m_sheet;
    CDisegnoCtl* m_preview = nullptr;
};

class CInfoOfferSheet : public QDialog {
    Q_OBJECT
public:
    // The sheet on the document's offer; title is the caller's (text 27000).
    CInfoOfferSheet(const QString& title, CZanDoc& doc, InfoOfferContesto contesto,
                    QWidget* parent = nullptr);
    ~CInfoOfferSheet() override;

    InfoOfferMode m_nMode = InfoOfferMode::Salva;
    bool m_bNuovaOffertaNonAmmessa = false;

    // Builds the pages for the mode and runs the sheet through the dialog
    // runner: QDialog::Accepted means the caller proceeds.
    int DoModal();
    // Builds the pages (DoModal does it; tests and pictures call it alone).
    void Inizializza();

    // OK: reads the pages back, sets the save flags and the results, closes.
    // Stays open (false) when a value is not valid.
    bool OnOK();
    // Cancel: the offer as it was when the sheet opened.
    void OnCancel();

    COffer& Offer() const;
    const InfoOfferContesto& Contesto() const { return m_contesto; }
    InfoOfferRisultati m_risultati;

    QTabWidget* Tabs() const { return m_tabs; }
    CInfoOfferPage1* Page1() const { return m_page1; }
    CInfoOfferPage2* Page2() const { return m_page2; }
    CInfoOfferPage3* Page3() const { return m_page3; }
    CDisegnoOfferta& Disegno() { return *m_disegno; }
    bool Template() const { return m_nMode == InfoOfferMode::Template; }

    void done(int result) override;

private:
    CZanDoc& m_doc;
    InfoOfferContesto m_contesto;
    std::unique_ptr<InfoOfferCopia> m_copia;
    std::unique_ptr<CDisegnoOfferta> m_disegno;
    QTabWidget* m_tabs = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    CInfoOfferPage1* m_page1 = nullptr;
    CInfoOfferPage2* m_page2 = nullptr;
    CInfoOfferPage3* m_page3 = nullptr;
    bool m_bInizializzato = false;
};

// Sets the document's save-path sheet: mode 2 with the caller's value as
// the option new offer not allowed. The profile (kept, may be null) gives
// the internal-use level and the print language at each run.
void InstallInfoOfferSheet(CZanDoc& doc, const Profile* profile = nullptr);

} // namespace zan
