#pragma once
// CPrnGridView: the printed technical report and price summary of an offer.
// The whole report is one large grid: small layout files are loaded into a
// scratch grid, their field codes filled from the offer, and each filled
// layout is appended at the end of the report grid; the sections append
// their own grids the same way. The finished grid is previewed, printed on
// a chosen or named printer, or written as a PDF. No widgets here: the
// preview and the print dialog live in reports/views.
#include "foundation/grid/CoreGrid.h"
#include "foundation/grid/PdfNaming.h"
#include "foundation/pictures/EMF.h"
#include "offer/ReportStampa.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridPrinter.h"
#include "reports/ReportCells.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CGXFanGraphControl;
class CGXMollierControl;

namespace zan {

class COffer;
class Profile;

// The folders and profile values a report reads once when it is made.
struct ReportSettings {
    QString reportFolder;       // Path "ReportPath", the product line's subfolder included
    QString pictureFolder;      // Path "BmpPath"
    QString docFolder;          // Path "DocPath" (default: the installation folder)
    QString installationFolder; // Path "Installation": relative picture paths resolve here
    QString userName;           // Options "UserName"
    QString version;            // Settings "Version" ("N.A." when absent)
    QString dataVersFix;        // Settings "DataVersFix"
    int topMargin = 40, leftMargin = 30, bottomMargin = 40, rightMargin = 0;
    int dpiSetting = -1; // SETDPIVALUE; not positive leaves the column widths unscaled
    // The profile's values (the program's folders as start-up set them):
    // relative folders resolve against the installation folder.
    static ReportSettings FromProfile();
    static ReportSettings FromProfile(const Profile* profile);
    // The profile FromProfile() reads (start-up installs it; none: defaults).
    static void SetProfile(std::shared_ptr<const Profile> profile);
};

inline constexpr int kRighePaginaRiepilogo = 55; // the price summary is padded to this many rows

class CPrnGridView : public IReportStampa, public IUnitDrawingSource {
public:
    explicit CPrnGridView(ReportSettings settings);
    CPrnGridView();
    ~CPrnGridView() override;
    CPrnGridView(const CPrnGridView&) = delete;
    CPrnGridView& operator=(const CPrnGridView&) = delete;

    void SetOffer(COffer* offer) { m_pOffer = offer; }
    COffer* GetOffer() const { return m_pOffer; }
    // Set-up of the report grid ("empty.ogl", cell types, print settings).
    void OnInitialUpdate();

    // ---- Assembly ----------------------------------------------------------------------
    void ClearReport() override;
    void StartReport(COffer* offer, IStatusProgress* progress) override;
    void AddModuleHeader(COffer* offer, IStatusProgress* progress) override;
    void AddReportFooter() override;
    void AddPageBreak() override;
    void SetReportFooterName(const QString& name) override { m_strReportFooter = name; }
    QString GetReportFooterName() const override { return m_strReportFooter; }
    void SetLocked(bool locked) override { m_bLocked = locked; }
    bool IsLocked() const { return m_bLocked; }
    void AddPriceSummary();

    // Appends a filled grid at the end of the report; with the check on, a
    // grid that would take the page past 53 rows starts a new page first.
    void AppendGrid(const CCoreGrid& grid, bool checkPageBreak);
    // Loads a layout of the report folder into the scratch grid; false (the
    // scratch grid unchanged) when it cannot be opened.
    bool LoadLayout(const QString& name);
    // Loads, fills and appends a layout with the page-break check.
    bool AppendLayout(const QString& name);
    void FillLayoutFields(CCoreGrid& grid);
    void WrapDescriptionRow(CCoreGrid& grid, int row, int rowHeight, int width, bool remove);
    void AddEcodesignPage();
    void AddModuleList();
    // Draws the unit drawing a "/w" cell names (recorded when the cell was
    // filled), or the picture file a fan chart named, fitted into the cell.
    void DrawUnitDrawing(CDC& dc, const QRect& rect, const QString& value) override;
    // The unit drawings recorded for "/w" cells, by the name the cell holds.
    const std::map<QString, std::shared_ptr<CEMF>>& UnitDrawings() const { return m_unitDrawings; }

    // The sections' side of the report.
    int GetRowCount() const override { return m_report.GetRowCount(); }
    void AppendGriglia(const CCoreGrid& sheet) override { AppendGrid(sheet, true); }
    int& RigheCorrenti() override { return m_nRowsOnPage; }
    int GetRowHeight(int row) const override { return m_report.GetRowHeight(row); }
    void SetRowHeight(int row, int height) override { m_report.SetRowHeight(row, height); }
    int AltezzaTesto(int row) const override;
    void NuovaPagina() override { AddPageBreak(); }

