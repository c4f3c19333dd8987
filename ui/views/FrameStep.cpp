#include "ui/views/FrameStep.h"

#include "airprops/charts/MollierControl.h"
#include "app/ZanApp.h"
#include "foundation/controls/views/StatusProgress.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/FileChooser.h"
#include "reports/PrnGridView.h"
#include "reports/views/ReportPreview.h"
#include "reports/views/VentGraphPrint.h"
#include "sections/framework/BaseSect.h"
#include "ui/ZanDoc.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/InfoOfferSheet.h"
#include "ui/views/MainFrame.h"
#include "ui/views/Prompts.h"
#include "ui/views/Splash.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>

namespace zan {

namespace {
// The document and the frame live until the event loop ends; the frame goes
// first, then the document it shows.
struct Window {
    std::unique_ptr<CZanDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    void reset() {
        frame.reset();
        doc.reset();
    }
};
Window& window() {
    static Window w;
    return w;
}
} // namespace

void SetUpFrameServices(CZanStartup& app) {
    // The chart printouts take their logo from the program's bitmap folder.
    CGXMollierControl::SetBitmapFolder(resolveFolder(app.m_strBmpPath, app.ProgramFolder()));
    // The sections take their symbols from the drawings folder and their data-sheet
    // layouts from the report folder; the unit drawing its status marks from the
    // bitmap folder.
    auto withSeparator = [](QString folder) {
        if (!folder.isEmpty() && !folder.endsWith(u'/')) folder += u'/';
        return folder;
    };
    theCartellaDisegni() = withSeparator(resolveFolder(theDrawingPath, app.ProgramFolder()));
    theCartellaReport() = withSeparator(resolveFolder(app.m_strReportPath, app.ProgramFolder()));
    theCartellaBmp() = withSeparator(resolveFolder(app.m_strBmpPath, app.ProgramFolder()));
    // The report views: their dialogs through the frame's runner, the
    // status bar's progress bar, and the profile for their settings.
    SetReportDialogRunner([](QDialog& dialog, const QString& name) { return RunDialog(dialog, name); });
    InstallReportPrintDialog();
    controls::InstallStatusProgressBar();
    // The model's save-file questions (the spreadsheet exports) through the
    // toolkit's file dialog, run as every other dialog.
    SetSaveFileChooser([](const SaveFileRequest& r) -> std::optional<QString> {
        QFileDialog d(nullptr, QString(), QFileInfo(r.proposedPath).absolutePath(), r.filter);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(r.defaultExtension);
        d.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
        d.selectFile(QFileInfo(r.proposedPath).fileName());
        if (RunDialog(d, QStringLiteral("SaveFile")) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return std::nullopt;
        return d.selectedFiles().constFirst();
    });
    ReportSettings::SetProfile(std::shared_ptr<const Profile>(&app.profile(), [](const Profile*) {}));
}

bool RunFrameStep(CZanStartup& app) {
    SetUpFrameServices(app);
    // The fan chart dialog prints on the document's offer.
    CDlgVentGraph::SetDefaultPrintHandler([](const CDlgVentGraph::PrintRequest& request, QString* pdf) {
        return PrintVentGraph(request, window().doc ? window().doc->GetOffer() : nullptr, pdf);
    });
    CSplashWindow::ShowSplashScreen(nullptr, app.ProductLine(), &app.profile());
    Window& w = window();
    w.reset();
    w.doc = std::make_unique<CZanDoc>();
    if (!w.doc->OnNewDocument(app.OfferSettings())) {
        w.reset();
        return false;
    }
    // Saving shows the offer information sheet in its save mode.
    InstallInfoOfferSheet(*w.doc, &app.profile());
    w.frame = std::make_unique<CMainFrame>(app, *w.doc);
    if (!w.frame->LoadFrame()) {
        w.reset();
        return false;
    }
    static bool connected = false;
    if (!connected)
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         [] { EndFrameStep(); });
    connected = true;
    // The save asks for the offer number through its prompt.
    if (COffer* offer = w.doc->GetOffer()) InstallChiediNumeroOfferta(*offer, w.frame.get());
    w.frame->ActivateFrame(1);
    if (COffer* offer = w.doc->GetOffer()) {
        // A failed read shows its own error records and leaves the list empty.
        offer->LoadSetParametri();
        w.frame->AssignCompanyToOffers(true, -1, false);
    }
    return true;
}

void EndFrameStep() {
    window().reset();
}

CMainFrame* FrameOfStep() {
    return window().frame.get();
}

void RegisterFrameStep() {
    CZanStartup::SetFrameHook(&RunFrameStep);
}

} // namespace zan
