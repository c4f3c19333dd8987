// The main frame's part of the automatic regression test: the test dialog
// (32883), the export of the current offer into the test offers (1115), the
// run (1116, reports/TestRunner with this frame's views and prints), a unit
// of the test offers loaded for inspection (1117) and the section pane's
// repaint (1119).
#include "ui/views/MainFrame.h"
#include "app/VersionCheck.h"
#include "app/ZanApp.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "reports/ReportDriver.h"
#include "reports/TestRun.h"
#include "reports/TestRunner.h"
#include "reports/views/DlgAutoTestCommon.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/WaitDialog.h"
#include "ui/views/WorkspaceBar.h"

#include <QFileInfo>

namespace zan {

namespace {

// The run with this frame's views: the hints go to the views, the units
// load without their section views (as the print walk loads them), the
// documents are printed by the frame.
class CAmbienteTestFrame : public IAmbienteTest {
public:
    explicit CAmbienteTestFrame(CMainFrame& frame) : m_frame(frame) {}

    // A negative valore means that the hint has no value and goes out bare; 0 is a value and is
    // wrapped. The wrapper lives on the stack, so a view must read it during the call and not keep
    // its address.
    void Suggerimento(COffer&, int hint, int valore) override {
        if (!m_frame.m_pDoc) return;
        if (valore < 0) {
            m_frame.m_pDoc->UpdateAllViews(nullptr, hint);
            return;
        }
        CHintObj obj(valore);
        m_frame.m_pDoc->UpdateAllViews(nullptr, hint, &obj);
    }
    void AggiornaVentilatori(COffer& o) override {
        if (m_frame.m_pDoc) {
            m_frame.m_pDoc->UpdateVentilatore(99);
            if (o.PosRipresa != -1) m_frame.m_pDoc->UpdateVentilatore(-1);
        }
        IAmbienteTest::AggiornaVentilatori(o);
    }
    // The views point at sections of the unit about to be replaced, so they are removed before the
    // base class loads the next one. With no views the call is skipped, because RemoveSectionViews
    // would also switch the pane.
    bool CaricaSezioni(COffer& o, CDBCmdBase& cmd) override {
        if (!m_frame.m_arViews.empty()) m_frame.RemoveSectionViews(0, 0);
        return IAmbienteTest::CaricaSezioni(o, cmd);
    }
    void AggiornaProprieta(COffer&) override { m_frame.OnUpdateProperties(); }
    void DocumentoNonModificato(COffer&) override {
        if (m_frame.m_pDoc) m_frame.m_pDoc->SetModifiedFlag(false);
    }
    bool SalvaDisegno(COffer&) override { return m_frame.SaveProductionDrawing(888); }
    // The offer print of the frame (mode 0) through the report driver, which
    // files it into the unit's test output folder; the run is unattended, so
    // the PDF is neither announced nor opened.
    bool StampaOfferta(COffer& o, const QString& stampante) override {
        m_frame.m_nPrintMode = 2;
        if (o.SalvaFileDwg || o.StampaTavolaCad) m_frame.SaveProductionDrawing(0);
        if (m_frame.m_pDoc) m_frame.m_pDoc->UpdateAllViews(nullptr, 9);
        ReportJob job;
        job.printerName = stampante;
        job.modo = 0;
        return CReportDriver::Print(o, job, nullptr, ReportSettings::FromProfile(&m_frame.profile()));
    }
    bool SalvaDettaglioPrezzi(COffer& o) override {
        m_frame.m_nPrintMode = 1;
        return IAmbienteTest::SalvaDettaglioPrezzi(o);
    }
    // The export result is kept in a variable and PrintAll stands to the left of the &&, so both
    // run even if the export fails. A failed export followed by a good print still gives false.
    bool DocumentiOffertaCorrente(COffer&) override {
        const bool listino = m_frame.ExportAllMachines(1);
        return m_frame.PrintAll(false) && listino;
    }
    bool StampantePdfPronta() const override { return thePdfPrinterReady; }

private:
    CMainFrame& m_frame;
};

} // namespace

void CMainFrame::RegisterTestCommands() {
    CCommandTable& c = Commands();
    c.SetHandler(32883, [this] { OnTest(); });
    c.SetUpdateHandler(32883, [this](CCommandTable::State& s) { s.enabled = CanTest(); });
    // Wraps a member function as a bus listener and drops the message code, which the handlers do
    // not take. What listen returns is kept in m_listening beyond this function; the lambda holds
    // this, so the frame must outlive the listening.
    auto on = [this](unsigned code, LResult (CMainFrame::*handler)(WParam, LParam)) {
        m_listening.push_back(messageBus().listen(
            code, [this, handler](unsigned, WParam w, LParam l) { return (this->*handler)(w, l); }));
    };
    on(msg::TestExport, &CMainFrame::OnTestExport);
    on(msg::RunTest, &CMainFrame::OnRunAutoTest);
    on(msg::OpenTestDatabase, &CMainFrame::OnOpenTestDatabase);
    on(msg::RepaintSectionPane, &CMainFrame::OnRepaint);
}

// A missing profile entry reads as 0, so the command stays disabled until the option is set and
// the test database is open.
bool CMainFrame::CanTest() const {
    return profile().GetProfileInt(QStringLiteral("Options"), QStringLiteral("Uso interno"), 0) != 0 &&
           m_app.m_bTestDbOpen;
}

void CMainFrame::OnTest() {
    // A second key, apart from the one CanTest reads: with KEYTEST missing or 0 the enabled
    // command does nothing, and the m_testDialog replacement is not called either.
    if (profile().GetProfileInt(QStringLiteral("Options"), QStringLiteral("KEYTEST"), 0) == 0) return;
    if (m_testDialog) {
        m_testDialog(*this);
        return;
    }
    EnsureOfferDatabases();
    ContestoDialogoTest ctx;
    ctx.offerta = Offer();
    ctx.profile = &profile();
    ctx.company = GetConfigNumber(QStringLiteral("COMPANY"));
    ctx.cartellaDocumenti = m_app.m_strDocPath;
    ctx.cartellaProgramma = m_app.ProgramFolder();
    ctx.macchine = ProductLine() == 2 ? &m_app.m_dbMacchineEdition : &m_app.m_dbMacchine;
    ctx.lineaProdotto = ProductLine();
    ctx.utente = profile().GetProfileString(QStringLiteral("Options"), QStringLiteral("UserName"));
    ApriDialogoTest(ctx, this);
}

// The answer is 1 with or without an export, so the sender cannot tell from it whether one ran.
LResult CMainFrame::OnTestExport(WParam, LParam lParam) {
    if (lParam == 1) OnExportOffer();
    return 1;
}

// lParam carries the address of the sender's infoTestRun, which must stay alive until the send
// returns. A null address or a missing offer gives 0 without a run; otherwise the result is the
// one from EseguiTest.
LResult CMainFrame::OnRunAutoTest(WParam, LParam lParam) {
    auto* run = reinterpret_cast<infoTestRun*>(lParam);
    COffer* o = Offer();
    if (!run || !o) return 0;
    EnsureOfferDatabases();
    ContestoTestRun ctx;
    ctx.offerta = o;
    ctx.percorsoRisultati = PercorsoDatabaseTest(profile(), m_app.m_strDocPath);
    ctx.cartellaDocumenti = m_app.m_strDocPath;
    ctx.company = GetConfigNumber(QStringLiteral("COMPANY"));
    ctx.idCliente = COffer::GetIdCompany(-1);
    ctx.versione = profile().GetProfileString(QStringLiteral("Settings"), QStringLiteral("Version"),
                                              QStringLiteral("N.A."));
    ctx.utente = profile().GetProfileString(QStringLiteral("Options"), QStringLiteral("UserName"));
    ctx.lineaProdotto = ProductLine();
    VersionCheckContext versioni;
    versioni.programFolder = m_app.ProgramFolder();
    versioni.profile = &profile();
    const CVersionCheck librerie(versioni);
    // Fills indexes 0 to 8, so versioniDll needs room for nine entries.
    for (int k = 0; k < 9; ++k)
        ctx.versioniDll[size_t(k)] = librerie.GetDllVersion(k);
    ctx.LeggiProfilo(profile());
    CAmbienteTestFrame ambiente(*this);
    ctx.ambiente = &ambiente;
    const int esito = EseguiTest(ctx, *run);
    // The run works on the frame's own offer, so the unit view is refreshed to match what the run
    // left there.
    messageBus().send(msg::RefreshUnitView);
    return esito;
}

// Template mode is on for the load and off again on both later returns, so the unit stays open as
// an ordinary one, unlike after OnTemplateOpen. Here idRiga is passed on to the load, where
// OnTemplateOpen passes -1.
bool CMainFrame::OpenTestTemplate(int idOfferta, int idRiga) {
    COffer* o = Offer();
    if (!o) return false;
    messageBus().send(msg::ResetUnitView);
    o->ModoTemplate = true;
    if (!o->LoadOfferta(idOfferta, idRiga, true)) {
        MessageBox(theTextTable.TextOr(53106, QStringLiteral("Can't open selected template")), {},
                   MsgButtons::Ok, MsgIcon::Error);
        o->ModoTemplate = false;
        return false;
    }
    bool go = true;
    CWaitDialog progress(&go, {}, theTextTable.Text(12700), this);
    progress.Pump();
    LoadInfoSezioni(&progress);
    o->ModoTemplate = false;
    return true;
}

LResult CMainFrame::OnOpenTestDatabase(WParam, LParam lParam) {
    auto* dlg = reinterpret_cast<IDialogoTest*>(lParam);
    COffer* o = Offer();
    if (!dlg || !o) return 0;
    EnsureOfferDatabases();
    const QString file = PercorsoOfferteTest(dlg->PercorsoTest());
    CDataSource ds(QStringLiteral("dsOfferteTestCaricamento"), QLatin1String(kNomeOfferteTest),
                   db::Access::ReadWrite);
    // The existence test comes first, so a missing file never reaches OpenDataSource; both
    // failures end in the same message.
    if (!QFileInfo::exists(file) || !OpenDataSource(file, ds, {}, {})) {
        MessageBox(theTextTable.TextOr(53101, QStringLiteral("Unable to open OFFERTE TEST MDB")), {},
                   MsgButtons::Ok, MsgIcon::Error);
        return 0;
    }
    // The program's test offers command points at the chosen file for the
    // load and at the one opened at start-up again after.
    CDBOfferte cmd;
    if (!cmd.OpenConnection(ds)) return 0;
    // cmd is local, and from the next lines on the offer and m_pTestOffers point at it. Both must
    // be pointed elsewhere before the function ends, and the old connection is remembered for
    // that.
    CDBCmdBase* prima = o->ConnessioneTest();
    o->SetConnessioneTest(&cmd);
    m_pTestOffers = &cmd;
    o->DatabaseTest = true;
    OpenTestTemplate(dlg->IdProgetto(), dlg->IdUta());
    if (m_pDoc) m_pDoc->UpdateAllViews(nullptr, 1045);
    // Runs while DatabaseTest is still set and the test connection is in place, so the price is
    // worked out under the same conditions as the load.
    o->GetPrice(false, {}, true);
    if (m_pDoc) m_pDoc->UpdateAllViews(nullptr, 13);
    o->DatabaseTest = false;
    m_pTestOffers = nullptr;
    // The old connection goes back before ds closes, so the offer does not keep a command on a
    // closed source.
    o->SetConnessioneTest(prima);
    ds.Close();
    return -1;
}

LResult CMainFrame::OnRepaint(WParam, LParam) {
    // update() queues the repaint for the event loop, so several messages in a row can end in one
    // paint.
    if (m_wndWorkspace) m_wndWorkspace->update();
    return 1;
}

} // namespace zan
