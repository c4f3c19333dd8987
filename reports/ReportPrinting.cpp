// The printing side of the report view: print settings, page preparation,
// the page footer and the output on a printer or as a PDF.
#include "foundation/config/BrandConfiguration.h"
#include "foundation/grid/GridPrint.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/gdi/Printing.h"
#include "platform/gdi/ShippedFiles.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "reports/PrnGridView.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <random>

namespace zan {

namespace {

// Held in a function so that it exists at first use, whatever the start order of other static
// objects. Empty until SetProfile is called.
std::shared_ptr<const Profile>& installedProfile() {
    static std::shared_ptr<const Profile> p;
    return p;
}

// An empty hook until one is set; Print tests it before the call.
CPrnGridView::PrintDialogHook& printDialogHook() {
    static CPrnGridView::PrintDialogHook h;
    return h;
}

const QString kPath = QStringLiteral("Path"), kOptions = QStringLiteral("Options"),
              kSettings = QStringLiteral("Settings");

// A folder that resolves to nothing stays empty and gets no trailing slash.
QString folderOf(const QString& stored, const QString& base) {
    const QString f = resolveFolder(stored, base);
    return f.isEmpty() ? f : WithTrailingSlash(NormalizeSeparators(f));
}

// True when `row` + 1 (the first row of a drawing page) lies on the page
// that starts at `firstRow`: the drawing pages begin with a forced break
// there, so the page holding that row starts at it.
bool isPageOf(const std::vector<int>& pageRows, int firstRow) {
    // A stored 41 matches the page whose first row is 42; an empty list matches no page.
    return std::any_of(pageRows.begin(), pageRows.end(), [firstRow](int r) { return r + 1 == firstRow; });
}

} // namespace

// Shares ownership, so the profile lives at least until another one is installed. Settings already
// read are copies and do not follow the change.
void ReportSettings::SetProfile(std::shared_ptr<const Profile> profile) {
    installedProfile() = std::move(profile);
}

ReportSettings ReportSettings::FromProfile() {
    return FromProfile(installedProfile().get());
}

// A null profile is allowed: both helpers then return their defaults. The installation folder is
// settled first because the other folders are resolved against it.
ReportSettings ReportSettings::FromProfile(const Profile* p) {
    ReportSettings s;
    auto text = [p](const QString& section, const QString& entry, const QString& def = {}) {
        return p ? p->GetProfileString(section, entry, def) : def;
    };
    auto number = [p](const QString& entry, int def) {
        return p ? p->GetProfileInt(QStringLiteral("Options"), entry, def) : def;
    };
    s.installationFolder = text(kPath, QStringLiteral("Installation"));
    // Covers a missing entry and an empty one; the folder of the running program takes its place.
    if (s.installationFolder.isEmpty()) s.installationFolder = QCoreApplication::applicationDirPath();
    s.installationFolder = WithTrailingSlash(NormalizeSeparators(s.installationFolder));
    const QString base = s.installationFolder;
    // The folders start-up resolved (the product line's report subfolder
    // included); the profile's when start-up has not set them.
    s.reportFolder =
        theCartellaReport().isEmpty()
            ? folderOf(text(kPath, QStringLiteral("ReportPath"), QStringLiteral(".\\rpt\\")), base)
            : folderOf(theCartellaReport(), base);
    // The value "bmp/" counts as not set, just like an empty one, and the profile's entry is read
    // instead.
    s.pictureFolder = theCartellaBmp().isEmpty() || theCartellaBmp() == QLatin1String("bmp/")
                          ? folderOf(text(kPath, QStringLiteral("BmpPath"), QStringLiteral(".\\bmp\\")), base)
                          : folderOf(theCartellaBmp(), base);
    const QString doc = text(kPath, QStringLiteral("DocPath"));
    // Without an entry the documents folder is the installation folder.
    s.docFolder = doc.isEmpty() ? base : folderOf(doc, base);
    s.userName = text(kOptions, QStringLiteral("UserName"));
    s.version = text(kSettings, QStringLiteral("Version"), QStringLiteral("N.A."));
    // The default above serves a missing entry; this line serves one that is there but empty.
    if (s.version.isEmpty()) s.version = QStringLiteral("N.A.");
    s.dataVersFix = text(kSettings, QStringLiteral("DataVersFix"));
    s.topMargin = number(QStringLiteral("TopMargin"), 40);
    s.leftMargin = number(QStringLiteral("LeftMargin"), 30);
    s.bottomMargin = number(QStringLiteral("BottomMargin"), 40);
    s.rightMargin = number(QStringLiteral("RightMargin"), 0);
    // Any fraction is cut off. A result of 0 or less turns off the column scaling in
    // OnBeginPrinting.
    s.dpiSetting = int(GetConfigNumber(QStringLiteral("SETDPIVALUE")));
    return s;
}

void CPrnGridView::SetPrintDialogHook(PrintDialogHook hook) {
    printDialogHook() = std::move(hook);
}

// Applies the margins and the footer cells that are the same on all pages. Cell {1, 3} is not
// filled here, since the headerFooter hook writes it page by page.
void CPrnGridView::InitPrintSettings() {
    grid::GridParam* g = m_report.GetParam();
    if (!g) return;
    grid::PrintProperties& p = g->print();
    // No row or column headers and no grid lines: the layouts draw their own borders.
    p.printColHeaders = false;
    p.printRowHeaders = false;
    p.printHorzLines = false;
    p.printVertLines = false;
    p.marginTop = m_settings.topMargin;
    p.marginLeft = m_settings.leftMargin;
    p.marginBottom = m_settings.bottomMargin;
    p.marginRight = m_settings.rightMargin;

    p.footer.clear();
    grid::PageCell bold;
    bold.style.fontWeight = 700;
    p.footer[{1, 2}] = bold;
    p.footer[{2, 2}].value = GetConfigString(QStringLiteral("TELFAX"));
    QString web = GetConfigString(QStringLiteral("WEB"));
    const QString mail = GetConfigString(QStringLiteral("EMAIL"));
    // The dash appears when both texts are there, so a lone mail address does not start with it.
    if (!mail.isEmpty()) web += (web.isEmpty() ? QString() : QStringLiteral(" - ")) + mail;
    p.footer[{3, 2}].value = web;
    p.footer[{3, 1}].value = m_settings.version;
    // $p and $n stand for the page number and the page count; DumpPrintedPages puts in the numbers
    // itself.
    p.footer[{2, 3}].value = QStringLiteral("Page $p/$n");
    if (!m_settings.dataVersFix.isEmpty()) {
        // Takes the place of the version written above.
        p.footer[{3, 1}].value = m_settings.dataVersFix;
        // A time of the working day, drawn from a generator seeded with the
        // clock, so that a fixed clock gives the same footer.
        const QDateTime at = now();
        // Seeded with the low 32 bits of the milliseconds.
        std::mt19937 gen(std::uint32_t(at.toMSecsSinceEpoch() & 0xffffffff));
        // The draws happen in this order, so swapping them changes the footer for a fixed clock.
        // The hour runs from 9 to 17, minute and second from 0 to 58.
        const int hour = 9 + int(gen() % 9), minute = int(gen() % 59), second = int(gen() % 59);
        p.footer[{1, 1}].value = QStringLiteral("%1 %2:%3:%4")
                                     .arg(at.date().toString(QStringLiteral("MM/dd/yy")))
                                     .arg(hour, 2, 10, QLatin1Char('0'))
                                     .arg(minute, 2, 10, QLatin1Char('0'))
                                     .arg(second, 2, 10, QLatin1Char('0'));
    }
}

// The hooks capture this view and must not outlive it. preparePage has to run before headerFooter
// for the same page, because it sets m_bDwgPage, which headerFooter reads.
grid::PrintHooks CPrnGridView::PrintHooks() {
    grid::PrintHooks h;
    h.preparePage = [this](grid::GridParam& g, int, int firstRow, QPageLayout::Orientation& orientation) {
        // Cleared for each page, or the page after a CAD drawing would lose its footer as well.
        m_bDwgPage = false;
        if (!m_pOffer) return;
        // Orientation and default column width change together. Pages that are not drawings pass
        // false here, which brings back portrait and 15 after a landscape page.
        auto apply = [&](bool landscape) {
            orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
            g.SetDefaultColWidth(landscape ? 23 : 15);
        };
        if (m_pOffer->StampaTavolaCad) {
            m_bDwgPage = isPageOf(m_dwgPageRows, firstRow);
            apply(m_bDwgPage);
        }
        // A CAD page is left out: it is not in the diagram list, so this call would turn it back
        // to portrait.
        if (m_pOffer->StampaDiagramma && !m_bDwgPage) apply(isPageOf(m_diagramPageRows, firstRow));
    };
    h.headerFooter = [this](grid::GridParam& g, CDC& dc, int page, int pageCount, const QRect& pageRect,
                            const QRect& footerArea) {
        // Set before the early return below, so that drawing pages update the page number too.
        if (m_pOffer) m_pOffer->PaginaCorrente = page;
        // The CAD cells draw for the page being printed.
        if (auto* cad = dynamic_cast<CGXCadControl*>(g.control(kCellCad))) cad->SetCurrentPage(page);
        // False means no standard footer; DumpPrintedPages reports such a page as "no footer".
        if (m_bDwgPage) return false;
        // The letters of the first unit whose last row lies on this page or
        // a later one; page 1 takes them too, though it prints no text.
        if (m_pOffer)
            for (const cip1& line : m_pOffer->RighePrezzo)
                if (line.Pagina >= page) {
                    // With Pagina 3 and 6 in the list, page 3 takes the first unit and page 4 the
                    // second. Past the last entry the index keeps its former value.
                    m_nUnitLetterIndex = line.POSMACCHINA;
                    break;
                }
        QString text;
        if (page >= 2) {
            const grid::PrintProperties& pp = g.print();
            dc.SelectPen(QColor(Qt::black), 1);
            const int y = footerArea.top() - 2;
            dc.MoveTo(QPoint(pageRect.left() + pp.marginLeft, y));
            dc.LineTo(QPoint(pageRect.right() - pp.marginRight, y));
            if (m_pOffer) {
                // Year 2024 and number 7 give "Off. N° 24-0007"; the unit letters follow after a
                // slash.
                const QString offer = QStringLiteral("Off. N° %1-%2")
                                          .arg(m_pOffer->ANNO - 2000, 2, 10, QLatin1Char('0'))
                                          .arg(int(m_pOffer->PROGR), 4, 10, QLatin1Char('0'));
                // The last page then holds the summary of the offer, not one unit, and gets no
                // letters.
                if (page == pageCount && m_pOffer->StampaRiepilogo)
                    text = offer;
                else
                    text = offer + QLatin1Char('/') + UnitLetters(m_nUnitLetterIndex);
            }
        }
        // Written even when empty: the cell belongs to the grid and would otherwise still hold the
        // text of the page before.
        g.print().footer[{1, 3}].value = text;
        return true;
    };
    return h;
}

// Runs after pagination and before the pages are printed, since it needs the first row of each
// page.
void CPrnGridView::OnBeginPrinting(const grid::Pagination& pagination) {
    grid::GridParam* g = m_report.GetParam();
    // The new widths replace the old ones in the grid, so a second run on the same view would
    // scale them again.
    if (g && !m_bColumnsScaled) {
        m_bColumnsScaled = true;
        int dpi = m_nScreenDpi;
        // A positive m_nScreenDpi takes precedence. The screen can be asked in a GUI application
        // alone; in any other the value stays 0 and nothing is scaled.
        if (dpi <= 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            if (const QScreen* screen = QGuiApplication::primaryScreen())
                dpi = int(screen->logicalDotsPerInch());
        // The layouts were made at SETDPIVALUE: scale to this screen (a
        // missing or unusable setting leaves the widths as they are).
        if (dpi > 0 && dpi != 96 && m_settings.dpiSetting > 0 && g->colCount() >= 2) {
            // All columns get the scaled width of column 2, read once before the loop. Width 20 at
            // 120 dpi with a setting of 96 gives 20 * 120 / 96 = 25; multiplying first keeps the
            // integer division from losing the ratio.
            const int width = g->colWidth(2) * dpi / m_settings.dpiSetting;
            for (int c = 1; c <= g->colCount(); ++c)
                g->SetColWidth(c, width);
        }
    }
    // Relative picture names resolve against the picture folder, which the
    // settings resolved against the installation folder: the current folder
    // of the process stays as it is.
    if (m_pOffer) m_pOffer->AssegnaPagineRighePrezzo(pagination.pageFirstRows);
}

// Works without an offer: year and number are then 0 and no unit letters are added.
PdfTarget CPrnGridView::GetPdfTarget() {
    const int line = GetLineaProdotto();
    const COffer* o = m_pOffer;
    const bool test = o && o->DatabaseTest;
    const bool summaryOnly = o && o->StampaSoloRiepilogo;
    QString name = GetTitleText();
    QString subfolder = line == 2 ? QStringLiteral("PDF/Jov") : QStringLiteral("PDF");
    const QString ending = line == 1   ? QStringLiteral("-Vellit.PDF")
                           : line == 2 ? QStringLiteral("-Jov.PDF")
                                       : QStringLiteral(".PDF");
    PdfNameInput in;
    in.docPath = m_settings.docFolder;
    in.installationPath = m_settings.installationFolder;
    in.productLine = line;
    in.explicitName1 = m_printJob.priceList == 1;
    in.explicitName2 = m_printJob.priceList == 2;
    in.printType = m_printJob.priceListMode;
    // A title ends the method here, so the subfolder, the product line's ending, CleanNomeFile and
    // the test folder below play no part.
    if (!name.isEmpty()) {
        // A derived report's title is its whole name below the documents folder.
        while (name.startsWith(u'\\') || name.startsWith(u'/'))
            name.remove(0, 1);
        in.explicitName1 = true;
        in.explicitName = name;
        return BuildPdfTarget(in);
    }
    const QString user = m_settings.userName;
    const QString year = QString::number(o ? o->ANNO : 0), number = QString::number(o ? o->PROGR : 0);
    if (m_printJob.priceList) {
        subfolder += QStringLiteral("/DettaglioPrezzo");
        name = m_printJob.priceListName;
    } else if (test && !m_printJob.wholeOffer) {
        name = QStringLiteral("%1OFFER%2-%3-%4%5")
                   .arg(user, QString::number(o->IDOffer), QString::number(o->IDOfferRighe),
                        QString::number(o->GetPortata(99)), summaryOnly ? QStringLiteral("-PRZ") : QString());
    } else if (test) {
        name = QStringLiteral("%1OFFERCMP%2").arg(user, QString::number(o->IDOffer));
    } else {
        const bool summary = o && o->StampaRiepilogo;
        // User "AB", year 2024 and number 7 give "AB2024-7" for a whole offer, without the padding
        // used in the footer. A single unit adds its letters, unless the summary is printed.
        name = m_printJob.wholeOffer
                   ? QStringLiteral("%1%2-%3").arg(user, year, number)
                   : QStringLiteral("%1%2-%3%4")
                         .arg(user, year, number, summary || !o ? QString() : UnitLetters(o->POSMACCHINA));
        if (o && o->StampaPrezzi) name += QStringLiteral("-PRZ");
        if (summaryOnly) name += QStringLiteral("-R");
    }
    // Replaces the documents folder for every test print without a title, price lists included.
    if (test) in.docPath = m_printJob.testOutputFolder;
    // From here on just one of the two flags is set: the second for price list 2, the first for
    // the rest.
    in.explicitName1 = !in.explicitName2;
    // Cleaning covers the file name and its ending; the subfolder is joined afterwards and keeps
    // its slashes.
    in.explicitName = subfolder + QLatin1Char('/') + CleanNomeFile(name + ending);
    return BuildPdfTarget(in);
}

// The last PDF path is emptied first, so LastPdf does not return the file of an earlier print
// after a failure.
bool CPrnGridView::Print() {
    m_strLastPdf.clear();
    grid::GridParam* g = m_report.GetParam();
    if (!g) {
        MessageBox(theTextTable.TextOr(37521, QStringLiteral("The report is empty")), {}, MsgButtons::Ok,
                   MsgIcon::Error);
        return false;
    }
    if (m_strPrinterName.isEmpty()) {
        // Without a dialog hook the result is false. The closing work runs in either case.
        const bool ok = printDialogHook() && printDialogHook()(*this);
        OnEndPrinting();
        return ok;
    }
    if (!PrinterExists(m_strPrinterName)) {
        MessageBox(QStringLiteral("Unable to print on %1").arg(m_strPrinterName));
        return false;
    }
    PdfNameInput pdfName;
    if (m_strPrinterName == thePdfPrinterName) {
        const PdfTarget target = GetPdfTarget();
        if (!target.ok) {
            MessageBox(target.error, {}, MsgButtons::Ok, MsgIcon::Error);
            return false;
        }
        // The target is named: hand it on as it stands.
        pdfName.docPath = target.outputFolder;
        pdfName.explicitName1 = true;
        // Cuts the folder off by its length: "D:/doc/PDF/a.PDF" below "D:/doc/" leaves
        // "PDF/a.PDF". This relies on filePath beginning with outputFolder.
        pdfName.explicitName = target.filePath.mid(target.outputFolder.size());
    }
    const grid::PrintHooks hooks = PrintHooks();
    {
        // A pass for the page starts alone. It uses the same hooks as the real print, and its
        // printer is gone before PrintGridOn works on the grid.
        grid::GridPrinter pages(*g, {}, hooks);
        OnBeginPrinting(pages.Paginate());
    }
    const GridPrintResult r = PrintGridOn(*g, m_strPrinterName, pdfName, hooks);
    OnEndPrinting();
    m_strLastPdf = r.pdfPath;
    return r.ok;
}

// Runs the same pagination and hooks as a print, so it changes the view likewise: columns may be
// scaled and the footer cell is rewritten.
QString CPrnGridView::DumpPrintedPages() {
    grid::GridParam* g = m_report.GetParam();
    if (!g) return QStringLiteral("no pages\n");
    const grid::PrintHooks hooks = PrintHooks();
    grid::GridPrinter printer(*g, {}, hooks);
    const grid::Pagination p = printer.Paginate();
    OnBeginPrinting(p);
    QString out = QStringLiteral("page first rows:");
    for (int r : p.pageFirstRows)
        out += QLatin1Char(' ') + QString::number(r);
    out += QLatin1Char('\n');
    const int count = int(p.pages.size());
    // The headerFooter hook needs something to draw its line on; this image is never looked at.
    QImage scratch(4, 4, QImage::Format_RGB32);
    for (const grid::Page& page : p.pages) {
        // The hooks as they run when the page prints.
        QPageLayout::Orientation o = page.orientation;
        // Called for its effect on m_bDwgPage and the column width. The orientation goes into a
        // copy, and the text below reports the one from pagination.
        if (hooks.preparePage) hooks.preparePage(*g, page.number, page.firstRow, o);
        QPainter painter(&scratch);
        CDC dc(&painter, DcKind::Image, grid::kLayoutDpi);
        const QSize size = grid::PageFormat{}.pageSize(page.orientation);
        const bool standard =
            hooks.headerFooter(*g, dc, page.number, count, QRect(QPoint(0, 0), size), QRect());
        out += QStringLiteral("page %1: rows %2-%3, columns %4-%5, %6")
                   .arg(page.number)
                   .arg(page.firstRow)
                   .arg(page.lastRow)
                   .arg(page.firstCol)
                   .arg(page.lastCol)
                   .arg(page.orientation == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                   : QStringLiteral("portrait"));
        if (!standard) {
            out += QStringLiteral(", no footer\n");
            continue;
        }
        out += QStringLiteral(", footer:");
        for (const auto& [pos, cell] : g->print().footer) {
            QString text = cell.value;
            // Replaced in a copy, as the grid's footer must keep its markers for the next page.
            text.replace(QLatin1String("$p"), QString::number(page.number));
            text.replace(QLatin1String("$n"), QString::number(count));
            if (!text.isEmpty())
                out += QStringLiteral(" (%1,%2) \"%3\"").arg(pos.first).arg(pos.second).arg(text);
        }
        out += QLatin1Char('\n');
    }
    return out;
}

void CPrnGridView::OnEndPrinting() {
    // Page 0 tells the CAD cells that no printing is going on.
    if (grid::GridParam* g = m_report.GetParam())
        if (auto* cad = dynamic_cast<CGXCadControl*>(g->control(kCellCad))) cad->SetCurrentPage(0);
    if (m_pOffer && m_pOffer->StampaTavolaCad) {
        // The drawer closes its temporary drawings before the files are removed, because Windows
        // does not normally delete a file that is still open.
        if (ICadPictureDrawer* drawer = GetCadPictureDrawer()) drawer->EndPrintDrawings();
        for (const QString& f : m_tempCadFiles)
            QFile::remove(f);
        // Emptied so that the next print does not go through the same names again.
        m_tempCadFiles.clear();
    }
}

} // namespace zan
