// The print commands of the main window and the routines they share: the
// technical offer of the current unit (printer, PDF, preview), the complete
// offer, the price-list PDF files, File > Print, and the small internal
// commands (F4, F11, the air-treatment sheet).
#include "airprops/treatment/views/DlgTratSheet.h"
#include "app/ZanApp.h"
#include "foundation/db/ShellOpen.h"
#include "foundation/grid/PdfNaming.h"
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "offer/Offer.h"
#include "offer/OfferWord.h"
#include "offer/UnitCheck.h"
#include "offer/UnitRowLoad.h"
#include "platform/fileio/AtomicFile.h"
#include "platform/gdi/Printing.h"
#include "platform/grid/GridPrinter.h"
#include "platform/grid/LayoutFile.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "platform/ui/WaitProgress.h"
#include "production/DwgCartellaOfferta.h"
#include "production/views/ProduzioneInfoView.h"
#include "reports/PrnGridView.h"
#include "reports/views/ReportDemoView.h"
#include "reports/views/ReportPreview.h"
#include "sections/framework/ReportSheet.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/InfoOfferSheet.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PrintOptions.h"
#include "ui/views/WaitDialog.h"
#include "ui/views/WorkspaceBar.h"
#include "ui/views/ZanView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>

#include <algorithm>
#include <optional>

