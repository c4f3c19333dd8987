#pragma once
// The size-selection wizard: a sheet of two pages on the offer's current
// unit. Page 1 sets the flows, proposes sizes of the machine catalogue by
// face velocity and sets the construction options; page 2 sets the air
// states of the treatment calculation and the design conditions of a
// place. OK writes the unit; Cancel puts back what the pages changed.
#include "platform/ui/MessageBus.h"
#include "sections/framework/ConfigRecords.h"
#include "ui/SizeSelection.h"

#include <QDialog>
#include <QIcon>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace zan {

class COffer;
class CZanStartup;
class CGrid1;
namespace controls {
class CDAOCombo;
class CEditHNum;
} // namespace controls

// What the wizard needs of the program besides the unit.
struct ContestoWizard {
    COffer* offer = nullptr;
    int lineaProdotto = 1;
    int usoInterno = 0;                                 // Options "Uso Interno"
    const db::Database* macchine = nullptr;             // the product line's machines database
    std::function<bool(const QString&)> verificaCodice; // the advanced-parameters code
    std::vector<infoCfgURLSel> url;                     // [URLPERCORSI]
    double larghezzaMaxPiedini = 0;                     // widest coil for adjustable feet, mm (0: no limit)
};
// The context of a started program for its document's offer.
ContestoWizard ContestoDalProgramma(CZanStartup& app, COffer& offer);

// The tab icon of an image index of the main window's shared list (empty
// until the main window provides the list).
QIcon IconaScheda(int indice);
// The picture of the treatments page's link button.
QIcon ImmagineLink();

class CSelAHUDlgPage1 : public QWidget, public CMessageTarget {
    Q_OBJECT
public:
    CSelAHUDlgPage1(const ContestoWizard& contesto, QWidget* parent = nullptr);

    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    // The size search (button 1080 when daBottone).
    void Cerca(bool daBottone);
    // OK's checks; false keeps the sheet open.
    bool Valida();
    // OK's writes; the chosen machine id (-1 none).
    int Applica();

    QWidget* Controllo(int id) const;
    CGrid1* Griglia() const { return m_grid; }
    int RigaScelta() const { return m_nRigaScelta; }
    const selezione::Finestra& Finestra() const { return m_finestra; }
    int m_nIdMacchinaScelta = -1;
    // The hints the page sent while open (10 and 1135), so that a Cancel can
    // send them again once the unit is back as it was.
    bool m_bHintOpzioni = false, m_bHintTrattamenti = false;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The grid's columns follow the width of its own viewport.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The opening, in its steps.
    void leggiUnita();
    void creaControlli();
    QGridLayout* creaFlussi();
    QHBoxLayout* creaCoil();
    QHBoxLayout* creaSerie();
    QGroupBox* creaOpzioni();
    void mostraValori();
    void scegliGrandezzaUnita();
    void impostaPannelliECaselle();
    void collegaEdit();
    void collegaCombo();
    void collegaCaselle();
    // The unit has a return line (a split or a return part).
    bool haRipresa() const;
    void adattaColonne();
    QLabel* etichetta(int id, int testo, bool edizione = false);
    QComboBox* combo(int id);
    controls::CEditHNum* edit(int id, bool decimali);
    QCheckBox* casella(int id, int testo, bool edizione = false);
    QString testo(int id, bool edizione = false) const;
    void riempiStatiche();
    void riempiSerie();
    void aggiornaEtichette();
    void aggiornaFlussi(bool mandata);
    void aggiornaGriglia();
    void aggiornaVelocita();
    void regolaPiedini();
    void riempiProfili(double area);
    void riempiPannelli();
    void ricostruisciProfili(bool resetMateriale, double area);
    void ricostruisciPannelli(bool daReset, bool predefinito);
    void regolaVano();
    void mostraNascondi();
    void leggiControlli();
    // The grid without rows and without a chosen row.
    void svuotaGriglia();
    // The message of a refused supply or return flow, the focus on its edit.
    void rifiutaPortata(const selezione::ControlloPortata& controllo, bool ripresa, int portata);
    // OK's check of the flows it writes.
    bool controllaPortate();
    double areaScelta() const;
    void suSupplyEdit(int id);
    void suRipresaEdit(int id);
    void suCoil(bool altezza);
    void suProfilo();
    void suPannello();
    void suSerie();
    void suEsecuzione();
    void suAvanzati();
    void inviaHint(long code);
    int valore(int id) const;
    void scegli(int id, int value);

    ContestoWizard m_ctx;
    COffer& m_o;
    bool m_interno = false;
    std::map<int, QWidget*> m_ctl;
    CGrid1* m_grid = nullptr;
    selezione::Finestra m_finestra;
    int m_nRigaScelta = 0;
    int m_portata = 0, m_portataRip = 0, m_altitudine = 0;
    double m_velMax = 0;
    short m_B = 0, m_H = 0;
    bool m_gruppiApertura = false;
    bool m_inAggiornamento = false;
};

class CSelAHUDlgPageTrat : public QWidget {
    Q_OBJECT
public:
    CSelAHUDlgPageTrat(const ContestoWizard& contesto, QWidget* parent = nullptr);

    // First showing; each activation; leaving (controls into the unit).
    void Inizializza();
    void Attiva();
    bool LeggiControlli();
    void ScriviControlli();
    QWidget* Controllo(int id) const;
    // The link button's click.
    void ApriLink();

private:
    controls::CEditHNum* edit(int id);
    void suLuogo();
    void suPaese(bool leggiTemperature);
    void riempiPaesi();
    void suPortata(bool esterna);

    ContestoWizard m_ctx;
    COffer& m_o;
    std::map<int, QWidget*> m_ctl;
    controls::CDAOCombo* m_luoghi = nullptr;
    controls::CDAOCombo* m_paesi = nullptr;
    QToolButton* m_link = nullptr;
    bool m_inizializzata = false;
    bool m_inAggiornamento = false;
};

class CSelAHUDlgSheet : public QDialog {
    Q_OBJECT
public:
    CSelAHUDlgSheet(const ContestoWizard& contesto, const QString& titolo, QWidget* parent = nullptr);
    ~CSelAHUDlgSheet() override;

    CSelAHUDlgPage1* Pagina1() const { return m_p1; }
    CSelAHUDlgPageTrat* PaginaTrat() const { return m_p2; }
    QTabWidget* Schede() const { return m_tabs; }
    // The page's result after OK: the chosen machine id, -1 none.
    int IdMacchinaScelta() const { return m_p1->m_nIdMacchinaScelta; }

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void suScheda(int indice);

    ContestoWizard m_ctx;
    selezione::CopiaUnita m_copia;
    QTabWidget* m_tabs;
    CSelAHUDlgPage1* m_p1;
    CSelAHUDlgPageTrat* m_p2;
    int m_schedaPrecedente = 0;
};

// Opens the wizard on the unit (through the dialog runner, name
// "CSelAHUDlgSheet"); the chosen machine id after OK, -1 after OK without a
// row, and no value after Cancel.
std::optional<int> EseguiSelezioneGrandezza(const ContestoWizard& contesto, QWidget* parent = nullptr);

} // namespace zan
