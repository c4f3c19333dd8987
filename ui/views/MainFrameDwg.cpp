// The drawings folder, production view, price-detail dump and
// bill-of-materials commands. The production view, the bill-of-materials
// view and the production drawings come with their own code: until it sets
// the frame's hooks, their commands stay disabled.
#include "app/ZanApp.h"
#include "cad3d/Export3DDialog.h"
#include "cad3d/views/Dlg3DIntegration.h"
#include "foundation/db/DataSource.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/grid/GridPrint.h"
#include "foundation/grid/views/CustGridView.h"
#include "foundation/options/OptionsSettings.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/grid/GridPrinter.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "production/DwgCartellaOfferta.h"
#include "production/Lavorazioni.h"
#include "production/views/DlgDimFiltri.h"
#include "production/views/DlgDimensioni.h"
#include "production/views/DlgLavorazioni.h"
#include "production/views/ProduzioneDwgView.h"
#include "production/views/ProduzioneInfoView.h"
#include "reports/ErpExchange.h"
#include "reports/views/ReportDemoView.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"
#include "sections/silencer/Silenziatore.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DamperSheet.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MailReportCtrl.h"
#include "ui/views/MainFrame.h"
#include "ui/views/Prompts.h"
#include "ui/views/WorkspaceBar.h"
#include "ui/views/ZanView.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace zan {

namespace {

// A stored folder as a local one: "\" separators become "/".
QString LocalFolder(QString folder) {
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder;
}

// The price-detail grid in the print preview the dump uses.
void AnteprimaGriglia(CMainFrame& frame, grid::GridParam& g) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog anteprima(&printer, &frame);
    anteprima.setObjectName(QStringLiteral("PriceDetailPreview"));
    QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested, &frame, [&g](QPrinter* p) {
        grid::GridPrinter gp(g);
        gp.PrintTo(*p, DcKind::Printer, nullptr);
    });
    RunDialog(anteprima, QStringLiteral("PriceDetailPreview"));
}

// The price detail of a detailed pricing (recalculate all, print in price
// mode): previewed like the dump, or printed on the default printer.
class CVistaDettaglioPrezzi : public COffer::IVistaDettaglioPrezzi {
public:
    explicit CVistaDettaglioPrezzi(CMainFrame& frame) : m_frame(&frame) {}
    bool Mostra(COffer&, grid::GridParam& griglia, bool anteprima) override {
        if (!m_frame) return false;
        if (anteprima) {
            AnteprimaGriglia(*m_frame, griglia);
            return true;
        }
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            MessageBox(QStringLiteral("Unable to print. Check for existence of default printer"), {},
                       MsgButtons::Ok, MsgIcon::Error);
            return false;
        }
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        grid::GridPrinter gp(griglia);
        QString errore;
        if (!gp.PrintTo(printer, DcKind::Printer, &errore)) {
            MessageBox(theTextTable.TextOr(37513, QStringLiteral("The price detail was not printed: %1"))
                           .arg(errore),
                       {}, MsgButtons::Ok, MsgIcon::Error);
            return false;
        }
        return true;
    }

private:
    QPointer<CMainFrame> m_frame;
};

} // namespace

void CMainFrame::RegisterDwgCommands() {
    // The price detail that the unit's pricing shows goes through this frame.
    COffer::SetVistaDettaglioPrezzi(std::make_shared<CVistaDettaglioPrezzi>(*this));
    CCommandTable& c = Commands();
    c.SetHandler(32899, [this] { OnDwgFolder(); });
    c.SetUpdateHandler(32899, [this](CCommandTable::State& s) {
        const COffer* o = Offer();
        s.enabled = s.enabled && (m_saveProductionDrawing || m_pDwgView) && o && !o->RigheOfferta.empty() &&
                    !o->NuovaOfferta && o->HasPrezzo() && !m_bProduzione;
    });
    c.SetHandler(32849, [this] {
        if (m_toggleDrawingView) m_toggleDrawingView(*this);
    });
    c.SetUpdateHandler(32849, [this](CCommandTable::State& s) {
        const COffer* o = Offer();
        const bool pronta = o && (o->IsSezioniCalcolate() || o->GetNumSezioni() == 0) && o->HasPrezzo();
        s.enabled = s.enabled && m_toggleDrawingView && (pronta || m_bProduzione);
    });
    c.SetHandler(32850, [this] { OnPriceDetailDump(); });
    // The production view answers its own commands; the frame enables
    // 32842, 32845 and 32848 in production-drawing mode.
    for (int id : {32842, 32843, 32844, 32845, 32848, 32858})
        c.SetHandler(id, [this, id] {
            if (m_pDwgView) m_pDwgView->OnCommand(id);
        });
    for (int id : {32842, 32843, 32844, 32845, 32848, 32850, 32858})
        c.SetUpdateHandler(id, [this, id](CCommandTable::State& s) {
            s.enabled = s.enabled && m_bProduzione && (!m_pDwgView || m_pDwgView->IsCommandAvailable(id));
        });
    c.SetHandler(32852, [this] {
        if (m_distintaBase)
            m_distintaBase(*this);
        else
            OnDistintaBase();
    });
}

