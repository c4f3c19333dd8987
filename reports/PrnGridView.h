#pragma once
// CPrnGridView: the printed technical report and price summary of an offer.
// The whole report is one large grid: small layout files are loaded into a
// scratch grid, their field codes filled from the offer, and each filled
// layout is appended at the end of the report grid; the sections append
// their own grids the same way. The finished grid is previewed, printed on
// a chosen or named printer, or written as a PDF. No widgets here: the
// preview and the print dialog live in reports/views.
#include "foundation/grid/CoreGrid.h"
#include "offer/ReportStampa.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridPrinter.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CGXFanGraphControl;

namespace zan {

class COffer;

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
    // The profile's values (the program's folders as start-up set them).
    static ReportSettings FromProfile();
};

class CPrnGridView : public IReportStampa {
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
    // false with the reason through the notifier.
    bool Print();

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
    QStringList m_tempCadFiles;     // temporary CAD files, removed with the view
    bool m_bDwgPage = false;        // the page being prepared is the CAD page
    int m_nUnitLetterIndex = 1;     // the unit letters of the page footer

protected:
    ReportSettings m_settings;
    COffer* m_pOffer = nullptr;
    CCoreGrid m_scratch;
    CCoreGrid m_report;
    bool m_bLocked = false;
};

} // namespace zan
