// The template commands: new, edit, open, save and delete template units in
// the template database, with the template picture of each unit row.
#include "app/ZanApp.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/InfoOfferSheet.h"
#include "ui/views/LoadedUnitName.h"
#include "ui/views/MainFrame.h"
#include "ui/views/OfferSelection.h"
#include "ui/views/WaitCursor.h"
#include "ui/views/WaitDialog.h"
#include "ui/views/ZanView.h"

#include <QDialog>
#include <QFile>

#include <exception>

namespace zan {

void CMainFrame::RegisterTemplateCommands() {
    CCommandTable& c = Commands();
    // A new template unit replaces the unit being edited: the save question
    // first (a deleted template unit's replacement asks nothing).
    c.SetHandler(32965, [this] {
        if (m_pDoc->SaveModifiedOffer()) OnTemplateNew();
    });
    c.SetHandler(32967, [this] {
        if (m_pDoc->SaveModifiedOffer()) OnTemplateEdit();
    });
    c.SetHandler(32966, [this] { OnTemplateOpen(); });
    c.SetHandler(32959, [this] { OnTemplateSave(); });
    c.SetHandler(32968, [this] { OnTemplateDelete(); });
    // Narrows the state it is given and never enables a command that arrives disabled. Edit and
    // delete need an offer already in template mode; new, open and save are not tested for it,
    // since they are the ways into that mode.
    const auto inTemplateMode = [this](CCommandTable::State& s) {
        const COffer* o = Offer();
        s.enabled = s.enabled && o && o->ModoTemplate;
    };
    c.SetUpdateHandler(32967, inTemplateMode);
    c.SetUpdateHandler(32968, inTemplateMode);
}

QString CMainFrame::TemplateFolder() const {
    // The unit view writes the pictures into the same folder.
    QString folder =
        resolveFolder(profile().GetProfileString(QStringLiteral("Path"), QStringLiteral("TemplatePath"),
                                                 QStringLiteral("./TEMPLATE/")),
                      m_app.ProgramFolder());
    // TemplatePicture appends the file name directly, so the folder has to end in a slash whatever
    // the profile holds.
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

// Row 12 gives Template12.svg. OnTemplateDelete removes the picture by this name, so the unit view
// has to write it under the same one.
QString CMainFrame::TemplatePicture(int idOfferRighe) const {
    return TemplateFolder() + QStringLiteral("Template%1.svg").arg(idOfferRighe);
}

// Asks nothing itself: the command handler has already put the save question, and OnTemplateDelete
// calls this directly when the rest of the template cannot be loaded again.
void CMainFrame::OnTemplateNew() {
    COffer* o = Offer();
    if (!o) return;
    EnsureOfferDatabases();
    SendMessage(static_cast<CMessageTarget*>(m_pUnitView), msg::ResetUnitView);
    // Section views hold bare pointers to their sections, so they are told to go before
    // InitMacchina sets up the unit again. The refresh comes last, when the offer has its new
    // state.
    messageBus().send(msg::RemoveAllSectionViews);
    o->InitMacchina(true);
    o->ModoTemplate = true;
    m_pDoc->SetModifiedFlag(false);
    messageBus().send(msg::RefreshUnitView);
    OnUpdateProperties();
}

void CMainFrame::OnTemplateEdit() {
    COffer* o = Offer();
    if (!o) return;
    EnsureOfferDatabases();
    // Read before InitMacchina and put back after it, so the unit set up anew stays under the
    // template offer that was open.
    const int idOffer = o->IDOffer;
    SendMessage(static_cast<CMessageTarget*>(m_pUnitView), msg::ResetUnitView);
    messageBus().send(msg::RemoveAllSectionViews);
    o->InitMacchina(false);
    o->ModoTemplate = true;
    o->IDOffer = idOffer;
    o->NuovaOfferta = false;
    m_pDoc->SetModifiedFlag(false);
    messageBus().send(msg::RefreshUnitView);
    OnUpdateProperties();
}

void CMainFrame::OnTemplateOpen() {
    COffer* o = Offer();
    if (!o) return;
    EnsureOfferDatabases();
    // The unit being edited is replaced: the save question first, while the
    // offer still saves where it was loaded from.
    if (!m_pDoc->SaveModifiedOffer()) return;
    o->ModoTemplate = true;
    const int id =
        SelezionaOfferta(ContestoSelOffertaDalProgramma(m_app), COffer::GetIdCompany().toInt(), true, -1);
    if (id < 0) {
        o->ModoTemplate = false;
        return;
    }
    SendMessage(static_cast<CMessageTarget*>(m_pUnitView), msg::ResetUnitView);
    if (!o->LoadOfferta(id, -1, true)) {
        MessageBox(QStringLiteral("Can't open selected offer"));
        o->ModoTemplate = false;
        return;
    }
    {
        WaitCursor wait;
        // The progress dialog takes the address of go, so go is declared first and outlives it.
        bool go = true;
        CWaitDialog progress(&go, {}, theTextTable.Text(12700), this);
        progress.Pump();
        LoadInfoSezioni(&progress);
    }
    o->ModoTemplate = true;
    m_pDoc->SetModifiedFlag(false);
}

void CMainFrame::OnTemplateSave() {
    COffer* o = Offer();
    if (!o) return;
    EnsureOfferDatabases();
    // A set m_templateSheet answers in place of the dialog; otherwise the lambda runs the sheet on
    // the spot. Either way, false ends the command before the views are notified or anything is
    // saved.
    const bool accepted = m_templateSheet ? m_templateSheet(*this) : [&] {
        CInfoOfferSheet sheet(theTextTable.Text(27000), *m_pDoc,
                              ContestoInfoOfferta(&profile(), ProductLine()));
        sheet.m_nMode = InfoOfferMode::Template;
        return sheet.DoModal() == QDialog::Accepted;
    }();
    if (!accepted) return;
    bool saved = false;
    {
        WaitCursor wait;
        // Both hints reach the views before CopyMacchina, so whatever the views put into the offer
        // in reply is there when it is saved. With four section views the progress starts with a
        // count of five.
        m_pDoc->UpdateAllViews(nullptr, hint::BeforeRecalcOrSave);
        BeginStatusProgress(m_nViews + 1);
        m_pDoc->UpdateAllViews(nullptr, hint::DesignConditionsChanged);
        saved = o->CopyMacchina();
        EndStatusProgress();
        OnUpdateProperties();
    }
    // A refused save leaves the template database as it was and the unit as
    // it is, still to be saved.
    if (!saved) {
        MessageBox(theTextTable.Text(220400), {}, MsgButtons::Ok, MsgIcon::Error);
        m_pDoc->SetModifiedFlag(true);
        return;
    }
    SendMessage(static_cast<CMessageTarget*>(m_pUnitView), msg::RebuildTemplatePicture);
    o->ModoTemplate = true;
    m_pDoc->SetModifiedFlag(false);
}

void CMainFrame::OnTemplateDelete() {
    COffer* o = Offer();
    if (!o || o->IDOfferRighe < 0) return;
    if (IsRibbonOn() && !MachineCombo()) return;
    EnsureOfferDatabases();
    const QString name = LoadedUnitName(*o);
    if (MessageBox(theTextTable.Text(25130) + u'\n' + name + QStringLiteral(" ?"), {}, MsgButtons::YesNo,
                   MsgIcon::Question) != IDYES)
        return;
    // Kept before DeleteMacchina, because the picture's name is built from it afterwards, when the
    // offer may no longer carry it.
    const int idRiga = o->IDOfferRighe;
    bool deleted = false;
    {
        WaitCursor wait;
        o->ModoTemplate = true;
        deleted = o->DeleteMacchina();
    }
    if (!deleted) {
        MessageBox(theTextTable.Text(220401), {}, MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    // Comes after the refusal check, so a row that could not be deleted keeps its picture. If
    // there is no picture, remove just returns false, which is ignored.
    QFile::remove(TemplatePicture(idRiga));
    // An IDOffer of -1 skips the load and goes straight to the sections; otherwise the template
    // offer is read again, with -1 in place of a row id. If that load fails, the frame falls back
    // to a new template unit.
    if (o->IDOffer == -1 || o->LoadOfferta(o->IDOffer, -1, true)) {
        try {
            LoadInfoSezioni(nullptr);
        } catch (const std::exception&) {
            // What could be loaded stays; the template offer is still open.
        }
        o->ModoTemplate = true;
        m_pDoc->SetModifiedFlag(false);
    } else {
        OnTemplateNew();
    }
}

} // namespace zan