void CMainFrame::OnToggleDrawingView() {
    QWidget* dwg = m_pDwgView ? m_pDwgView->Widget() : nullptr;
    if (!dwg || !m_pUnitView) return;
    const bool mostraDisegno = !m_bProduzione;
    if (mostraDisegno && !m_pDwgView->StartEngine()) return;
    QWidget* nascosta = mostraDisegno ? static_cast<QWidget*>(m_pUnitView) : dwg;
    QWidget* mostrata = mostraDisegno ? dwg : static_cast<QWidget*>(m_pUnitView);
    // The two views exchange their child ids and their place.
    const QVariant id = nascosta->property("controlId");
    nascosta->setProperty("controlId", mostrata->property("controlId"));
    mostrata->setProperty("controlId", id);
    takeCentralWidget();
    nascosta->hide();
    nascosta->setParent(this);
    setCentralWidget(mostrata);
    mostrata->show();
    m_bProduzione = mostraDisegno;
    if (mostraDisegno)
        SendMessage(static_cast<CMessageTarget*>(m_pUnitView), msg::ViewHidden);
    else {
        // The form restores the unit's initial sizes (1224) before it hears
        // of the switch-off, so its save question comes after them.
        if (COffer* o = Offer()) {
            o->LunghezzeCustom = false;
            o->ModoEsecutivo = false;
            o->GrigliaOmegaModificata = 0;
            if (o->DimensioniUnitaModificate && m_pDoc)
                m_pDoc->UpdateAllViews(nullptr, hint::ProductionView1224);
        }
        // The section form pane hides the form (1034, reason 1000) and shows its default view.
        ShowSectionView(1000, 0);
        m_pDwgView->OnMessage(msg::ViewHidden, 0, 0);
    }
    if (mostraDisegno) {
        m_pDwgView->OnMessage(msg::FillView, 0, 0);
        // The unit's full drawing with its title block, as the production
        // data redraws it.
        m_pDwgView->BuildDrawing();
    } else
        SendMessage(static_cast<CMessageTarget*>(m_pUnitView), msg::FillView);
    // The sheet-metal pane refills its trees while the drawing is shown.
    SendMessage(dynamic_cast<CMessageTarget*>(m_wndLamBar), mostraDisegno ? msg::FillView : msg::ViewHidden,
                0, 0);
    // The section form pane shows the production-info form and fills it (1035).
    if (mostraDisegno) ShowSectionView(1002, 0);
    mostrata->update();
}