    // ---- Hooks of derived reports ------------------------------------------------------
    // The PDF file name; empty here.
    virtual QString GetTitleText();
    // Called before a fan chart is drawn into a layout cell; empty here.
    virtual void Refresh(CGXFanGraphControl& chart);
    // The value of a "/d" code: the print text whose number follows it.
    virtual void GetFieldValue(int position, const QString& text, QString& value);
    // The value of a "/v" code: the offer's field text.
    virtual void FillField(int position, const QString& text, QString& value);

    // ---- Printing (ReportPrinting.cpp) -----------------------------------------------------
    // The print settings of the report grid (margins, footer cells); part of
    // the set-up.
    void InitPrintSettings();
    // The page preparation and footer hooks the grid printer calls.
    grid::PrintHooks PrintHooks();
    // Before printing: column scaling, pagination, the page of each price line.
    void OnBeginPrinting(const grid::Pagination& pagination);
    // Prints on the printer name (the PDF printer writes the offer's PDF);
    // false with the reason through the notifier. An empty name asks the
    // print dialog that the window layer installs.
    bool Print();
    // After printing: the temporary CAD files of a printed CAD sheet go.
    void OnEndPrinting();
    // Where the PDF printer writes this report (through BuildPdfTarget).
    PdfTarget GetPdfTarget();
    // The printed pages as text: the first row of each page and, for each
    // page, its rows, orientation and footer text (for the report dumps).
    QString DumpPrintedPages();
    // The PDF written by the last Print (empty when none).
    const QString& LastPdf() const { return m_strLastPdf; }

    // Print options that do not come from the offer.
    struct PrintJob {
        bool wholeOffer = false;  // a complete offer of several units
        int priceList = 0;        // 1 or 2: one of the price-list prints (name below)
        QString priceListName;    // the price list's PDF name
        int priceListMode = 0;    // the price list's print mode
        QString testOutputFolder; // the regression test's output folder
    } m_printJob;
    // Screen resolution for the column scaling; 0 asks the screen.
    int m_nScreenDpi = 0;
    QString m_strLastPdf;
    bool m_bColumnsScaled = false; // the columns were scaled for printing once

    // The print dialog of an unnamed printer: true when the report was
    // printed. The window layer installs it; without one nothing prints.
    using PrintDialogHook = std::function<bool(CPrnGridView& view)>;
    static void SetPrintDialogHook(PrintDialogHook hook);

    // ---- State ----------------------------------------------------------------------------
    CCoreGrid& Report() { return m_report; }
    const CCoreGrid& Report() const { return m_report; }
    CCoreGrid& Scratch() { return m_scratch; }
    const ReportSettings& Settings() const { return m_settings; }

    std::vector<int> m_diagramPageRows; // report row count when each diagram page started
    QString m_strPrinterName;           // empty: the user chooses in the print dialog
    QString m_strCover1 = QStringLiteral("FoglioStampa.ogl");
    QString m_strCover2 = QStringLiteral("FoglioStampa1.ogl");
    QString m_strCover3 = QStringLiteral("FoglioStampa2.ogl");
    QString m_strReportFooter = QStringLiteral("repFoot.ogl");
    QString m_strModuleHeader = QStringLiteral("SezioneModulo.ogl");
    int m_nRowsOnPage = 0;          // rows appended since the last page break
    std::vector<int> m_dwgPageRows; // report row count when each CAD page started
    QStringList m_tempPictures;     // temporary picture files, removed with the view
    QStringList m_tempCadFiles;     // the CAD drawer's temporary drawings, removed with the view
    bool m_bDwgPage = false;        // the page being prepared is the CAD page
    int m_nUnitLetterIndex = 1;     // the unit letters of the page footer

protected:
    ReportSettings m_settings;
    COffer* m_pOffer = nullptr;
    CCoreGrid m_scratch;
    CCoreGrid m_report;
    bool m_bLocked = false;

private:
    // The picture file name of a "/b" cell (its text, and what follows the code).
    QString PictureName(const QString& text, const QString& rest) const;
    // Records the current unit's drawing in memory; the name a "/w" cell holds.
    QString RecordUnitDrawing();
    // The chart controls of the scratch grid (registered again in each
    // layout it loads).
    void RegisterScratchControls();
    std::shared_ptr<CGXFanGraphControl> m_scratchFan;
    std::shared_ptr<CGXMollierControl> m_scratchMollier;
    std::map<QString, std::shared_ptr<CEMF>> m_unitDrawings;
};

} // namespace zan