namespace zan {

namespace {

// The offer document's wait window: the wait dialog with Cancel.
class AttesaDocumentoWord final : public IWaitDialog {
public:
    AttesaDocumentoWord(const QString& titolo, QWidget* finestra)
        : dialogo_(&avanti_, titolo, {}, finestra) {}
    void SetMessageText(const QString& prima, const QString& seconda) override {
        dialogo_.SetMessageText(prima, seconda);
    }
    void SetPercentComplete(int percentuale) override { dialogo_.SetPercentComplete(percentuale); }
    // The dialog is pumped before the flag is read, so a flag cleared while events are handled
    // already counts in the same call. Either one being false tells the caller to stop.
    bool Pump() override { return dialogo_.Pump() && avanti_; }

private:
    // Must stay declared before dialogo_: members are built in declaration order and destroyed in
    // reverse, and the dialog is given the address of this flag.
    bool avanti_ = true;
    CWaitDialog dialogo_;
};

// For the life of the object the model's wait windows are the main window's.
class AttesaWordInstallata {
public:
    // The lambda keeps the bare window pointer and runs later, each time the model asks for a wait
    // window, so the window has to outlive this object.
    explicit AttesaWordInstallata(QWidget* finestra) {
        SetWaitDialogMaker([finestra](const QString& titolo) -> std::unique_ptr<IWaitDialog> {
            return std::make_unique<AttesaDocumentoWord>(titolo, finestra);
        });
    }
    // Puts in an empty maker instead of the one that was there before. Two of these objects must
    // therefore not overlap: the first to end would take the maker away from the other.
    ~AttesaWordInstallata() { SetWaitDialogMaker({}); }
    // Not copyable, because the destructor of a copy would remove the maker while the first object
    // still counts on it.
    AttesaWordInstallata(const AttesaWordInstallata&) = delete;
    AttesaWordInstallata& operator=(const AttesaWordInstallata&) = delete;
};

// The offer's values that loading another unit would overwrite: its key,
// its saved state and the print options.
struct OpzioniStampa {
    int idOffer;
    bool nuovaOfferta;
    int soloRiepilogo, riepilogo, prezzi, diagramma, tavolaCad, fileDwg;
    explicit OpzioniStampa(const COffer& o)
        : idOffer(o.IDOffer), nuovaOfferta(o.NuovaOfferta), soloRiepilogo(o.StampaSoloRiepilogo),
          riepilogo(o.StampaRiepilogo), prezzi(o.StampaPrezzi), diagramma(o.StampaDiagramma),
          tavolaCad(o.StampaTavolaCad), fileDwg(o.SalvaFileDwg) {}
    // Can be applied any number of times from one snapshot. The walks over the units call it after
    // each InitMacchina() and once more when they end.
    void Ripristina(COffer& o) const {
        o.IDOffer = idOffer;
        o.NuovaOfferta = nuovaOfferta;
        o.StampaSoloRiepilogo = soloRiepilogo;
        o.StampaRiepilogo = riepilogo;
        o.StampaPrezzi = prezzi;
        o.StampaDiagramma = diagramma;
        o.StampaTavolaCad = tavolaCad;
        o.SalvaFileDwg = fileDwg;
    }
};

// Printing on the default printer needs one installed.
bool HasPrinter() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

// Reads the print table, which ReopenPrintTexts() may have switched to the language chosen for the
// document. Texts taken from theTextTable do not follow that choice.
QString TestoStampa(int id) {
    return thePrintTextTable.Text(id);
}

// Where the offer's PDF was written: the user is told the file.
void DiciDovePdf(const QString& path) {
    MessageBox(
        QStringLiteral("%1 %2").arg(theTextTable.Text(37400).trimmed(), QDir::toNativeSeparators(path)));
}

// A produced file is opened on a desktop, never under test or headless.
void ApriFile(const QString& path) {
    // An empty path does not exist as a file, so callers may pass the name of a PDF that was not
    // written and nothing is opened.
    if (!DialogsScripted() && QFileInfo::exists(path)) ShellOpen(path);
}

// The unit a message names: its combo text, else its letters.
QString NomeMacchina(const RigheOffertaS& riga) {
    if (!riga.testo.trimmed().isEmpty()) return riga.testo.trimmed();
    QString nome = CMainFrame::LettereRiga(riga.posMacchina);
    if (!riga.riferimento.isEmpty()) nome += QLatin1Char(' ') + riga.riferimento;
    return nome;
}

// Copies a finished file over the target whole or not at all.
bool SostituisciFile(const QString& da, const QString& a, QString* errore) {
    // Reads the whole source into memory and closes it before the target is written, so source and
    // target may be the same file. On failure the source stays where it is and errore, when given,
    // holds the reason.
    QFile f(da);
    if (!f.open(QIODevice::ReadOnly)) {
        if (errore) *errore = f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    if (!WriteFileAtomically(a, bytes, errore)) return false;
    // Compared as absolute paths, since the same file can be named in two ways. Without this test
    // a source equal to the target would be deleted right after it was written.
    if (QFileInfo(da).absoluteFilePath() != QFileInfo(a).absoluteFilePath()) QFile::remove(da);
    return true;
}

} // namespace

// ---- price-list folder and names --------------------------------------------------

QString CMainFrame::CartellaListino(const QString& docFolder, int productLine, const QString& user, int anno,
                                    int progr) {
    QString base = docFolder;
    base.replace(u'\\', u'/');
    if (!base.isEmpty() && !base.endsWith(u'/')) base += u'/';
    base += productLine == 2 ? QStringLiteral("PDF/Jov/DettaglioPrezzo/")
                             : QStringLiteral("PDF/DettaglioPrezzo/");
    // Just the last folder name goes through CleanNomeFile, as it holds the user's name; the
    // slashes of the path are added outside it.
    return base + CleanNomeFile(QStringLiteral("%1%2-%3").arg(user).arg(anno).arg(progr)) + u'/';
}

QString CMainFrame::NomeListino(int productLine, const QString& user, int anno, int progr,
                                const QString& lettere) {
    // With letters the name belongs to one unit, without them to the file of the whole offer. User
    // "AB", year 2024, number 15 and letters "C" give "AB2024-15C-PriceList" before cleaning;
    // empty letters give "AB2024-15-PriceList".
    const QString nome =
        lettere.isEmpty() ? QStringLiteral("%1%2-%3-PriceList").arg(user).arg(anno).arg(progr)
                          : QStringLiteral("%1%2-%3%4-PriceList").arg(user).arg(anno).arg(progr).arg(lettere);
    const QString fine = productLine == 1   ? QStringLiteral("-Vellit.PDF")
                         : productLine == 2 ? QStringLiteral("-Jov.PDF")
                                            : QStringLiteral(".PDF");
    return CleanNomeFile(nome) + fine;
}

QString CMainFrame::CartellaListinoOfferta() const {
    // Without an offer the year and number are both 0, so the function still returns a path. The
    // installation folder stands in when no document folder is set.
    const COffer* o = Offer();
    const ReportSettings s = ReportSettings::FromProfile(&profile());
    const QString doc = s.docFolder.isEmpty() ? s.installationFolder : s.docFolder;
    return CartellaListino(doc, ProductLine(), s.userName, o ? o->ANNO : 0, o ? o->PROGR : 0);
}

// ---- commands ---------------------------------------------------------------------

void CMainFrame::RegisterPrintCommands() {
    CCommandTable& c = Commands();
    c.SetHandler(32823, [this] { OnPrintOffer(); });
    c.SetHandler(32822, [this] { OnPrintPreviewOffer(); });
    c.SetHandler(32832, [this] { OnPreviewCompleteOffer(); });
    c.SetHandler(32831, [this] { OnPrintCompleteOffer(); });
    // File > Print prints the production drawing while it is shown, the
    // bill of materials while its view is shown.
    c.SetHandler(57607, [this] {
        // The order of the tests matters: the production drawing wins over the bill of materials,
        // and the latter must be both the current workspace view and not hidden. Whatever is left
        // goes to OnFilePrint(), which decides by m_nPrintMode.
        if (m_bProduzione && m_pDwgView)
            m_pDwgView->OnCommand(57607);
        else if (m_pDistBaseView && m_wndWorkspace && m_wndWorkspace->CurrentView() == m_pDistBaseView &&
                 !m_pDistBaseView->isHidden())
            m_pDistBaseView->OnFilePrint();
        else
            OnFilePrint();
    });
    const auto tutti = [this](CCommandTable::State& s) {
        // The handler can switch the command off but not on, because the incoming state is part of
        // the condition. The offer pointer is tested before its members are read. The offer must
        // have rows and calculated sections, be stored already, and be neither a template nor
        // shown as a production drawing.
        const COffer* o = Offer();
        s.enabled = s.enabled && o && !o->RigheOfferta.empty() && o->IsSezioniCalcolate() &&
                    !o->NuovaOfferta && !m_bProduzione && !o->ModoTemplate;
    };
    c.SetUpdateHandler(32831, tutti);
    c.SetUpdateHandler(32832, tutti);
    c.SetHandler(32880, [this] { OnF4(); });
    c.SetHandler(32895, [this] { OnF11(); });
    c.SetHandler(32853, [this] { OnTrattamenti(); });
}

// The results are copied out on acceptance alone; after a cancel the caller's structure is
// unchanged and the false return has to be honoured.
bool CMainFrame::RunPrintSheet(InfoOfferMode mode, InfoOfferRisultati& risultati) {
    CInfoOfferSheet sheet(theTextTable.Text(27000), *m_pDoc, ContestoInfoOfferta(&profile(), ProductLine()),
                          this);
    sheet.m_nMode = mode;
    sheet.Inizializza();
    if (sheet.DoModal() != QDialog::Accepted) return false;
    risultati = sheet.m_risultati;
    return true;
}

void CMainFrame::ReopenPrintTexts(const QString& lingua) {
    // An empty language leaves both tables as they are. Otherwise the two are reopened together,
    // so that texts taken from either are in the same language.
    if (lingua.isEmpty()) return;
    thePrintTextTable.Open(lingua, -1);
    thePrintTextTableEdition.Open(lingua, 7);
}

// Runs in a fixed order: the options sheet, the print picture, the print texts, then the offer
// document and last the reports. The texts are reopened before any output is produced, as
// TestoStampa() and the documents made afterwards read the tables in the chosen language.
void CMainFrame::OnPrintOffer() {
    COffer* o = Offer();
    if (!o) return;
    InfoOfferRisultati r;
    if (!RunPrintSheet(InfoOfferMode::Stampa, r)) return;
    messageBus().send(msg::RebuildPrintPicture);
    ReopenPrintTexts(r.lingua);
    if (r.stampaWord) {
        // Lives to the end of this block, so the document is opened, filled and closed with the
        // main window's wait dialog. If no document can be opened, filling and closing are skipped
        // and the reports below still follow.
        AttesaWordInstallata attesa(this);
        if (WordDocument* documento = o->OpenDocumentoWord(false)) {
            o->FillDocumentoWord(documento, false);
            o->CloseDocumentoWord(documento);
        }
    }
    // Leaves before any report is made, even when the sheet also asked for a PDF.
    if (r.soloWord) return;
    if (r.esportaPdf) {
        // Two outputs asked for: the price detail also when the offer's PDF failed.
        PrintOffer(0, thePdfPrinterName);
        if (r.pdfDettaglio) PrintOffer(3, thePdfPrinterName);
    } else if (r.pdfDettaglio) {
        PrintOffer(3, thePdfPrinterName);
    } else {
        // An empty printer name stands for the default printer, which PrintOffer() accepts only if
        // at least one printer is installed.
        PrintOffer(0, QString());
    }
}

void CMainFrame::OnPrintPreviewOffer() {
    COffer* o = Offer();
    if (!o) return;
    InfoOfferRisultati r;
    if (!RunPrintSheet(InfoOfferMode::Anteprima, r)) return;
    messageBus().send(msg::RebuildPrintPicture);
    ReopenPrintTexts(r.lingua);
    PrintOffer(1, QString());
    OnUpdateProperties();
}

void CMainFrame::OnPreviewCompleteOffer() {
    PrintAll(true);
}

void CMainFrame::OnPrintCompleteOffer() {
    PrintAll(false);
}

void CMainFrame::OnFilePrint() {
    // Repeats what was last produced: 1 is set when a price detail is written, 2 by the preview of
    // the unit, 3 by the preview of the complete offer. With any other value File > Print does
    // nothing.
    switch (m_nPrintMode) {
    case 1:
        m_pDoc->SaveDettaglioPrezzi(false);
        break;
    case 2:
        OnPrintOffer();
        break;
    case 3:
        OnPrintCompleteOffer();
        break;
    default:
        break;
    }
}

// ---- print routines ---------------------------------------------------------------

bool CMainFrame::SaveProductionDrawing(int value) {
    // An installed function replaces the whole routine, including the restoring of the views, and
    // its result goes straight to the caller.
    if (m_saveProductionDrawing) return m_saveProductionDrawing(*this, value);
    COffer* o = Offer();
    // With no offer or no drawing view there is nothing to save, and that counts as success, so a
    // walk over the units is not stopped by it.
    if (!o || !m_pDwgView) return true;
    // Without a running engine and a current drawing nothing is touched; the
    // engine start tells why it failed.
    if (!m_pDwgView->HasDrawing() && !m_pDwgView->StartEngine()) return false;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The drawing into the offer's output folder while the drawings-folder
    // command runs: the file name of the unit below it, for this save only.
    const bool cartella = !m_strDwgOutputFolder.isEmpty();
    // Both values are read before anything is changed, because the restoring lambda writes them
    // back after the save.
    const bool forzato = o->DwgForzato;
    const QString percorso = o->PercorsoDwgForzato;
    bool riuscito = true;
    // Whatever happens inside, the unit view comes back and the flags are cleared.
    const auto ripristina = [&] {
        // Called on the normal way out and from the catch block, so it must not rely on how far
        // the drawing got. It sets each flag to its resting value instead of undoing single steps.
        o->DisegnoProduzione = false;
        // The next fill of the form starts again from the unit.
        o->LunghezzeCustom = false;
        m_bInterattivo = true;
        m_pDwgView->SetScreenDrawing(true);
        if (cartella) {
            o->DwgForzato = forzato;
            o->PercorsoDwgForzato = percorso;
        }
        RestoreUnitView();
        // After the form heard of the switch-off: its 1104 leaves the layers alone.
        m_pDwgView->SetPictureDrawing(false);
        // Has to come after RestoreUnitView(), which may itself raise this flag in order to switch
        // the drawing view off.
        m_bProduzione = false;
        QApplication::restoreOverrideCursor();
    };
    try {
        o->DisegnoProduzione = true;
        m_bInterattivo = false;
        m_pDwgView->SetScreenDrawing(false);
        // Drawn as a picture: the form's fill (hint 1104) does not make the
        // dimension layers visible again, the title block lists no sections.
        m_pDwgView->SetPictureDrawing(true);
        m_pDwgView->OnMessage(msg::FillView, 0, 0);
        // The form first (its display reset redraws the current view only),
        // then the whole drawing the pictures and the saves take.
        if (m_pInfoView) {
            SendMessage(m_pInfoView, msg::FillView, 0, 1001);
            // The pictures show the plan and the title block whatever the user chose.
            m_pInfoView->Modello().ResetDisplayOptions();
            m_pInfoView->AggiornaControlli();
        }
        // Built while DisegnoProduzione is still set and after the form has been filled and its
        // display options reset, so the drawing takes up those values. The screen drawing is
        // switched on again before the files are saved.
        m_pDwgView->BuildDrawing();
        m_pDwgView->SetScreenDrawing(true);
        o->DisegnoProduzione = false;

        if (cartella) {
            // A separator is added only when the folder ends in neither kind of slash: "D:/dwg"
            // becomes "D:/dwg/" before the unit's file name, while "D:\dwg\" is used as it is.
            const QString nome = NomeDwgUnitaCartella(*o);
            QString base = m_strDwgOutputFolder;
            if (!base.endsWith(QLatin1Char('/')) && !base.endsWith(QLatin1Char('\\')))
                base += QLatin1Char('/');
            o->DwgForzato = true;
            o->PercorsoDwgForzato = base + nome;
        }
        // The save requests in their fixed order; each must write its file.
        std::vector<long> richieste;
        // The requests add up. With SalvaFileDwg and an output folder the list is 999, 0; with
        // StampaTavolaCad as well it is 999, 0, 0, the last one for the folder. With no request
        // the list is empty and the result stays true.
        if (o->SalvaFileDwg) richieste.push_back(999);
        if (o->StampaTavolaCad) richieste.push_back(0);
        if (o->DatabaseTest) richieste.push_back(888);
        if (cartella) richieste.push_back(0);
        for (long codice : richieste) {
            m_pDwgView->OnMessage(msg::SaveDrawing, 0, codice);
            // One missing file makes the whole result false, but the loop goes on, so the
            // remaining files are still requested.
            if (m_pDwgView->SavedFile().isEmpty()) riuscito = false;
        }
    } catch (...) {
        // The views and flags are put back before the exception travels on, so the caller's
        // handler finds the frame in its normal state, without the wait cursor.
        ripristina();
        throw;
    }
    ripristina();
    return riuscito;
}

void CMainFrame::RestoreUnitView() {
    // Switching the production views off already told the form (1034).
    bool formSpento = false;
    if (QWidget* dwg = m_pDwgView ? m_pDwgView->Widget() : nullptr) {
        // Shown in the unit view's place: the two change places back first.
        if (centralWidget() == dwg && m_pUnitView) {
            // Raised first so that the toggle sees the production view as switched on and
            // therefore switches it off. It is needed here because a drawing save can arrive with
            // the flag down.
            m_bProduzione = true;
            OnToggleDrawingView();
            formSpento = true;
        }
        dwg->hide();
        m_pDwgView->OnMessage(msg::ViewHidden, 0, 0);
        // Child widgets are told one by one, and the cast picks out those that take messages. The
        // view itself has had its own message before them and gets a second one, with 1000, after
        // them.
        for (QWidget* figlio : dwg->findChildren<QWidget*>())
            if (auto* t = dynamic_cast<CMessageTarget*>(figlio)) SendMessage(t, msg::ViewHidden, 0, 0);
        m_pDwgView->OnMessage(msg::ViewHidden, 0, 1000);
    }
    // Skipped when the toggle above has run, otherwise the form would hear of the same switch-off
    // twice.
    if (m_pInfoView && !formSpento) {
        m_pInfoView->hide();
        SendMessage(m_pInfoView, msg::ViewHidden, 0, 1000);
    }
    SendMessage(dynamic_cast<CMessageTarget*>(m_wndLamBar), msg::ViewHidden, 0, 0);
    // Comes last, when the production views are hidden, so that the unit view is shown and filled
    // in its own place.
    if (m_pUnitView) {
        m_pUnitView->show();
        SendMessage(static_cast<CMessageTarget*>(m_pUnitView), msg::FillView, 0, 1000);
    }
}

void CMainFrame::DrawCadPicture(CDC& dc, const QString& file, const QRect& rect, int page) {
    if (m_pDwgView) m_pDwgView->DrawCadPicture(dc, file, rect, page);
}

void CMainFrame::EndPrintDrawings() {
    if (!m_pDwgView) return;
    // Printing is ended first and the temporary drawings are deleted after it, one for each offer
    // row that has one. Rows without a temporary drawing return an empty name and are passed over.
    m_pDwgView->EndPrinting();
    const COffer* o = Offer();
    if (!o) return;
    for (const RigheOffertaS& riga : o->RigheOfferta) {
        const QString file = m_pDwgView->TemporaryDrawing(riga.idOfferRighe);
        if (!file.isEmpty()) QFile::remove(file);
    }
}

// The views get hint 9 before the report is built from the offer. The mode is 0 for printing the
// unit, 1 for its preview and 2 for a unit inside the complete offer. An offer must be loaded, as
// the pointer is not tested here; both callers have done so.
void CMainFrame::BuildUnitReport(CPrnGridView& view, int mode, IWaitProgress* wait) {
    m_pDoc->UpdateAllViews(nullptr, 9);
    Offer()->BuildReportStampa(&view, mode, wait);
}

// Mode 0 prints, 1 shows the preview and 3 writes the price list of the current unit. An empty
// printer means the default one. Afterwards m_strLastOutput holds the file written, or is empty
// for paper, preview and failure.
bool CMainFrame::PrintOffer(int mode, const QString& printer) {
    COffer* o = Offer();
    if (!o) return false;
    m_strLastOutput.clear();
    if (o->SalvaFileDwg || o->StampaTavolaCad) SaveProductionDrawing(0);
    if (mode == 3) {
        // The price list of the current unit, under its letters.
        const QString cartella = CartellaListinoOfferta();
        const QString file =
            cartella + NomeListino(ProductLine(), ReportSettings::FromProfile(&profile()).userName, o->ANNO,
                                   o->PROGR, LettereRiga(o->POSMACCHINA));
        CheckDirectory(cartella);
        // Fixes the file name for ExportAllMachines(3), which otherwise forms one itself. It is
        // cleared right after the call, so that a later export is not sent to this file.
        m_strListinoFile = file;
        // The old file goes first; that it exists after the export then proves that it was written
        // now.
        QFile::remove(file);
        const bool ok = ExportAllMachines(3) && QFileInfo::exists(file);
        m_strListinoFile.clear();
        if (!ok) {
            QString testo = TestoStampa(25024);
            if (!m_strExportStop.isEmpty()) testo += u'\n' + m_strExportStop;
            MessageBox(testo, {}, MsgButtons::Ok, MsgIcon::Error);
            return false;
        }
        m_strLastOutput = file;
        MessageBox(QStringLiteral("%1 %2").arg(TestoStampa(25026), file));
        ApriFile(file);
        return true;
    }

    auto view = std::make_unique<CPrnGridView>(ReportSettings::FromProfile(&profile()));
    view->SetOffer(o);
    view->m_printJob.testOutputFolder = o->CartellaOutputTest;
    // The price rows start empty and the index at -1 before each report, so that lines of an
    // earlier print are not carried into this one.
    o->RighePrezzo.clear();
    o->IndiceRigaPrezzo = -1;
    view->OnInitialUpdate();
    view->ClearReport();
    {
        bool avanti = true;
        // The inner block ends the wait window before the preview, the printing or a message
        // opens.
        CWaitDialog wait(&avanti, {}, theTextTable.Text(25050), this);
        BuildUnitReport(*view, mode == 1 ? 1 : 0, &wait);
    }
    view->m_strPrinterName = printer;
    // The preview leaves before the printer test, so it also works on a machine with no printer
    // installed.
    if (mode == 1) {
        ShowPrintPreview(*view, this);
        m_nPrintMode = 2;
        return true;
    }
    if (printer.isEmpty() && !HasPrinter()) {
        MessageBox(QStringLiteral("Unable to print. Check for existence of default printer"), {},
                   MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    const bool ok = view->Print();
    // On paper there is no PDF name, so neither the message nor the opening of a file follows.
    if (ok && !view->LastPdf().isEmpty()) {
        m_strLastOutput = view->LastPdf();
        DiciDovePdf(m_strLastOutput);
        ApriFile(m_strLastOutput);
    }
    return ok;
}

// Brings a unit into memory for a walk, without its section views. Returns 0 when the unit is
// ready, 1 when its row could not be read and 2 when the row was read but the load did not
// complete.
int CMainFrame::LoadMachineForWalk(const RigheOffertaS& riga, const OpzioniStampaSalvate& salvate,
                                   IWaitProgress* wait) {
    COffer* o = Offer();
    // The unit already in memory is used as it is. This keeps its views and spares a load; the
    // caller can tell the case by comparing the ids before the call.
    if (riga.idOfferRighe == o->IDOfferRighe) return 0;
    RemoveSectionViews(0, 0);
    o->InitMacchina(false);
    // Has to follow InitMacchina(), which resets the offer's values, and precede the load, which
    // then runs with the right offer key and print options.
    salvate(*o);
    // Down until the row has been read. After result 1 it stays down and ReloadMachineAfterWalk()
    // does nothing; after 0 and 2 it is up and the unit will be loaded again with its views.
    m_bSenzaViste = false;
    const EsitoCaricamentoRiga esito =
        o->CaricaRigaConSezioni(riga.idOfferRighe, riga.testo, OffersDatabase(), wait);
    if (esito == EsitoCaricamentoRiga::RigaNonLetta) return 1;
    m_bSenzaViste = true;
    return esito == EsitoCaricamentoRiga::Caricata ? 0 : 2;
}

void CMainFrame::CheckMachineForWalk() {
    // A unit that has its views takes the frame's normal check. One loaded by the walk has none,
    // so the same need is met by working directly on the offer's loaded sections.
    if (!m_bSenzaViste) {
        OnCheckispez(0);
        return;
    }
    COffer* o = Offer();
    if (!o || !DaControllare(*o)) return;
    // A named object, so that fan refreshing stays off until the function returns; a temporary
    // would end on this very line.
    FanRefreshScope fans(false);
    CModificaSezioniCaricate modifica(*o, ProductLine());
    ControllaIspezioni(*o, modifica, ProductLine());
}

void CMainFrame::ReloadMachineAfterWalk(const OpzioniStampaSalvate& salvate, bool controlla, bool prezza) {
    // Makes the call harmless on every way out: it does nothing if the unit in memory has its
    // views, for instance when ExportAllMachines() has already reloaded it.
    if (!m_bSenzaViste) return;
    COffer* o = Offer();
    RigheOffertaS riga;
    // The id and the text are copied out first, because InitMacchina() clears the unit they are
    // read from.
    riga.idOfferRighe = o->IDOfferRighe;
    riga.testo = o->TestoRigaCorrente;
    m_bSenzaViste = false;
    o->InitMacchina(false);
    salvate(*o);
    if (!o->LoadRigaOfferta(riga.idOfferRighe)) return;
    o->IDOfferRighe = riga.idOfferRighe;
    o->TestoRigaCorrente = riga.testo;
    if (!LoadInfoSezioni(nullptr)) return;
    o->SetCaratteristichePannelli();
    // The check comes before the price, since it may change the unit and the price must be that of
    // the checked one. If either load above fails, both are left out.
    if (controlla) OnCheckispez(0);
    if (prezza) o->GetPrice(false);
}

// Prints or previews the units of the offer as one report. Each unit is loaded, priced and added
// to the same view, and the view is sent out after the walk, provided every unit succeeded. The
// price-list files are then written by ExportAllMachines() in a walk of its own.
bool CMainFrame::PrintAll(bool preview) {
    COffer* o = Offer();
    if (!o) return false;
    m_strLastOutput.clear();
    m_strExportStop.clear();
    CDlgStampaTutti dlg(*m_pDoc, ContestoStampaTutti(&profile(), ProductLine()), this);
    dlg.m_nMode = preview ? 3 : 1;
    if (RunPrintOptions(dlg) != QDialog::Accepted) return false;
    ReopenPrintTexts(dlg.m_strLingua);
    // The walk loads the other units over the loaded one (also a new unit
    // not stored yet): its changes are saved (or the print is called off)
    // first, so that none is lost.
    const bool caricaAltre =
        std::any_of(o->RigheOfferta.begin(), o->RigheOfferta.end(),
                    [o](const RigheOffertaS& r) { return r.idOfferRighe != o->IDOfferRighe; });
    if (caricaAltre && m_pDoc->IsModified() && !m_pDoc->SaveModifiedOffer()) return false;

    // Taken after the dialog is accepted, so that the options put back for each unit are those in
    // force when the print starts. The lambda below holds its own copy.
    const OpzioniStampa opzioni(*o);
    const OpzioniStampaSalvate salvate = [opzioni](COffer& offerta) { opzioni.Ripristina(offerta); };
    const int tipoListino = dlg.m_nTipoPdf; // 1 one file, 2 one file per unit
    // Price lists alone: the first walk, with its report and offer document, is left out. With
    // type 2 and the offer's PDF also wanted this is false, and both the report and the files per
    // unit are made.
    const bool soloListino = tipoListino != 0 && !dlg.m_bEsportaPdf;
    // A copy, because the loop holds references into the list while loading units works on the
    // offer that owns the original.
    const std::vector<RigheOffertaS> righe = o->RigheOfferta;
    // The summary's discount of the dialog prints with every unit; each
    // unit keeps its own stored one.
    double scontoUnita = o->Sconto;
    const auto applicaSconto = [&] {
        // To be called once per loaded unit. With a stored discount of 10, 15 in the dialog and
        // the summary on, it keeps 10 and sets 15; a second call without a load would keep 15 and
        // the unit's own value would be lost.
        scontoUnita = o->Sconto;
        if (o->StampaRiepilogo) o->Sconto = dlg.m_dSconto;
    };
    applicaSconto();

    auto view = std::make_unique<CPrnGridView>(ReportSettings::FromProfile(&profile()));
    view->SetOffer(o);
    // A test unit's documents go into its test folder.
    view->m_printJob.testOutputFolder = o->CartellaOutputTest;
    view->m_printJob.wholeOffer = true;
    bool completa = true;
    bool riprezzare = false; // the loaded unit was priced with the print's discount
    bool prezzata = false;   // the unit the walk is on has its price
    // The walk loads the units without their views: the unit it leaves the
    // frame on is loaded again with them at the end, and priced again.
    // The offer document of every unit the walk prints (with "only the
    // document", the reports are neither built nor printed).
    const bool soloWord = dlg.m_bCreaWord && dlg.m_bSoloWord;
    std::optional<AttesaWordInstallata> attesaWord;
    WordDocument* documentoWord = nullptr;
    if (dlg.m_bCreaWord && !soloListino) {
        // Installed before the document is opened, so that the wait window for the opening is
        // already the main window's.
        attesaWord.emplace(this);
        documentoWord = o->OpenDocumentoWord(true);
    }
    const auto chiudiWord = [&] {
        // May be called twice: the pointer is cleared and the maker removed the first time. The
        // normal path closes the document early, and the common exit below calls it again.
        if (documentoWord) o->CloseDocumentoWord(documentoWord);
        documentoWord = nullptr;
        attesaWord.reset();
    };
    const auto fine = [&](bool esito) {
        chiudiWord();
        ReloadMachineAfterWalk(salvate, false, prezzata);
        return esito;
    };
    if (!soloListino) {
        bool avanti = true;
        CWaitDialog wait(&avanti, {}, theTextTable.Text(25020), this);
        view->OnInitialUpdate();
        view->ClearReport();
        view->SetReportFooterName(QString());
        o->RighePrezzo.clear();
        o->IndiceRigaPrezzo = -1;
        for (size_t i = 0; i < righe.size(); ++i) {
            const RigheOffertaS& riga = righe[i];
            // Must be worked out before the load, which makes this row the current one; after it
            // the comparison would be false for each unit loaded.
            const bool daCaricare = riga.idOfferRighe != o->IDOfferRighe;
            const int caricata = LoadMachineForWalk(riga, salvate, &wait);
            if (caricata == 0 && daCaricare) {
                applicaSconto();
                riprezzare = false;
            }
            if (daCaricare) prezzata = false;
            if (caricata == 1) {
                MessageBox(theTextTable.Text(220303).arg(NomeMacchina(riga)), {}, MsgButtons::Ok,
                           MsgIcon::Error);
                return fine(false);
            }
            if (caricata == 2) {
                m_strExportStop = theTextTable.Text(220303).arg(NomeMacchina(riga));
                completa = false;
                break;
            }
            if (!wait.Pump() || !avanti) {
                m_strExportStop = theTextTable.Text(220304).arg(NomeMacchina(riga));
                completa = false;
                break;
            }
            // An uncalculated unit is not priced at all; the empty amount then fails the test
            // below. Here a price must be above zero, while ExportAllMachines() also accepts zero.
            const COleCurrency prezzo = o->IsSezioniCalcolate() ? o->GetPrice(false) : COleCurrency();
            // Tells whether the price just made used a discount other than the unit's own, as with
            // 15 against a stored 10. In that case the unit is priced again after the walk.
            riprezzare = o->Sconto != scontoUnita;
            if (!o->IsSezioniCalcolate() || !prezzo.IsValid() || !(prezzo > COleCurrency())) {
                m_strExportStop = theTextTable.Text(220302).arg(NomeMacchina(riga));
                completa = false;
                break;
            }
            prezzata = true;
            if (documentoWord) o->FillDocumentoWord(documentoWord, true);
            // The document has taken the unit by now; the drawing, the report and the page break
            // are left out.
            if (soloWord) continue;
            if (o->SalvaFileDwg || o->StampaTavolaCad) SaveProductionDrawing(0);
            // The footer name was set empty before the loop and is given just ahead of the last
            // unit, so that units before it are built without one.
            if (i + 1 == righe.size()) view->SetReportFooterName(QStringLiteral("repFootT.ogl"));
            BuildUnitReport(*view, 2, &wait);
            messageBus().send(msg::RebuildPrintPicture);
            wait.Pump();
            // Breaks stand between units and none follows the last: three units give two breaks.
            if (i + 1 < righe.size()) view->AddPageBreak();
        }
        salvate(*o);
        if (completa && o->StampaRiepilogo) view->AddPriceSummary();
    }
    // The discount of the dialog was for printing; the unit left in memory gets its stored one
    // back, on a stopped walk too.
    o->Sconto = scontoUnita;
    // The unit in memory priced with the print's discount takes its own price
    // back (a unit loaded again at the end takes it then).
    if (riprezzare && !m_bSenzaViste) o->GetPrice(false);
    // Closed before any message, preview or print, so the document is finished and the model's
    // wait windows are no longer the frame's.
    chiudiWord();
    if (!completa) {
        // Part of the offer is no offer: nothing is printed.
        MessageBox(m_strExportStop, {}, MsgButtons::Ok, MsgIcon::Warning);
        return fine(false);
    }
    bool ok = true;
    if (!soloListino && !soloWord) {
        if (dlg.m_bEsportaPdf) view->m_strPrinterName = thePdfPrinterName;
        // A preview takes precedence over the PDF choice: the report is shown and not written.
        // Mode 3 then makes File > Print start the complete print.
        if (preview) {
            ShowPrintPreview(*view, this);
            m_nPrintMode = 3;
        } else if (dlg.m_bEsportaPdf || tipoListino == 0) {
            if (view->m_strPrinterName.isEmpty() && !HasPrinter()) {
                MessageBox(QStringLiteral("Unable to print. Check for existence of default printer"), {},
                           MsgButtons::Ok, MsgIcon::Error);
                return fine(false);
            }
            ok = view->Print();
            if (ok) {
                m_strLastOutput = view->LastPdf();
                if (!m_strLastOutput.isEmpty()) DiciDovePdf(m_strLastOutput);
                ApriFile(m_strLastOutput);
            }
        }
    }
    if (tipoListino == 1 || tipoListino == 2) {
        const QString cartella = CartellaListinoOfferta();
        CheckDirectory(cartella);
        // Up for the time of the export alone. The walk starts from whatever unit the report left
        // in memory.
        m_bArchiviaReport = true;
        const bool fatto = ExportAllMachines(tipoListino == 1 ? 1 : 5);
        m_bArchiviaReport = false;
        if (!fatto) {
            QString testo = TestoStampa(25024);
            if (!m_strExportStop.isEmpty()) testo += u'\n' + m_strExportStop;
            MessageBox(testo, {}, MsgButtons::Ok, MsgIcon::Error);
            return fine(false);
        }
        if (tipoListino == 1) {
            MessageBox(QStringLiteral("%1 %2").arg(TestoStampa(25026), m_listiniScritti.value(0)));
            ApriFile(m_listiniScritti.value(0));
        } else {
            MessageBox(QStringLiteral("%1 %2").arg(TestoStampa(25025), cartella));
        }
    }
    return fine(ok);
}

// Walks the units for one kind of output: 0 saves the drawings, 1 writes one price file for all
// units, 3 the price file of the loaded unit, 5 one price file per unit. Kind 2 checks and prices
// the first unit and writes nothing. On false m_strExportStop names the reason.
bool CMainFrame::ExportAllMachines(int kind) {
    COffer* o = Offer();
    if (!o) return false;
    m_strExportStop.clear();
    m_listiniScritti.clear();
    const OpzioniStampa opzioni(*o);
    const OpzioniStampaSalvate salvate = [opzioni](COffer& offerta) { opzioni.Ripristina(offerta); };
    const bool produzione = m_bProduzione;
    const int titolo = kind == 0 ? 132790 : kind == 1 ? 25022 : kind == 2 ? 25020 : 25021;
    const ReportSettings impostazioni = ReportSettings::FromProfile(&profile());
    const QString cartella = CartellaListinoOfferta();

    std::vector<RigheOffertaS> righe;
    if (kind == 3) {
        // For kind 3 the row is put together from the unit in memory instead of the offer's list,
        // so nothing is loaded and a unit that has no stored row can be exported too.
        RigheOffertaS corrente;
        corrente.idOfferRighe = o->IDOfferRighe;
        corrente.posMacchina = o->POSMACCHINA;
        corrente.testo = o->TestoRigaCorrente;
        righe.push_back(corrente);
    } else {
        righe = o->RigheOfferta;
    }

    // Kind 1: the price details of every unit, one after the other, in one file.
    grid::LayoutLoad unico;
    bool riuscito = true;
    bool fatta = false; // the unit the walk is on is checked and priced
    {
        bool avanti = true;
        CWaitDialog wait(&avanti, theTextTable.Text(titolo), {}, this);
        for (size_t i = 0; i < righe.size(); ++i) {
            const RigheOffertaS& riga = righe[i];
            if (kind != 3) {
                if (riga.idOfferRighe != o->IDOfferRighe) fatta = false;
                const int caricata = LoadMachineForWalk(riga, salvate, &wait);
                // Results 1 and 2 are treated alike here: a unit that is not wholly loaded ends
                // the export.
                if (caricata != 0) {
                    m_strExportStop = theTextTable.Text(220303).arg(NomeMacchina(riga));
                    riuscito = false;
                    break;
                }
            }
            if (!wait.Pump() || !avanti) {
                m_strExportStop = theTextTable.Text(220304).arg(NomeMacchina(riga));
                riuscito = false;
                break;
            }
            // The check may alter the unit, so it comes before the price. The detailed price is
            // asked for just by the kinds that write it.
            CheckMachineForWalk();
            const bool dettaglio = kind == 1 || kind == 3 || kind == 5;
            const COleCurrency prezzo = o->GetPrice(dettaglio);
            if (!prezzo.IsValid() || prezzo < COleCurrency()) {
                m_strExportStop = theTextTable.Text(220302).arg(NomeMacchina(riga));
                riuscito = false;
                break;
            }
            fatta = true;
            if (kind == 0) {
                // Lowered for the drawing save and put back straight after it, as
                // SaveProductionDrawing() leaves the flag down whatever it was before.
                m_bProduzione = false;
                const bool salvato = SaveProductionDrawing(999);
                m_bProduzione = produzione;
                if (!salvato) {
                    m_strExportStop = theTextTable.Text(220306).arg(NomeMacchina(riga));
                    riuscito = false;
                    break;
                }
            } else if (kind == 3 || kind == 5) {
                const QString file =
                    kind == 3 && !m_strListinoFile.isEmpty()
                        ? m_strListinoFile
                        : cartella + NomeListino(ProductLine(), impostazioni.userName, o->ANNO, o->PROGR,
                                                 LettereRiga(o->POSMACCHINA));
                CheckDirectory(QFileInfo(file).path());
                // The old list is removed before the new one is made, so a failure does not leave
                // an outdated file that looks current.
                QFile::remove(file);
                m_nPrintMode = 1;
                QString errore;
                // The detail is first written under its own name and then moved to the target. If
                // the first step fails the second is not tried, and the message carries an empty
                // reason.
                if (!o->SaveDettaglioPrezzi(4) || !SostituisciFile(o->UltimoPdfDettaglio, file, &errore)) {
                    m_strExportStop = theTextTable.Text(220305).arg(NomeMacchina(riga), errore);
                    riuscito = false;
                    break;
                }
                m_listiniScritti << file;
            } else if (kind == 1) {
                // The old file of all units goes with the first one.
                if (i == 0)
                    QFile::remove(cartella +
                                  NomeListino(ProductLine(), impostazioni.userName, o->ANNO, o->PROGR, {}));
                // The unit's detail is picked up as a grid file and the file is deleted at once,
                // whether or not it could be read, so that the next unit cannot take it for its
                // own.
                const QString griglia = o->GetCartellaDump() + o->GetNomeFileDump(true);
                grid::LayoutLoad caricata = grid::LoadLayoutFile(griglia);
                QFile::remove(griglia);
                if (!caricata) {
                    m_strExportStop = theTextTable.Text(220305).arg(NomeMacchina(riga), griglia);
                    riuscito = false;
                    break;
                }
                // The first unit's grid becomes the base and keeps its layout; the rows of each
                // later one are added below it.
                if (!unico) {
                    unico = std::move(caricata);
                } else {
                    CCoreGrid parte;
                    parte.SetParam(std::move(caricata.param));
                    // Counted before the rows are added, when the number still ends at the
                    // previous unit. With 40 rows so far the next unit starts at row 41, and the
                    // page break is set there.
                    const int prima = unico.param->rowCount() + 1;
                    AccodaRighe(*unico.param, parte);
                    unico.param->print().rowBreaks.insert(prima);
                }
            }
            if (kind == 3 || kind == 2) break;
        }
        salvate(*o);
        m_bProduzione = produzione;
    }
    if (riuscito && kind == 1) {
        const QString file =
            cartella + NomeListino(ProductLine(), impostazioni.userName, o->ANNO, o->PROGR, {});
        CheckDirectory(cartella);
        QString errore;
        bool ok = false;
        // Without any unit there is no grid; ok then stays false and the export is reported as
        // failed, with no file written.
        if (unico) {
            grid::GridParam& g = *unico.param;
            // Headers and grid lines are switched off for the joined grid, after the last unit was
            // added, so the setting covers all of them.
            g.print().printColHeaders = g.print().printRowHeaders = false;
            g.print().printHorzLines = g.print().printVertLines = false;
            grid::GridPrinter printer(g);
            ok = printer.PrintPdf(file, &errore);
        }
        m_nPrintMode = 1;
        if (!ok) {
            // The unit's name is left empty because this failure concerns the joined file and not
            // one unit.
            m_strExportStop = theTextTable.Text(220305).arg(QString(), errore);
            riuscito = false;
        } else {
            m_listiniScritti << file;
        }
    }
    // The walk loads the units without their views: the unit it leaves the
    // frame on is loaded again with them, checked and priced again.
    ReloadMachineAfterWalk(salvate, fatta, fatta);
    return riuscito;
}

void CMainFrame::SaveDettaglioPrezzi(int value) {
    // Value 1 also makes the price detail the thing File > Print will repeat; other values leave
    // the mode as it is.
    if (value == 1) m_nPrintMode = 1;
    m_pDoc->SaveDettaglioPrezzi(value);
}

// ---- internal commands ------------------------------------------------------------

void CMainFrame::OnF4() {
    // Needs an internal-use level of 10 or more; below that the key does nothing.
    if (m_nUsoInterno <= 9) return;
    COffer* o = Offer();
    if (!o) return;
    const COleCurrency prezzo = o->GetPrice(false);
    // The command runs only for a unit whose freshly made price is valid and above zero.
    if (prezzo.IsValid() && prezzo > COleCurrency()) Commands().Execute(32852);
}

void CMainFrame::OnF11() {
    if (profile().GetProfileInt(QStringLiteral("Options"), QStringLiteral("KEYTEST"), 0) == 0) return;
    COffer* o = Offer();
    if (!o) return;
    // The internal machine step: the next row of the machine table.
    o->PREZZO_LISTINO = COleCurrency();
    const int id = o->IDMacchina + 1;
    CDBMacchine& macchine = ProductLine() == 2 ? m_app.m_dbMacchineEdition : m_app.m_dbMacchine;
    // The step ends quietly where the table has no row with the next id, so a gap in the numbering
    // is not jumped.
    if (!macchine.OpenQuery(QStringLiteral("SELECT * FROM MACCHINE WHERE IDMACCHINA = ?"), {id}) ||
        !macchine.HasRow())
        return;
    const QString sigla = macchine.GetText(3);
    const short v2 = short(macchine.GetInt(2)), v4 = short(macchine.GetInt(4)),
                v5 = short(macchine.GetInt(5));
    // The net passage as the size wizard reads it: B1 (column 8) the width,
    // H1 (column 9) the height.
    const int base1 = macchine.GetInt(8), alt1 = macchine.GetInt(9);
    const int idRiga = macchine.GetInt(1);
    // The flow at 2.5 m/s through the passage (mm), in m3/h.
    const int portata = int(double(base1) * 9000.0 * double(alt1) / 1000000.0);
    o->SetPortata(portata, 99);
    o->SetPortata(portata, -1);
    o->SetGrandezza(true, sigla, 2.5, v4, v5, v2, short(alt1), short(base1));
    // The size is set twice. The first call uses the nominal 2.5 m/s; the passage it results in is
    // read back here and gives the real speed for the second. If it came out as 1200 by 500 mm,
    // 4500 m3/h would mean 4500 / 3600 / 0.6, about 2.08 m/s. A passage of zero gives speed 0
    // instead of a division by zero.
    const double passaggio = double(o->GetAlt1(99)) * double(o->GetBase1(99)) / 1000000.0;
    const double velocita = passaggio > 0 ? portata / 3600.0 / passaggio : 0;
    o->SetGrandezza(false, sigla, velocita, v4, v5, v2, short(alt1), short(base1));
    o->Portata = portata;
    o->SetPortata(portata, -2);
    o->CalcTrattamenti();
    m_pDoc->UpdateAllViews(nullptr, 3);
    o->SetMacchina(idRiga, 99, 99);
    if (m_wndWorkspace) m_wndWorkspace->RefreshCaption();
    {
        CHintObj valore(2);
        m_pDoc->UpdateAllViews(nullptr, 4, &valore);
    }
    o->CalcLunghezzaMacchina();
    o->CalcAltezzaMacchina();
    {
        // Fans are not refreshed while the views handle this hint. They are updated once
        // afterwards, by the explicit calls below, the second of them only if the unit has a
        // PosRipresa of 0 or more.
        FanRefreshScope off(false);
        m_pDoc->UpdateAllViews(nullptr, hint::OWNMSG_WINDOWS_ONTEST);
    }
    m_pDoc->UpdateVentilatore(0);
    if (o->PosRipresa >= 0) m_pDoc->UpdateVentilatore(1);
    OnCheckispez(0);
    o->GetPrice(false);
    // Length and height are worked out a second time, because the fan updates and the check since
    // the first calculation can have changed the sections.
    o->CalcLunghezzaMacchina();
    o->CalcAltezzaMacchina();
    OnUpdateProperties();
}

void CMainFrame::OnTrattamenti() {
    // The sheet gets a function instead of a pointer, so it asks for the offer when it needs one
    // and follows the frame to another offer. The title is set only if a sheet was returned.
    m_pTrattSheet = CDlgTratSheet::Open(this, [this]() -> IPuntiDiagrammaOwner* { return Offer(); });
    if (m_pTrattSheet) m_pTrattSheet->setWindowTitle(theTextTable.Text(26430));
}

} // namespace zan