CProduzioneInfoModel::Host CMainFrame::InfoViewHost() {
    CProduzioneInfoModel::Host h;
    h.offerta = [this] { return Offer(); };
    h.dimensioneTesto = [this]() -> double& { return m_pDoc->m_dAltezzaTestoQuote; };
    const auto disegno = [this]() -> CDisegnoProduzione* {
        auto* v = m_pDwgView ? qobject_cast<CProduzioneDwgView*>(m_pDwgView->Widget()) : nullptr;
        return v ? &v->Disegno() : nullptr;
    };
    h.moduloEvidenziato = [disegno](int m) {
        if (CDisegnoProduzione* d = disegno()) d->m_nModuloSelezionato = short(m);
    };
    h.disegnoSpeciale = [disegno] {
        const CDisegnoProduzione* d = disegno();
        return d && d->m_bFoglioPannelli;
    };
    h.apriLinguaggio = [](const QString& lingua) { thePrintTextTable.Open(lingua, -1); };
    h.interattivo = [this] { return m_bInterattivo; };
    h.stampaDwg = [this] {
        const COffer* o = Offer();
        return o && o->SalvaFileDwg;
    };
    // The form's dialogs, each run modally through RunDialog (scripted under test).
    const auto esito = [](int r) { return r == QDialog::Accepted ? int(IDOK) : int(IDCANCEL); };
    h.dlgDimModulo = [this, esito](infoPannelliSezione& modulo) {
        COffer* o = Offer();
        if (!o) return int(IDCANCEL);
        CDlgDimModulo dlg(*o, modulo, this);
        return esito(RunDialog(dlg, QStringLiteral("CDlgDimModulo")));
    };
    h.dlgSetDimZan = [this, esito](std::array<double, 4>& dimensioni) {
        COffer* o = Offer();
        if (!o) return int(IDCANCEL);
        CDlgSetDimZan dlg(*o, this);
        const int r = esito(RunDialog(dlg, QStringLiteral("CDlgSetDimZan")));
        if (r == IDOK) dimensioni = dlg.Dimensioni();
        return r;
    };
    h.dlgSilenziatore = [this, esito](CBaseSect& sezione) {
        auto* s = dynamic_cast<CSilenziatore*>(&sezione);
        if (!s) return int(IDCANCEL);
        CDlgDimSilenziatore dlg(*s, this);
        return esito(RunDialog(dlg, QStringLiteral("CDlgDimSilenziatore")));
    };
    h.dlgVentilatore = [this, esito](CBaseSect& sezione, bool& cambiata) {
        cambiata = false;
        CDlgVentilatore dlg(dynamic_cast<CVentMandata*>(&sezione), this);
        const int r = esito(RunDialog(dlg, QStringLiteral("CDlgVentilatore")));
        cambiata = r == IDOK && dlg.Cambiato();
        return r;
    };
    h.dlgFiltri = [this](CBaseSect& sezione, const std::array<int, 6>& valori,
                         const std::array<int, 6>& valoriEsp) {
        return ApriDlgFiltri(sezione, valori, valoriEsp, this,
                             [](QDialog& d) { return RunDialog(d, QStringLiteral("CDlgDimFiltriSheet")); });
    };
    h.dlgLavorazioni = [this, esito](svilPann& pannello, infoPannelliSezione& modulo, int parete,
                                     CBaseSect*& sezioneTrovata) {
        // The internal-use level the machining dialog reads from the profile.
        CDlgLavorazioni dlg(pannello, modulo, parete, this, LivelloUsoInterno(&profile()));
        sezioneTrovata = dlg.Sezione();
        return esito(RunDialog(dlg, QStringLiteral("CDlgLavorazioni")));
    };
    // The 3D export dialog on the document's offer, without an owner window;
    // its result means nothing to the form. The installation's template
    // library is the default library folder.
    h.dlg3D = [this] {
        COffer* o = Offer();
        if (!o) return int(IDCANCEL);
        cad3d::CExport3DModel::Host contesto;
        contesto.profilo = &profile();
        contesto.libreriaPredefinita = QDir(m_app.ProgramFolder()).filePath(QStringLiteral("3d/library"));
        contesto.fabbrica = cad3d::EsportatoreInventor();
        cad3d::CDlg3DIntegration dlg(std::move(contesto));
        dlg.SetOfferta(o);
        RunDialog(dlg, QStringLiteral("CDlg3DIntegration"));
        return int(IDOK);
    };
    // The languages of the shared databases folder's language database.
    h.linguaggi = [this] {
        QString cartella =
            profile().GetProfileString(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"));
        cartella = cartella.isEmpty() ? text::ArchiveFolder()
                                      : options::ResolvedFolder(options::WithTrailingSeparator(cartella),
                                                                m_app.ProgramFolder());
        const QString file = cartella + QStringLiteral("language.mdb");
        if (!QFileInfo::exists(file)) return QStringList{};
        CDataSource ds(QStringLiteral("dsInfoLanguage"), QStringLiteral("language.mdb"),
                       db::Access::ReadOnly);
        if (!OpenDataSource(file, ds,
                            profile().GetProfileString(QStringLiteral("Options"), QStringLiteral("Provider")),
                            QString()))
            return QStringList{};
        const QStringList lingue = text::ListLanguages(ds.Database());
        ds.Close();
        return lingue;
    };
    // The damper sheet of a section's damper holders.
    h.dlgSerrande = [this](CBaseSect& sezione, bool& cambiata) {
        cambiata = false;
        CBaseSect* serrande[3] = {sezione.GetOffsetDisegno(1), sezione.GetOffsetDisegno(2),
                                  sezione.GetOffsetDisegno(3)};
        if (!serrande[0]) return int(IDCANCEL);
        CDlgDimSerrandeSheet sheet(sezione, *serrande[0], serrande[1], serrande[2], this);
        for (int i = 0; i < 3; ++i)
            sheet.m_strTitoli[size_t(i)] = sezione.GetCodiceExtra(i + 1);
        if (sheet.DoModal() != QDialog::Accepted) return int(IDCANCEL);
        cambiata = sheet.IsLunghezzaModificata();
        return int(IDOK);
    };
    return h;
}

void CMainFrame::OnDistintaBase() {
    if (!m_wndWorkspace) return;
    if (!m_pDistBaseView) {
        ContestoDistinta ctx;
        ctx.offerta = [this] { return Offer(); };
        ctx.profile = &profile();
        ctx.lineaProdotto = ProductLine();
        ctx.cartellaProgramma = m_app.ProgramFolder();
        for (const ResolvedFolder& f : m_app.Info().folders)
            if (f.key.compare(QStringLiteral("SharedMDBPathNew"), Qt::CaseInsensitive) == 0)
                ctx.cartellaArchivi = f.path;
        if (ctx.cartellaArchivi.isEmpty() && dsMacchine.IsOpen())
            ctx.cartellaArchivi = QFileInfo(dsMacchine.Path()).absolutePath();
        ctx.cartellaScambio = CartellaScambioSAP(profile(), m_app.m_strDocPath, ProductLine());
        if (dsPrezzi.IsOpen()) ctx.prezzi = &dsPrezzi.Database();
        ctx.pump = [] {
            QCoreApplication::processEvents();
            return true;
        };
        ctx.chiediCommessa = [this](CDBCmdBase& sessione, COffer& offerta, DatiCommessa& commessa,
                                    std::optional<int>& sostituisci) {
            CDlgNumOrdine dlg(offerta, &sessione, this);
            if (RunDialog(dlg, QStringLiteral("CDlgNumOrdine")) != QDialog::Accepted) return false;
            commessa.numero = dlg.m_nNumero;
            commessa.anno = dlg.m_nAnno;
            commessa.codiceProdotto = dlg.m_strCodice;
            sostituisci = dlg.DistintaDaSostituire();
            return true;
        };
        ctx.creaGriglia = [](QWidget* parent) -> CReportCtrl* { return new CMailReportCtrl(parent); };
        auto* view = new CReportDemoView(std::move(ctx), m_wndWorkspace->Host());
        view->setProperty("controlId", m_nViews + 32052);
        view->hide();
        m_pDistBaseView = view;
        RegisterDistintaCommands();
        view->OnInitialUpdate();
        ShowSectionView(1001, 0);
        return;
    }
    if (m_wndWorkspace->CurrentView() == m_pDistBaseView && !m_pDistBaseView->isHidden())
        ShowSectionView(m_bProduzione ? 1002 : 1000, 0);
    else
        ShowSectionView(1001, 0);
}

void CMainFrame::RegisterDistintaCommands() {
    CCommandTable& c = Commands();
    for (int id : kComandiDistinta) {
        c.SetHandler(id, [this, id] {
            if (m_pDistBaseView) m_pDistBaseView->OnComando(id);
        });
        c.SetUpdateHandler(id, [this, id](CCommandTable::State& s) {
            s.enabled = s.enabled && m_pDistBaseView && m_wndWorkspace &&
                        m_wndWorkspace->CurrentView() == m_pDistBaseView && m_pDistBaseView->IsAbilitato(id);
        });
    }
    c.UpdateAll();
}

void CMainFrame::AddToolbarCommandsToMenus() {
    if (m_topMenus.size() < 2) return;
    const bool internal = m_nUsoInterno > 9;
    // The toolbar's own rules: 32899 and 32825 from internal use 1 on, the
    // bill of materials, the CAD and the template commands from 10 on.
    std::vector<int> machine{32833, 32832, 32780, 32835, 32853};
    if (m_nUsoInterno > 0) machine.insert(machine.end(), {32825, 32899});
    if (internal) machine.insert(machine.end(), {32852, 32849, 32850});
    // File > Print (57607) prints what the last preview showed: beside the
    // preview on the File menu, where the toolbars have no button for it.
    QMenu* file = m_topMenus.at(0);
    QAction* stampa = m_commands->Action(57607);
    stampa->setProperty(kAddedMenuEntry, true);
    if (stampa->text().isEmpty()) stampa->setText(theTextTable.Text(220603).trimmed());
    QAction* dopo = m_commands->Action(57606);
    file->insertAction(file->actions().contains(dopo) ? dopo : nullptr, stampa);
    QMenu* menu = m_topMenus.at(1);
    menu->addSeparator();
    auto add = [this](QMenu* to, int id) {
        QAction* a = m_commands->Action(id);
        // The glossary and the dump have no tool-tip: their own texts.
        if (a->text().isEmpty())
            a->setText(id == 32835   ? theTextTable.Text(220600).trimmed()
                       : id == 32850 ? theTextTable.Text(220601).trimmed()
                                     : a->toolTip());
        to->addAction(a);
    };
    for (int id : machine)
        add(menu, id);
    if (internal && ProductLine() == 2) {
        QMenu* templates = menu->addMenu(theTextTable.TextOr(12511, QStringLiteral("Template")));
        for (int id : {32965, 32967, 32966, 32959, 32968})
            add(templates, id);
        connect(templates, &QMenu::aboutToShow, this, [this, templates] { OnShowPopupMenu(templates); });
    }
}

QString CMainFrame::DwgFolderPath(Profile& profile, int productLine, COffer& offer) {
    QString base = profile.GetProfileString(QStringLiteral("Path"), QStringLiteral("DocPath"));
    if (base.isEmpty()) {
        // The default is written back, so that the profile shows the folder in use.
        base = profile.GetProfileStringOrWrite(QStringLiteral("PATH"), QStringLiteral("DWGPATH"),
                                               QStringLiteral("dwg\\"));
    } else {
        if (!base.endsWith(QLatin1Char('\\')) && !base.endsWith(QLatin1Char('/'))) base += QLatin1Char('\\');
        base += QStringLiteral("DWG\\");
    }
    return CartellaDwgOfferta(LocalFolder(base), productLine, offer);
}

void CMainFrame::OnDwgFolder() {
    COffer* o = Offer();
    if (!o) return;
    m_strDwgOutputFolder.clear();
    QString cartella = DwgFolderPath(profile(), ProductLine(), *o);
    // A relative folder is the program's own, not the current one.
    if (QFileInfo(cartella).isRelative()) cartella = QDir(m_app.ProgramFolder()).filePath(cartella);
    // One level only: the base folder must be there already.
    if (!QFileInfo::exists(cartella)) QDir().mkdir(cartella);
    cartella += QLatin1Char('/');
    // The production drawings of every unit go into the folder.
    m_strExportStop.clear();
    bool esportato = false;
    if (QFileInfo(cartella).isDir()) {
        m_strDwgOutputFolder = cartella;
        esportato = ExportAllMachines(0);
    }
    m_strDwgOutputFolder.clear();
    if (esportato) {
        MessageBox(QStringLiteral("%1 %2").arg(COffer::GetTestoStampa(25023), cartella));
    } else {
        // The drawings folder's own text (25024 speaks of the price list),
        // with the folder and the unit that stopped the walk.
        QString testo = QStringLiteral("%1 %2").arg(COffer::GetTestoStampa(220602), cartella);
        if (!m_strExportStop.isEmpty()) testo += u'\n' + m_strExportStop;
        MessageBox(testo, {}, MsgButtons::Ok, MsgIcon::Error);
    }
}

bool CMainFrame::OnPriceDetailDump() {
    COffer* o = Offer();
    if (!o) return false;
    CCoreGrid griglia;
    QString errore;
    if (!griglia.LoadLayout(theCartellaReport(), QStringLiteral("emptydmp.ogl"), &errore)) {
        MessageBox(
            theTextTable.TextOr(37514, QStringLiteral("The price detail cannot be shown: %1")).arg(errore),
            {}, MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    griglia.SetValueRange(1, 1, QStringLiteral("Tavio Spa"));
    grid::CellStyle grassetto;
    grassetto.fontWeight = 700;
    griglia.SetStyleRange(1, 1, 1, 1, grassetto);
    griglia.SetValueRange(1, 2, QStringLiteral("Dettaglio prezzi offerta - uso interno"));
    o->FillDettaglioCarpenteria(*griglia.GetParam(), griglia.GetRowCount(), false);

    const QString cartella = o->GetCartellaDump();
    const QString file = cartella + o->GetNomeFileDump(true);
    if (!QDir().mkpath(cartella) || !griglia.WriteLayout(file, &errore)) {
        MessageBox(QStringLiteral("File %1 could not be opened!").arg(file), {}, MsgButtons::Ok,
                   MsgIcon::Error);
        return false;
    }
    if (!o->SaveDettaglioDump(griglia)) return false;

    // The print view takes the grid over for the preview.
    CCustGridView vista(this);
    vista.hide();
    vista.grid().SetParam(std::make_unique<grid::GridParam>(*griglia.GetParam()));
    vista.InitForPrint();
    AnteprimaGriglia(*this, *vista.grid().GetParam());
    return true;
}

} // namespace zan
