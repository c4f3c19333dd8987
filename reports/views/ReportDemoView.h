#pragma once
// The bill-of-materials view ("DistBase"): the bill of the current unit in a
// grouped report grid (modules, then their groups), the home of the stored
// bill, of the ERP exchange and of the spreadsheet exports of the bill.
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/grid/ReportGridModel.h"
#include "platform/ui/MessageBus.h"
#include "reports/BillOfMaterials.h"
#include "reports/BillStore.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QPagedPaintDevice;

namespace zan {

class COffer;
class CReportCtrl;
class Profile;

// The light red of a row without a unit weight.
inline const QColor kColoreRigaRossa{255, 159, 159};
// What the view needs of the program around it.
struct ContestoDistinta {
    std::function<COffer*()> offerta; // the document's offer (may be none)
    const Profile* profile = nullptr;
    int lineaProdotto = 1;
    QString cartellaArchivi;   // the machines databases (Path\SharedMDBPathNew)
    QString cartellaProgramma; // for relative folders
    QString cartellaScambio;   // the ERP exchange folder (CartellaScambioSAP)
    // The prices database of product line 1: the work centres of the labour
    // times (null: the times carry no value).
    const db::Database* prezzi = nullptr;
    // Keeps the interface alive in long loops; false cancels.
    std::function<bool()> pump;
    // Asks the job of a new stored bill (the order-number dialog): false
    // when cancelled; `sostituisci` is the earlier bill of the same product
    // code the user agreed to replace.
    std::function<bool(CDBCmdBase& sessione, COffer& offerta, DatiCommessa& commessa,
                       std::optional<int>& sostituisci)>
        chiediCommessa;
    // The report grid (null: a plain CReportCtrl).
    std::function<CReportCtrl*(QWidget* parent)> creaGriglia;
};

class CReportDemoView : public QWidget, public CMessageTarget {
    Q_OBJECT
public:
    explicit CReportDemoView(ContestoDistinta contesto, QWidget* parent = nullptr);
    ~CReportDemoView() override;

    // Opens the ERP session with the article master; without it text 60002
    // is shown and the ERP commands stay disabled.
    void OnInitialUpdate();
    bool MastroAperto() const { return m_bMastroAperto; }
    CDBCmdBase& Sessione() { return m_cmd; }

    // Message 1035: fills the bill of the current unit and shows it (text
    // 60002 without the article master).
    void OnRiempiDistinta();
    // Shows a bill as it stands (the grid grouped by module, then group).
    void MostraDistinta(const CDistintaBase& distinta);
    const CDistintaBase& Distinta() const { return m_distinta; }
    CDistintaBase& Distinta() { return m_distinta; }
    // The headers of the nineteen columns.
    QStringList Intestazioni() const;
    int UsoInterno() const; // Options\Uso interno

    bool IsAbilitato(int id) const;
    // Runs a command of the view (when enabled); true when it ran.
    bool OnComando(int id);
    void OnCreaDistinta();
    void OnEsportaSAP();
    void OnImportaCodiciSAP();
    void OnEsportaNuoviArticoli();
    void OnImportaNuoviArticoli();
    void OnDistintaExcel();
    void OnTempiExcel();
    void OnAvvisoGestionale();
    // The IDDIST of the last bill stored by 32865 (-1: none).
    int UltimaDistinta() const { return m_ultimaDistinta; }

    // Prints the bill on a paged device, with half an inch off every side
    // of the page; false when there is nothing to print or painting failed.
    bool Stampa(QPagedPaintDevice& device);
    bool StampaPdf(const QString& path);
    // The print dialog ("DistintaPrint") and then Stampa; true when printed.
    bool OnFilePrint();

    CReportCtrl* Griglia() const { return m_grid; }
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    COffer* offerta() const { return m_ctx.offerta ? m_ctx.offerta() : nullptr; }
    // Runs a spreadsheet export with the view's grid handed to the offer.
    void esportaExcel(bool tempi);
    // The headers, widths and hidden columns of the grid.
    void ImpostaColonne();

    ContestoDistinta m_ctx;
    CDataSource m_ds;
    CDBCmdBase m_cmd;
    bool m_bMastroAperto = false;
    CDistintaBase m_distinta;
    CGridModel m_griglia;
    CReportCtrl* m_grid = nullptr;
    int m_ultimaDistinta = -1;
};

} // namespace zan
