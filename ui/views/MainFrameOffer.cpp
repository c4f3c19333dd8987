// The offer and unit commands: open, new offer, new unit, save, delete unit,
// and the offer tools: size selection, price calculation, options, archives,
// glossary, company update, import and export.
#include "app/ProgramFolders.h"
#include "app/QtTranslations.h"
#include "app/ZanApp.h"
#include "cloud/CloudRecords.h"
#include "foundation/options/OptionsSettings.h"
#include "foundation/options/views/ConfigSheet.h"
#include "foundation/text/Language.h"
#include "foundation/translation/views/ArchiviSheet.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "ui/GlossaryDialog.h"
#include "ui/ImportOffer.h"
#include "ui/StartWizard.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/GlossaryDialog.h"
#include "ui/views/ImportOffer.h"
#include "ui/views/LoadedUnitName.h"
#include "ui/views/MainFrame.h"
#include "ui/views/OfferSelection.h"
#include "ui/views/PriceDialog.h"
#include "ui/views/SelAhuWizard.h"
#include "ui/views/StartWizard.h"
#include "ui/views/WaitCursor.h"
#include "ui/views/WaitDialog.h"
#include "ui/views/WorkspaceBar.h"
#include "ui/views/ZanView.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>

#include <optional>

namespace zan {

// Binds the offer and unit commands to their handlers and enabling rules, and carries them out on
// the frame's current COffer. A handler that replaces the unit settles unsaved changes first,
// resets the unit view, changes the offer, then refreshes the properties and clears the document's
// modified flag. New offers and new units can pass through the start wizard, and a template it
// loads is completed by OnRecalcAllMachines. Deleting a unit leads on into the new-unit or
// new-offer path. The handlers share the offer's ModoTemplate and the frame's m_bProduzione,
// m_bSilentNewOffer and m_nOpenOfferId.
void CMainFrame::RegisterOfferCommands() {
    CCommandTable& c = Commands();
    c.SetHandler(32775, [this] { OnSelectOffer(); });
    // The update handlers here only narrow s.enabled: a command that arrives disabled stays
    // disabled, whatever the offer's state.
    c.SetUpdateHandler(32775, [this](CCommandTable::State& s) { s.enabled = s.enabled && !m_bProduzione; });
    c.SetHandler(32777, [this] { OnNewOffer(); });
    c.SetUpdateHandler(32777, [this](CCommandTable::State& s) { s.enabled = s.enabled && !m_bProduzione; });
    c.SetHandler(32833, [this] { OnNewMachine(); });
    c.SetUpdateHandler(32833, [this](CCommandTable::State& s) {
        const COffer* o = Offer();
        // NuovaMacchina puts the current IDOffer back on the new unit, so there must be an offer
        // with an id other than -1.
        s.enabled = s.enabled && o && o->IDOffer != -1 && !m_bProduzione && !o->ModoTemplate;
    });
    c.SetHandler(32776, [this] { OnSaveOffer(); });
    c.SetUpdateHandler(32776, [this](CCommandTable::State& s) {
        const COffer* o = Offer();
        // A price or a single glossary item is enough: an unpriced offer with one entry in
        // VociGlossario can be saved.
        s.enabled = s.enabled && o && (o->HasPrezzo() || !o->VociGlossario.empty()) && !m_bProduzione;
    });
    c.SetHandler(32834, [this] { OnDeleteMachine(); });
    c.SetUpdateHandler(32834, [this](CCommandTable::State& s) {
        const COffer* o = Offer();
        s.enabled = s.enabled && o && !o->RigheOfferta.empty();
    });
    // The callback captures this, so the listening handle is kept in a member of the frame and not
    // dropped at the end of registration.
    m_listening.push_back(messageBus().listen(
        msg::OpenOfferById, [this](unsigned, WParam w, LParam l) { return OnOpenOfferById(w, l); }));
}

// Gives the offer pointers to the application's own data sources; the offer does not receive
// copies. Handlers call it before their database work, and without an offer it does nothing.
void CMainFrame::EnsureOfferDatabases() {
    if (COffer* o = Offer())
        o->SetDatabases(&m_app.m_dbOfferte, &m_app.m_dbTemplateEdition, &m_app.m_dbOfferteTest);
}

void CMainFrame::OnSelectOffer() {
    COffer* o = Offer();
    if (!o) return;
    EnsureOfferDatabases();
    o->ModoTemplate = false;
    if (!m_pDoc->SaveModifiedOffer()) return;
    // m_nOpenOfferId carries the id of an offer requested by message; OnOpenOfferById sets it back
    // to -1 after use.
    const int id = SelezionaOfferta(ContestoSelOffertaDalProgramma(m_app), COffer::GetIdCompany().toInt(),
                                    false, m_nOpenOfferId);
    // A negative id means that nothing was chosen. Leaving before the reset below keeps the loaded
    // unit and its views as they are.
    if (id < 0) return;
    SendMessage(static_cast<CMessageTarget*>(m_pUnitView), msg::ResetUnitView);
    if (!o->LoadOfferta(id, -1, true)) {
        MessageBox(QStringLiteral("Can't open selected offer"));
        return;
    }
    {
        WaitCursor wait;
        bool go = true;
        CWaitDialog progress(&go, {}, theTextTable.Text(12700), this);
        progress.Pump();
        LoadInfoSezioni(&progress);
        // The price is calculated at once only from internal-use level 10 on: level 9 skips it.
        if (m_nUsoInterno > 9) o->GetPrice(false);
        OnUpdateProperties();
        o->SetCaratteristichePannelli();
    }
    // LoadInfoSezioni clears the flag after a good load, but the price, properties and panel steps
    // run after that. Clearing it again keeps a freshly opened offer from counting as edited.
    m_pDoc->SetModifiedFlag(false);
}

// The id travels through a member because OnSelectOffer is also the menu command and takes no
// argument. The result is 1 even when the user cancels, so the sender cannot tell from it whether
// an offer was opened.
LResult CMainFrame::OnOpenOfferById(WParam wParam, LParam) {
    m_nOpenOfferId = int(wParam);
    OnSelectOffer();
    m_nOpenOfferId = -1;
    return 1;
}

void CMainFrame::OnNewOffer() {
    COffer* o = Offer();
    if (!o) return;
    EnsureOfferDatabases();
    // The silent flag is tested first, so after the last unit is deleted no save question appears
    // for a unit that no longer exists.
    if (!m_bSilentNewOffer && !m_pDoc->SaveModifiedOffer()) return;
    o->ModoTemplate = false;
    SendMessage(static_cast<CMessageTarget*>(m_pUnitView), msg::ResetUnitView);
    // The section views were made for the sections of the old unit, so they go before InitMacchina
    // replaces it.
    messageBus().send(msg::RemoveAllSectionViews);
    o->InitMacchina(true);
    if (ProductLine() == 2) {
        // The m_startWizard hook, when set, takes the place of the built-in wizard and must return
        // the same result codes. The last argument is true for a new offer and false for a new
        // unit.
        const int result = m_startWizard ? m_startWizard(*this, true)
                                         : EseguiStartWizard(*m_pDoc, ContestoStartDalProgramma(m_app), true);
        if (result == StartAnnullato) o->ModoTemplate = false;
        // Both arguments are 0: there are no offer rows to reload, and the refresh is left to the
        // lines below.
        if (result == StartTemplateCaricato) OnRecalcAllMachines(0, 0);
    }
    m_pDoc->SetModifiedFlag(false);
    messageBus().send(msg::RefreshUnitView);
    OnUpdateProperties();
    // With an empty m_strBmpPath the folder would become "/Z" at the root of the file system, so
    // nothing is deleted then.
    if (!m_app.m_strBmpPath.isEmpty()) DeleteFolderContents(m_app.m_strBmpPath + QStringLiteral("/Z"), false);
}

// The save question is asked here and not in NuovaMacchina, because OnDeleteMachine calls that
// method directly for a unit that is already gone.
void CMainFrame::OnNewMachine() {
    if (!Offer()) return;
    EnsureOfferDatabases();
    if (!m_pDoc->SaveModifiedOffer()) return;
    NuovaMacchina();
}

void CMainFrame::NuovaMacchina() {
    COffer* o = Offer();
    if (!o) return;
    EnsureOfferDatabases();
    o->ModoTemplate = false;
    // The offer id and the unit position are read before the reset and the wizard, which work on
    // this same offer object, and are put back afterwards.
    const int idOffer = o->IDOffer;
    const int pos = o->POSMACCHINA;
    SendMessage(static_cast<CMessageTarget*>(m_pUnitView), msg::ResetUnitView);
    messageBus().send(msg::RemoveAllSectionViews);
    if (ProductLine() == 2) {
        const int result = m_startWizard
                               ? m_startWizard(*this, false)
                               : EseguiStartWizard(*m_pDoc, ContestoStartDalProgramma(m_app), false);
        if (result == StartAnnullato) {
            o->ModoTemplate = false;
            o->InitMacchina(false);
            if (!o->LoadRigheOfferta(idOffer)) return;
            o->POSMACCHINA = pos;
            o->RIFERIMENTO.clear();
        } else if (result == StartTemplateCaricato) {
            // For offer 42 this passes 1 and 42: the template's sections are loaded, the unit's
            // row id becomes -1, and then the rows of offer 42 are read again in place of the
            // template's.
            OnRecalcAllMachines(1, LParam(idOffer));
            o->POSMACCHINA = pos;
            // The reference is emptied so that the template's own text does not pass to the new
            // unit.
            o->RIFERIMENTO.clear();
        }
    } else {
        o->InitMacchina(false);
    }
    m_pDoc->SetModifiedFlag(false);
    messageBus().send(msg::RefreshUnitView);
    OnUpdateProperties();
    // The new unit belongs to the offer that was open, whatever id the steps above left, and that
    // offer does not count as a new one.
    o->IDOffer = idOffer;
    o->NuovaOfferta = false;
}

void CMainFrame::OnSaveOffer() {
    COffer* o = Offer();
    // Without the save-sheet hook the command does nothing. A false result from the sheet below
    // ends it before the offer is written.
    if (!o || !m_pDoc->m_saveSheet) return;
    EnsureOfferDatabases();
    if (!m_pDoc->m_saveSheet(*m_pDoc, 0)) return;
    bool saved = false;
    {
        WaitCursor wait;
        m_pDoc->UpdateAllViews(nullptr, hint::BeforeRecalcOrSave);
        // The range is one more than the number of views: 6 views give 7, and no views still give
        // 1.
        BeginStatusProgress(m_nViews + 1);
        saved = o->SaveOfferta();
        EndStatusProgress();
        OnUpdateProperties();
    }
    // A refused save keeps the unit as it is and marked modified; nothing
    // is synchronised.
    if (!saved) {
        MessageBox(theTextTable.Text(220402), {}, MsgButtons::Ok, MsgIcon::Error);
        m_pDoc->SetModifiedFlag(true);
        return;
    }
    m_pDoc->SetModifiedFlag(false);
    if (m_bCloud) StartRemoteSync();
}

void CMainFrame::OnDeleteMachine() {
    COffer* o = Offer();
    // A negative row id marks a unit that has no stored row, such as one just made from a
    // template, so there is nothing to delete.
    if (!o || o->RigheOfferta.empty() || o->IDOfferRighe < 0) return;
    EnsureOfferDatabases();
    const QString name = LoadedUnitName(*o);
    if (MessageBox(theTextTable.Text(25130) + u'\n' + name + QStringLiteral(" ?"), {}, MsgButtons::YesNo,
                   MsgIcon::Question) != IDYES)
        return;
    // The row id is kept because the template's picture is looked up by it after the deletion.
    const int idRiga = o->IDOfferRighe;
    bool deleted = false;
    std::optional<RemoteOfferInfo> shared;
    {
        WaitCursor wait;
        // The shared offer's record, while the offer row is still there.
        if (m_bCloud && !o->ModoTemplate) shared = RemoteOfferRecord();
        // The cloud record above must be read before this call. It stays empty without the cloud
        // or for a template, and is used only if the last unit goes.
        deleted = o->DeleteMacchina();
    }
    if (!deleted) {
        MessageBox(theTextTable.Text(220403), {}, MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    if (o->ModoTemplate) {
        // A template unit: its picture goes too (a missing one is no matter).
        QFile::remove(TemplatePicture(idRiga));
        if (!o->RigheOfferta.empty())
            OnTemplateEdit();
        else
            OnTemplateNew();
        return;
    }
    const bool unitsLeft = o->LoadRigheOfferta(o->IDOffer) && !o->RigheOfferta.empty();
    if (unitsLeft) {
        if (m_bCloud) StartRemoteSync();
        // The deleted unit is not asked about: its place goes to a new unit.
        m_pDoc->SetModifiedFlag(false);
        NuovaMacchina();
    } else {
        // The last unit is gone: so is the offer's shared row.
        if (shared) DeleteRemoteOffer(*shared);
        // The flag is on for this one call only; left on, the next new-offer command would drop
        // unsaved changes without asking.
        m_bSilentNewOffer = true;
        OnNewOffer();
        m_bSilentNewOffer = false;
    }
}

bool CMainFrame::OnRecalcAllMachines(WParam wParam, LParam lParam) {
    COffer* o = Offer();
    if (!o) return false;
    EnsureOfferDatabases();
    WaitCursor wait;
    // The sections of the template row the wizard loaded, under the wait
    // dialog (closed on every way out).
    bool go = true;
    CWaitDialog progress(&go, {}, theTextTable.Text(12700), this);
    progress.Pump();
    // Template mode is on just while the sections are loaded, so the unit is treated as an
    // ordinary one from here on.
    o->ModoTemplate = true;
    LoadInfoSezioni(&progress);
    o->ModoTemplate = false;
    if (wParam == 1) {
        messageBus().send(msg::RefreshUnitView);
        OnUpdateProperties();
        // With -1 the unit no longer points at the template's row, and OnDeleteMachine refuses it
        // until it has a row of its own.
        o->IDOfferRighe = -1;
    }
    // This must follow the section load, which still needs the template's row. An lParam of 0
    // skips it; a failed read returns false before the treatments are calculated.
    if (lParam != 0 && !o->LoadRigheOfferta(int(lParam))) return false;
    o->CalcTrattamenti();
    o->InCaricamento = false;
    return true;
}

// ---- offer tools ---------------------------------------------------------------------------

void CMainFrame::RegisterOfferToolCommands() {
    CCommandTable& c = Commands();
    // The price calculation's enabling rule is the document's.
    c.SetHandler(32778, [this] { OnCalcoloPrezzo(); });
    c.SetHandler(32774, [this] { OnSelezioneGrandezza(); });
    c.SetHandler(32780, [this] { OnToggleAutoRecalc(); });
    // Qt ignores a checked state on an action that is not checkable, so the update handler below
    // would show nothing without this.
    if (QAction* a = c.Action(32780)) a->setCheckable(true);
    c.SetUpdateHandler(32780, [this](CCommandTable::State& s) { s.checked = m_bAutoRecalc; });
    c.SetHandler(32825, [this] { OnRecalcAll(); });
    c.SetUpdateHandler(32825, [this](CCommandTable::State& s) {
        const COffer* o = Offer();
        s.enabled = s.enabled && o && o->IsSezioniCalcolate();
    });
    c.SetHandler(32773, [this] { OnConfigurazione(); });
    c.SetHandler(32828, [this] { OnArchivi(); });
    c.SetHandler(32835, [this] { OnGlossario(); });
    c.SetHandler(32893, [this] { OnUpdateOffer(); });
    c.SetHandler(32839, [this] { OnImportOffer(); });
    c.SetHandler(32838, [this] { OnExportOffer(); });
    c.SetUpdateHandler(32838, [this](CCommandTable::State& s) {
        const COffer* o = Offer();
        s.enabled = s.enabled && o && o->IDOffer != -1;
    });
    c.SetHandler(32841, [] {});
    c.SetUpdateHandler(32774, [this](CCommandTable::State& s) {
        const COffer* o = Offer();
        // OnSelezioneGrandezza repeats the offer and template tests itself, but the tests for
        // views and production mode are made only here.
        s.enabled = s.enabled && o && m_nViews > 0 && !m_bProduzione && !o->ModoTemplate;
    });
}

void CMainFrame::OnExportOffer() {
    COffer* o = Offer();
    if (!o) return;
    EnsureOfferDatabases();
    // The offer's transfer file in the export folder, under a wait dialog
    // whose Cancel stops the export (no file is left then).
    bool go = true;
    CWaitDialog progress(&go, {}, QStringLiteral("Exporting OFFERTE..."), this);
    const auto avanzamento = [&](int unita, int unitaTotali, int tabella, int tabelleTotali) {
        // Unit 2 of 5 and table 3 of 12 show as 40 and 25. Multiplying before the integer division
        // keeps the fraction (1 of 3 gives 33, not 0), and a total of 0 shows 0 instead of
        // dividing by zero.
        progress.SetPercentComplete(unitaTotali > 0 ? unita * 100 / unitaTotali : 0,
                                    tabelleTotali > 0 ? tabella * 100 / tabelleTotali : 0);
        // Pumping before go is read lets a click on Cancel take effect at this very step.
        progress.Pump();
        return go;
    };
    o->EsportaOfferta(o->GetFileEsportazione(), avanzamento);
}

void CMainFrame::OnCalcoloPrezzo() {
    COffer* o = Offer();
    if (!o) return;
    if (!m_bProduzione) OnCheckispez(0);
    m_pDoc->UpdateAllViews(nullptr, hint::PricesRefreshed);
    m_pDoc->UpdateAllViews(nullptr, hint::PriceCalcCommand);
    // The views have had both price hints before the dialog opens; the properties are refreshed
    // only if it is accepted.
    if (RunPriceDialog(*m_pDoc, ContestoPrezzi(&profile()), this) == QDialog::Accepted) OnUpdateProperties();
}

void CMainFrame::OnSelezioneGrandezza() {
    COffer* o = Offer();
    if (!o || o->ModoTemplate) return;
    const std::optional<int> scelta = EseguiSelezioneGrandezza(ContestoDalProgramma(m_app, *o), this);
    // No choice can come back in two forms, an empty optional or -1, and both leave the unit
    // unchanged.
    if (!scelta || *scelta == -1) return;
    // The views get this hint while the offer still holds the old size, so it must stay ahead of
    // SetMacchina.
    m_pDoc->UpdateAllViews(nullptr, hint::BeforeRecalcOrSave);
    o->SetMacchina(*scelta, 99, 99);
    if (m_wndWorkspace) m_wndWorkspace->RefreshCaption();
    {
        // The fans are recalculated only when the unit's size changed since
        // the last check, or when no reference was stored yet.
        const bool ventilatori = o->DimensioniModificate[18] || o->DimensioniRiferimento[11] == -1;
        // The scope covers only the hint sent inside this block and ends before the fan views are
        // updated below.
        FanRefreshScope fan(ventilatori);
        CHintObj kind(2);
        m_pDoc->UpdateAllViews(nullptr, hint::UnitRecalculated, &kind);
    }
    // The first argument selects the return side, which is skipped when PosRipresa is negative;
    // the supply side is always updated.
    if (o->PosRipresa >= 0) o->UpdateVentViewsEx(true, false, true);
    o->UpdateVentViewsEx(false, false, true);
    o->AltitudinePrecedente = o->ALTITUDINE;
    o->CalcLunghezzaMacchina();
    o->CalcAltezzaMacchina();
    OnCheckispez(0);
    o->CalcTrattamenti();
    OnUpdateProperties();
    // The new sizes become the reference only now, because the fan test above compares against the
    // old one. The check that follows then starts from the new reference.
    o->StoreDimensioniRiferimento();
    o->CheckDimensioniModificate();
    m_pDoc->SetModifiedFlag(true);
}

void CMainFrame::OnToggleAutoRecalc() {
    // Switching on recalculates at once, to catch up with changes made while it was off; switching
    // off leaves the values as they are.
    m_bAutoRecalc = !m_bAutoRecalc;
    if (m_bAutoRecalc) RecalcUnit();
}

void CMainFrame::OnRecalcAll() {
    if (!Offer()) return;
    if (!m_bProduzione) OnCheckispez(0);
    m_pDoc->UpdateAllViews(nullptr, hint::PricesRefreshed);
    m_nPrintMode = 1;
    m_pDoc->SaveDettaglioPrezzi(1);
    OnUpdateProperties();
}

void CMainFrame::OnConfigurazione() {
    // What the options sheet's own runner does, through the dialog runner so
    // that no test or headless run waits on it.
    const options::OptionsContext& ctx = m_app.m_optionsContext;
    // The language is copied before the sheet can change it, so that the two values can be
    // compared once the sheet is closed.
    const QString before = ctx.language();
    {
        options::CConfigSheet sheet(theTextTable.Text(29590), ctx, this, 0);
        if (!sheet.InitDialog()) return;
        const int r = RunDialog(sheet, QStringLiteral("CConfigSheet"));
        // The runner can report acceptance without the sheet itself having been accepted, as in a
        // scripted run. OnOK is called then, and the test on result() keeps it from running twice.
        if (r == QDialog::Accepted && sheet.result() != QDialog::Accepted) sheet.OnOK();
    }
    if (options::NotifyLanguageChange(before, ctx.language())) {
        // Qt's own texts and the menus are renewed here, so a language change shows without a
        // restart.
        InstallQtTranslations(ctx.language());
        ApplyMenuTexts();
    }
}

void CMainFrame::OnArchivi() {
    translation::CArchiviSheet sheet(QStringLiteral("Gestione archivi"), this);
    if (!sheet.InitDialog()) return;
    sheet.setWindowTitle(QStringLiteral("Gestione archivi"));
    RunDialog(sheet, QStringLiteral("CArchiviSheet"));
}

void CMainFrame::OnGlossario() {
    RunGlossaryDialog(PercorsoGlossario(m_app), this);
}

void CMainFrame::OnUpdateOffer() {
    AssignCompanyToOffers(false, -1, false);
}

void CMainFrame::OnImportOffer() {
    COffer* o = Offer();
    if (!o) return;
    EnsureOfferDatabases();
    SceltaImport scelta;
    if (ChiediImportOfferta(ContestoImportDalProgramma(m_app), scelta) != QDialog::Accepted) return;
    // The import is one transaction and reports its own errors; the offer
    // being edited is not touched.
    int idFile = -1, idNuovo = -1;
    WaitCursor wait;
    // Neither id is read afterwards and nothing is loaded, so the frame keeps showing the offer
    // that was open.
    o->ImportOfferta(scelta.file, idFile, idNuovo, scelta.numero, scelta.idAgenzia);
}

} // namespace zan
