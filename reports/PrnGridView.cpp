// The assembly of the report: layouts loaded into the scratch grid, their
// field codes filled from the offer, and each filled layout appended at the
// end of the report grid.
#include "reports/PrnGridView.h"

#include "airprops/charts/FanGraphControl.h"
#include "airprops/charts/MollierControl.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Notifier.h"
#include "platform/ui/WaitProgress.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <QFile>
#include <QGuiApplication>
#include <QPicture>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zan {

namespace {

// Builds the printed report in two grids: a layout is read into m_scratch, FillLayoutFields
// replaces the slash codes in its cells with values, pictures or charts, and AppendGrid copies the
// finished rows below those already in m_report. StartReport and AddModuleHeader store the offer
// that the later steps read, so one of them comes before the footer, the module list and the price
// summary. m_nRowsOnPage carries the rows used on the current page from one append to the next and
// decides where automatic breaks fall. The scratch grid is reused for each layout, so whatever a
// chart or drawing cell needs must be in its value or in m_unitDrawings before the next load.
const QString kFooterError = QStringLiteral("Unable to open report footer");

// Removes the first occurrence of a code; its position in the text, or -1.
int takeCode(QString& work, QLatin1String code) {
    // The search is case-sensitive and takes out one occurrence, so "/n" does not match "/N" and a
    // second "/n" in the cell would stay in the text.
    const int at = work.indexOf(code);
    if (at >= 0) work.remove(at, code.size());
    return at;
}

// Leading blanks are kept, unlike with trimmed(); a text of blanks alone becomes empty, which is
// how the stacking code recognises an unfilled cell.
QString rightTrimmed(const QString& s) {
    int n = int(s.size());
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// The number that follows a code at `at` (leading blanks allowed), as the
// C library reads it; 0 when there is none.
int numberAfter(const QString& text, int at) {
    // atoi stops at the first character that is not part of the number, so "89995\n" gives 89995
    // and text after the number does no harm.
    return std::atoi(text.mid(at).toLatin1().constData());
}

// The picture name of an energy class: "A+", "A" ... "E", with the suffix letter.
QString classeEnergetica(int classe, int suffisso) {
    // Index 0 is "A+" and 4 is "D"; any other value ends up as "E", a negative one included, so
    // PictureName filters out unrated classes before calling. Class 1 with suffix 2 gives "AN",
    // with suffix 3 "AH".
    static const char* const kLettere[] = {"A+", "A", "B", "C", "D"};
    QString name = classe >= 0 && classe <= 4 ? QLatin1String(kLettere[classe]) : QStringLiteral("E");
    if (suffisso == 2) name += QLatin1Char('N');
    if (suffisso == 3) name += QLatin1Char('H');
    return name;
}

grid::CellStyle arial9(bool bold) {
    grid::CellStyle s;
    s.fontFace = QStringLiteral("Arial");
    s.fontSize = 9;
    s.fontWeight = bold ? 700 : 400;
    return s;
}

// An empty folder stays empty, because a lone "/" would turn a relative file name into one at the
// root. "C:\docs" becomes "C:/docs/".
QString folderWithSlash(QString folder) {
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

} // namespace

// Both grids get an empty parameter object first, since RegisterScratchControls uses the scratch
// grid's parameter at once.
CPrnGridView::CPrnGridView(ReportSettings settings) : m_settings(std::move(settings)) {
    m_report.SetParam(std::make_unique<grid::GridParam>(0, 0));
    m_scratch.SetParam(std::make_unique<grid::GridParam>(0, 0));
    RegisterScratchControls();
}
CPrnGridView::CPrnGridView() : CPrnGridView(ReportSettings::FromProfile()) {}

// Cells hold just the paths of these files, so the files have to stay on disk as long as the view
// may still draw or print them.
CPrnGridView::~CPrnGridView() {
    for (const QString& f : m_tempPictures)
        QFile::remove(f);
    for (const QString& f : m_tempCadFiles)
        QFile::remove(f);
}

// Starts the report grid from empty.ogl, or from an empty 0 by 0 grid when that cannot be loaded.
// The controls are registered after SetParam because they belong to the parameter object, and the
// chart controls keep a pointer to it: replacing the parameter later would require registering
// them again.
void CPrnGridView::OnInitialUpdate() {
    grid::LayoutLoad load =
        grid::LoadLayoutFile(grid::ResolveLayoutPath(m_settings.reportFolder, QStringLiteral("empty.ogl")));
    if (load)
        m_report.SetParam(std::move(load.param));
    else
        m_report.SetParam(std::make_unique<grid::GridParam>(0, 0));
    grid::GridParam& g = *m_report.GetParam();
    g.RegisterControl(kCellPicture, std::make_shared<CGXBitmapControl>(m_settings.pictureFolder));
    g.RegisterControl(kCellUnitDrawing, std::make_shared<CGXDrawingControl>(this));
    g.RegisterControl(kCellFanChart, std::make_shared<CGXFanGraphControl>(&g));
    g.RegisterControl(kCellMollier, std::make_shared<CGXMollierControl>(&g));
    g.RegisterControl(kCellCad, std::make_shared<CGXCadControl>());
    g.RegisterControl(kCellRichText, std::make_shared<CGXRichTextControl>());
    // qGuiApp is null when no GUI application exists, and primaryScreen() may be null without a
    // screen; in both cases the column width stays as loaded.
    if (const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr)
        if (std::lround(screen->logicalDotsPerInch()) != 96) g.SetDefaultColWidth(17);
    InitPrintSettings();
}

// One row is left in place instead of zero. The cells and covered blocks are cleared while the
// grid still has its full size, and the row count is cut afterwards.
void CPrnGridView::ClearReport() {
    grid::GridParam* g = m_report.GetParam();
    if (!g) return;
    if (g->rowCount() > 1) {
        g->ClearCells(0, 0, g->rowCount(), g->colCount());
        g->ClearCovered();
        g->SetRowCount(1);
    }
    // The breaks and the drawing pages belonged to the rows just removed.
    g->print().rowBreaks.clear();
    m_diagramPageRows.clear();
    m_dwgPageRows.clear();
}

// Creates a chart control only when there is none yet, then registers the current ones. To get a
// control with fresh state, callers assign a new object to m_scratchFan or m_scratchMollier and
// call this again; without the second step the grid would go on using the old one.
void CPrnGridView::RegisterScratchControls() {
    grid::GridParam* g = m_scratch.GetParam();
    if (!m_scratchFan) m_scratchFan = std::make_shared<CGXFanGraphControl>(m_scratch.GetParam());
    if (!m_scratchMollier) m_scratchMollier = std::make_shared<CGXMollierControl>(g);
    g->RegisterControl(kCellFanChart, m_scratchFan);
    g->RegisterControl(kCellMollier, m_scratchMollier);
}

// Returns false for an empty name, a path that cannot be resolved or a file that cannot be read;
// just the last case is logged. On failure the scratch grid still holds the previous layout, so a
// caller must not fill or append it without checking the result.
bool CPrnGridView::LoadLayout(const QString& name) {
    if (name.isEmpty()) return false;
    const QString path = grid::ResolveLayoutPath(m_settings.reportFolder, name);
    if (path.isEmpty()) return false;
    grid::LayoutLoad load = grid::LoadLayoutFile(path);
    if (!load) {
        qWarning("Report layout %s cannot be read: %s", qPrintable(name), qPrintable(load.error));
        return false;
    }
    // The scratch grid keeps its parameter object, so that the chart
    // controls that write into it stay valid.
    *m_scratch.GetParam() = std::move(*load.param);
    // The assignment above replaced the parameter's content, so the grid is initialised and the
    // chart controls registered again before any cell is filled.
    m_scratch.SetUndoRecording(false);
    m_scratch.OnGridInitialUpdate();
    RegisterScratchControls();
    return true;
}

bool CPrnGridView::AppendLayout(const QString& name) {
    if (!LoadLayout(name)) return false;
    FillLayoutFields(m_scratch);
    AppendGrid(m_scratch, true);
    return true;
}

// Appends up to three cover layouts and ends with a page break, so the body begins on a new page.
// A cover with an empty name or an unreadable file is skipped. The offer is stored first because
// filling the covers already reads it.
void CPrnGridView::StartReport(COffer* offer, IStatusProgress* progress) {
    m_nRowsOnPage = 0;
    m_pOffer = offer;
    if (progress) {
        progress->SetText(QStringLiteral("Pag. 1"));
        progress->SetStep(15);
        progress->StepIt();
    }
    // Covers are appended without the page check, since each is placed as designed; the rows they
    // add to the page count are cleared by the AddPageBreak at the end.
    if (!m_strCover1.isEmpty() && LoadLayout(m_strCover1)) {
        m_scratchFan = std::make_shared<CGXFanGraphControl>(m_scratch.GetParam());
        RegisterScratchControls();
        FillLayoutFields(m_scratch);
        AppendGrid(m_scratch, false);
    }
    if (!m_strCover2.isEmpty() && LoadLayout(m_strCover2)) {
        FillLayoutFields(m_scratch);
        AppendGrid(m_scratch, false);
    }
    if (!m_strCover3.isEmpty() && LoadLayout(m_strCover3)) {
        FillLayoutFields(m_scratch);
        AppendGrid(m_scratch, false);
    }
    if (progress) {
        progress->SetText(QStringLiteral("Pag. 1"));
        progress->SetStep(20);
        progress->StepIt();
    }
    AddPageBreak();
}

void CPrnGridView::AddModuleHeader(COffer* offer, IStatusProgress* progress) {
    m_pOffer = offer;
    if (progress) {
        progress->SetText(QStringLiteral("Pag. 1"));
        progress->SetStep(15);
        progress->StepIt();
    }
    if (!m_strModuleHeader.isEmpty()) AppendLayout(m_strModuleHeader);
    if (progress) {
        progress->SetText(QStringLiteral("Section"));
        progress->SetStep(20);
        progress->StepIt();
    }
}

// The break is set on the row after the last one, which does not exist yet: with 40 rows in the
// report it stands before row 41, the first row of the next append.
void CPrnGridView::AddPageBreak() {
    if (grid::GridParam* g = m_report.GetParam()) g->print().rowBreaks.insert(g->rowCount() + 1);
    m_nRowsOnPage = 0;
}

// Copies the source rows to the end of the report and counts them on the page. With checkPageBreak
// set, a layout that would pass kRighePagina is moved whole to a new page; a layout taller than a
// page is not split here. An empty source returns before anything is counted.
void CPrnGridView::AppendGrid(const CCoreGrid& source, bool checkPageBreak) {
    const grid::GridParam* from = source.GetParam();
    grid::GridParam* to = m_report.GetParam();
    if (!from || !to || from->rowCount() == 0 || from->colCount() == 0) return;
    const int rows = from->rowCount();
    if (m_nRowsOnPage + rows > kRighePagina && checkPageBreak) AddPageBreak();
    m_nRowsOnPage += rows;
    AccodaRighe(*to, source, [&](int r, int c, int reportRow, grid::Cell& cell) {
        // The composed style also takes in what the cell inherits, so a chart control set for a
        // row or column is found too. It is then written into the cell's own style, which travels
        // with the cell into the report.
        const int ctl = from->composedStyle(r, c).control.value_or(0);
        if (ctl == kCellFanChart || ctl == kCellMollier) {
            // Styles are shared constant objects, so a copy is changed and put in place; altering
            // the shared one would affect the other cells that use it.
            grid::CellStyle own = cell.style ? *cell.style : grid::CellStyle{};
            own.control = ctl;
            cell.style = std::make_shared<const grid::CellStyle>(own);
            if (ctl == kCellFanChart) {
                if (auto* chart = dynamic_cast<CGXFanGraphControl*>(from->control(ctl))) {
                    chart->SetCurrentCell(r, c);
                    // The chart's state is turned into the cell's text now, because the scratch
                    // control is reused or replaced by the next layout.
                    cell.value = chart->FormatCellValue();
                }
            } else if (auto* chart = dynamic_cast<CGXMollierControl*>(from->control(ctl))) {
                if (auto* mine = dynamic_cast<CGXMollierControl*>(to->control(ctl)))
                    mine->SetCurrentCell(reportRow, c);
                chart->SetCurrentCell(r, c);
                cell.value = chart->FormatCellValue();
            }
        }
        // A value with "{\" in it is taken as rich text and gets the control that can draw it; a
        // plain control would show the markup.
        if (cell.value.contains(QLatin1String("{\\"))) {
            grid::CellStyle own = cell.style ? *cell.style : grid::CellStyle{};
            own.control = kCellRichText;
            own.interior = QColor(Qt::white);
            cell.style = std::make_shared<const grid::CellStyle>(own);
        }
    });
}

// Records the unit's drawing in memory and returns the key under which m_unitDrawings holds it; no
// file is written despite the ".bmp" ending. For offer row 7 the first key is "disegno7.bmp", the
// next "disegno7-2.bmp", so an earlier cell keeps its own picture. Without an offer the key is
// empty.
QString CPrnGridView::RecordUnitDrawing() {
    if (!m_pOffer) return {};
    COffer& o = *m_pOffer;
    QString name = QStringLiteral("disegno%1.bmp").arg(o.IDOfferRighe);
    for (int n = 2; m_unitDrawings.count(name); ++n)
        name = QStringLiteral("disegno%1-%2.bmp").arg(o.IDOfferRighe).arg(n);
    auto picture = std::make_shared<CEMF>();
    m_unitDrawings[name] = picture; // an empty drawing for a unit without sections
    if (o.GetNumSezioni() == 0) return name;
    // The drawing moves the sections' boxes, which the unit view's hit test
    // reads: they are put back afterwards.
    std::vector<QRect> boxes;
    for (int i = 0; i < o.GetNumSezioni(); ++i)
        boxes.push_back(o.GetSezione(i)->RettSimbolo);
    // This pass has no device context and serves to lay the unit out: ultimaEstensione is read
    // right after it to size the picture, so it must come before the recording pass.
    o.DrawMacchina(nullptr, 0, 0, 0, 100, false, true, false);
    const int width = std::max(1, o.Disegno.ultimaEstensione + 30 + o.LarghezzaExtra);
    const int above = std::abs(o.GetAltezzaSopra());
    // The reserve below the unit depends on its arrangement, with 110 as the least height. A
    // horizontal unit without a return and 60 above gives 60 + 35 = 95, raised to 110, and top
    // becomes 110 - 101 = 9.
    int height = o.Verticale ? above + 16 : above + (o.HasRipresa() ? 103 : 35);
    height = std::max(height, 110);
    const int x0 = 30 + o.LarghezzaExtra;
    const int top = o.Verticale ? 20 : height - 101;
    QPicture recorded;
    {
        // The inner block ends the life of the device context before the recorded picture is
        // handed to SetRecorded.
        CPictureDC dc(&recorded, 96);
        // Without the status marks: they tell the user on screen which
        // sections are calculated; the customer's document does not show them.
        o.DrawMacchina(&dc, x0, top, x0 + width, top + 100, false, true, false);
    }
    // The symbols as drawn (door pictures, labels, marks) may stand outside
    // the measured layout: the picture's frame takes them in.
    QRect frame(0, 0, x0 + width, height);
    // Must run before the boxes are restored, as it needs them where the recording put them. A box
    // starting at 10 with a label 12 high extends the frame up to 10 - 19 - 12 = -21. Boxes at
    // most 1 wide are left out.
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        const CBaseSect* sect = o.GetSezione(i);
        const QRect box = sect->RettSimbolo.normalized();
        if (box.width() > 1) frame |= box.adjusted(-3, -19 - int(sect->AltezzaEtichetta), 3, 19);
    }
    for (int i = 0; i < o.GetNumSezioni() && size_t(i) < boxes.size(); ++i)
        o.GetSezione(i)->RettSimbolo = boxes[size_t(i)];
    picture->SetRecorded(recorded, frame, 96);
    return name;
}

// Draws a cell whose value is a key from RecordUnitDrawing. A key that is not in m_unitDrawings is
// passed to the offer, which draws the unit itself; a key with an empty picture leaves the cell
// blank. InStampa is set on the offer for the duration of the drawing.
void CPrnGridView::DrawUnitDrawing(CDC& dc, const QRect& rect, const QString& value) {
    // Fitted into the cell with its proportions, centred in the spare direction.
    const auto inCella = [&](const CEMF& pic) {
        const double w = pic.GetWidth(), h = pic.GetHeight();
        if (!(w > 0 && h > 0)) return;
        // The smaller ratio keeps the whole picture inside: 400 by 100 in a cell of 200 by 100
        // gives 0.5, so 200 by 50, placed 25 below the cell's top.
        const double scale = std::min(rect.width() / w, rect.height() / h);
        const int dw = int(w * scale), dh = int(h * scale);
        const QRect dest(rect.left() + (rect.width() - dw) / 2, rect.top() + (rect.height() - dh) / 2, dw,
                         dh);
        pic.Draw(dc, dest);
    };
    if (!m_pOffer) {
        // A report printed for one section without its offer (a fan's chart
        // sheet): the picture its chart names.
        CEMF pic;
        if (!value.isEmpty() && pic.Load(value)) inCella(pic);
        return;
    }
    m_pOffer->InStampa = true;
    const auto it = m_unitDrawings.find(value);
    if (it == m_unitDrawings.end())
        m_pOffer->DrawMacchinaEmf(dc, rect, value);
    else if (it->second && it->second->isLoaded())
        inCella(*it->second);
    m_pOffer->InStampa = false;
}

// Walks the cells once, row by row. Codes are removed from a working copy, while "/d" and "/v" are
// located in the original text, because the field functions get that text and a position in it.
// When several codes of a cell give a value, the later step wins: "/v" replaces "/d", and "/b"
// replaces both. The row number advances only when the row is kept.
void CPrnGridView::FillLayoutFields(CCoreGrid& grid) {
    grid::GridParam* g = grid.GetParam();
    if (!g) return;
    struct Stack {
        int nextRow = 0;
    };
    std::map<int, Stack> stacks; // stacking columns and their next free row
    for (int r = 1; r <= g->rowCount();) {
        const int cols = g->colCount();
        bool hasDropMark = false, allDropEmpty = true, fieldWithoutMark = false;
        int nextRow = r + 1;
        for (int c = 1; c <= cols; ++c) {
            const auto block = g->coveredAt(r, c);
            const QString text = g->value(r, c);
            if (!text.isEmpty()) {
                QString work = text;
                QString value;
                bool valueSet = false;
                int control = 0;
                // "/i" opens stacking in this column with the current row as the first free one;
                // it stays open over the following rows until a cell with "/e".
                if (takeCode(work, QLatin1String("/i")) >= 0) stacks[c].nextRow = r;
                if (work.contains(QLatin1String("/Y")) || work.contains(QLatin1String("/K"))) {
                    // "/K" starts a new chart object, whereas "/Y" clears the curves of the
                    // current one and keeps the rest of its state.
                    if (work.contains(QLatin1String("/K"))) {
                        m_scratchFan = std::make_shared<CGXFanGraphControl>(m_scratch.GetParam());
                        RegisterScratchControls();
                    }
                    control = kCellFanChart;
                    m_scratchFan->SetCurrentCell(r, c);
                    m_scratchFan->RemoveAllCurves();
                    Refresh(*m_scratchFan);
                    // When Refresh names a picture, the cell shows that picture through the
                    // drawing control instead of the chart.
                    if (work.contains(QLatin1String("/Y")) && !m_scratchFan->m_strPicture.isEmpty()) {
                        control = kCellUnitDrawing;
                        value = m_scratchFan->m_strPicture;
                        valueSet = true;
                    }
                }
                if (work.contains(QLatin1String("/Z"))) {
                    // The drawing view keeps its temporary drawings in a folder of its own.
                    const int riga = m_pOffer ? m_pOffer->IDOfferRighe : -1;
                    const ICadPictureDrawer* drawer = GetCadPictureDrawer();
                    value = drawer ? drawer->FileTemporaneo(riga) : QString();
                    // Only this program's own drawings are removed after
                    // printing; the documents folder's may be another copy's.
                    if (!value.isEmpty() && !m_tempCadFiles.contains(value)) m_tempCadFiles << value;
                    // Without a drawer, or when it returns no file, the path is composed from the
                    // documents folder: offer row 12 gives "DWG/TEMP/dwg12.tcw" there, and a
                    // missing offer counts as row -1.
                    if (value.isEmpty())
                        value = folderWithSlash(m_settings.docFolder) +
                                QStringLiteral("DWG/TEMP/dwg%1.tcw").arg(riga);
                    valueSet = true;
                    control = kCellCad;
                }
                if (work.contains(QLatin1String("/w"))) {
                    value = RecordUnitDrawing();
                    valueSet = true;
                    control = kCellUnitDrawing;
                }
                const bool ends = takeCode(work, QLatin1String("/e")) >= 0;
                // The stack is closed before this cell is placed, so the cell holding "/e" keeps
                // its own row.
                if (ends) stacks.erase(c);
                const bool dropMark = takeCode(work, QLatin1String("/n")) >= 0;
                if (dropMark) hasDropMark = true;
                bool field = false;
                if (const int at = text.indexOf(QLatin1String("/d")); at >= 0) {
                    GetFieldValue(at, text, value);
                    valueSet = field = true;
                    takeCode(work, QLatin1String("/d"));
                }
                if (const int at = text.indexOf(QLatin1String("/v")); at >= 0) {
                    FillField(at, text, value);
                    valueSet = field = true;
                    takeCode(work, QLatin1String("/v"));
                }
                // Feeds the decision to drop the row: one filled field marked "/n", or any field
                // without the mark, keeps it. The value is tested before "/b" can change it.
                if (field) {
                    if (!dropMark)
                        fieldWithoutMark = true;
                    else if (!value.isEmpty())
                        allDropEmpty = false;
                }
                if (work.contains(QLatin1String("/M"))) {
                    control = kCellMollier;
                    if (m_pOffer) m_scratchMollier->SetExternalPoints(m_pOffer->PuntiGrafico);
                }
                // The file name is what follows "/b", unless PictureName recognises a keyword in
                // the cell. An empty name leaves the value empty, so the control is not given a
                // bare folder.
                if (const int at = work.indexOf(QLatin1String("/b")); at >= 0) {
                    control = kCellPicture;
                    const QString name = PictureName(work, work.mid(at + 2).trimmed());
                    value = name.isEmpty() ? QString() : folderWithSlash(m_settings.pictureFolder) + name;
                    valueSet = true;
                }
                if (control) {
                    grid::CellStyle s;
                    s.control = control;
                    g->SetStyle(r, c, s);
                }
                g->SetValue(r, c, valueSet ? value : work);
                // Stacking: a filled cell closes up to the column's next free row.
                if (const auto it = stacks.find(c); it != stacks.end() && r >= it->second.nextRow) {
                    // If stacking starts at row 5, row 5 stays empty and row 6 is filled, the
                    // value moves to row 5, row 6 gets a blank and the next free row becomes 6.
                    // Just the value moves; the style of each cell stays where it is.
                    const QString filled = rightTrimmed(g->value(r, c));
                    if (!filled.isEmpty()) {
                        if (it->second.nextRow < r) {
                            g->SetValue(it->second.nextRow, c, g->value(r, c));
                            g->SetValue(r, c, QStringLiteral(" "));
                        }
                        ++it->second.nextRow;
                    }
                }
            }
            if (block) {
                // The other cells of a covered block are skipped. Rows below are skipped as well
                // when the block spans the full width, since nothing else can stand beside it.
                c = std::max(c, block->right);
                if (block->left == 1 && block->right == cols) nextRow = std::max(nextRow, block->bottom + 1);
            }
        }
        // A row with "/n" and no field at all is dropped too, because allDropEmpty starts as true.
        if (hasDropMark && allDropEmpty && !fieldWithoutMark) {
            g->RemoveRows(r, r);
            // Rows after r move up by one, so a free row below r follows them. A free row equal to
            // r stays, as the next row now has that number.
            for (auto& [col, stack] : stacks)
                if (stack.nextRow > r) --stack.nextRow;
            continue; // the next row took this row's number
        }
        r = nextRow;
    }
}

// Chooses the picture for a "/b" cell. The keywords are tested in the order Energia, Profilo,
// Summer and the first found decides; a cell without one, or a report without an offer, uses the
// name written in the layout.
QString CPrnGridView::PictureName(const QString& text, const QString& rest) const {
    if (!m_pOffer) return rest;
    const COffer& o = *m_pOffer;
    // The winter rating is the unit's energy class, the summer one its summer
    // class; the rating's mode is the class suffix. A class never rated
    // (below 0) has no letter and no picture: the summer one is the summer
    // figure "not computed".
    if (text.contains(QLatin1String("Energia"))) {
        if (o.Eurovent.Classe[0] < 0) return {};
        return classeEnergetica(o.Eurovent.Classe[0], o.Eurovent.Modo[0]) + QStringLiteral(".bmp");
    }
    if (text.contains(QLatin1String("Profilo"))) {
        if (GetLineaProdotto() == 2) return QStringLiteral("Jov/PROFILO-Jov.bmp");
        // The wall thickness is halved in the name: series profile 60 with thickness 50 gives
        // "PROFILO-6025". Serie 7 is in both tests below and gets "TTR".
        QString name = QStringLiteral("PROFILO-%1%2").arg(o.GetProfiloSerie()).arg(o.GetSpessorePareti() / 2);
        if (o.Serie == 3 || o.Serie == 6 || o.Serie == 7) name += QStringLiteral("TT");
        if (o.Serie == 2 || o.Serie == 5 || o.Serie == 7) name += QLatin1Char('R');
        return name + QStringLiteral(".bmp");
    }
    if (text.contains(QLatin1String("Summer"))) {
        if (o.Eurovent.Classe[1] < 0) return {};
        return classeEnergetica(o.Eurovent.Classe[1], o.Eurovent.Modo[1]) + QStringLiteral("Sum.bmp");
    }
    return rest;
}

// Appends the closing parts in print order: footer, glossary, ecodesign page, module list, then
// the diagram and drawing pages if the offer asks for them. The ecodesign page and module list are
// called without an offer too, as each handles that case itself.
void CPrnGridView::AddReportFooter() {
    if (!m_strReportFooter.isEmpty()) {
        if (LoadLayout(m_strReportFooter)) {
            m_scratchMollier = std::make_shared<CGXMollierControl>(m_scratch.GetParam());
            RegisterScratchControls();
            FillLayoutFields(m_scratch);
            AppendGrid(m_scratch, true);
        }
        // The standard footer has its Eurovent part, also when the footer
        // itself could not be opened and was skipped.
        if (m_strReportFooter.compare(QLatin1String("repFoot.ogl"), Qt::CaseInsensitive) == 0 &&
            !AppendLayout(QStringLiteral("repFootEurovent.ogl"))) {
            // Leaving here also omits the glossary and everything after it. An unreadable main
            // footer, by contrast, is skipped without a message.
            MessageBox(kFooterError);
            return;
        }
    }
    if (m_pOffer) {
        for (int i = 0; i < int(m_pOffer->VociGlossario.size()); ++i) {
            // The index is set before the layout is filled, as it is the one thing that differs
            // between passes over the same layout.
            m_pOffer->IndiceGlossario = i;
            if (LoadLayout(QStringLiteral("glossario.ogl"))) {
                FillLayoutFields(m_scratch);
                AppendGrid(m_scratch, false);
            }
        }
    }
    AddEcodesignPage();
    AddModuleList();
    if (!m_pOffer) return;
    if (m_pOffer->StampaDiagramma && m_pOffer->PuntiGrafico && !m_pOffer->PuntiGrafico->empty()) {
        AddPageBreak();
        // The number stored is the row count before the page's layout is appended, so the page
        // begins one row further on. It is recorded even if the layout then fails to load.
        m_diagramPageRows.push_back(m_report.GetRowCount());
        if (LoadLayout(QStringLiteral("diagramma.ogl"))) {
            FillLayoutFields(m_scratch);
            AppendGrid(m_scratch, false);
        }
    }
    if (m_pOffer->StampaTavolaCad) {
        AddPageBreak();
        m_dwgPageRows.push_back(m_report.GetRowCount());
        if (LoadLayout(QStringLiteral("DWG.ogl"))) {
            FillLayoutFields(m_scratch);
            AppendGrid(m_scratch, false);
        }
    }
}

// Does nothing without an offer. The layout depends on IsUnitaConRecupero being exactly 1; any
// other result selects EcoUVU.ogl.
void CPrnGridView::AddEcodesignPage() {
    if (!m_pOffer) return;
    m_pOffer->GetLivelloErP();
    const QString name =
        m_pOffer->IsUnitaConRecupero() == 1 ? QStringLiteral("EcoUVB.ogl") : QStringLiteral("EcoUVU.ogl");
    if (!AppendLayout(name)) MessageBox(kFooterError);
}

// Extends the loaded layout inside the scratch grid, first with the general descriptions, then
// with a heading, a data row and the descriptions of each module, and appends the result in one
// piece without a page check. Without an offer the bare layout is appended.
void CPrnGridView::AddModuleList() {
    if (!LoadLayout(QStringLiteral("ElencoModuliMacchina.ogl"))) {
        MessageBox(kFooterError);
        return;
    }
    FillLayoutFields(m_scratch);
    if (!m_pOffer) {
        AppendGrid(m_scratch, false);
        return;
    }
    COffer& o = *m_pOffer;
    grid::GridParam& g = *m_scratch.GetParam();
    // The loop below moves ModuloCorrente through the modules while conditions and texts are
    // evaluated on the offer, so the caller's selection is put back at the end.
    const short savedModule = o.ModuloCorrente;
    const int line = GetLineaProdotto();
    const auto& descrizioni = theTabelleAvvio().DescrAddMacchina();

    // The descriptions of one kind whose conditions hold, each wrapped below
    // the last row in Arial 9.
    const auto addDescriptions = [&](int kind) {
        for (const infoCfgDescrAddMacchina& d : descrizioni) {
            if (d.SEZIONE != kind || d.IDDESCR <= 0) continue;
            // An empty condition counts as met; a description needs both of its conditions to
            // hold.
            const auto holds = [&](const QString& cond) {
                return cond.trimmed().isEmpty() || o.EvaluateFormula(cond, nullptr) != 0;
            };
            if (!holds(d.COND) || !holds(d.COND1)) continue;
            // The description's "/d" code goes into a temporary row. The first call resolves it
            // and writes the wrapped lines below, the second removes that row, so the lines move
            // up into its place.
            const int placeholder = g.rowCount() + 1;
            g.InsertRows(placeholder, 1);
            if (g.colCount() >= 4) {
                g.SetValue(placeholder, 4, QStringLiteral("/d%1\n").arg(d.IDDESCR));
                // Each wrapped line runs across the row, as the block repeats.
                g.SetCovered(placeholder, 4, placeholder, g.colCount());
            }
            WrapDescriptionRow(m_scratch, placeholder, 18, 90, false);
            WrapDescriptionRow(m_scratch, placeholder, 18, 90, true);
            // Starting one row higher keeps the range valid when the text was empty and no line
            // was added. The bold module heading is not reached, because the data row stands
            // between it and the descriptions.
            g.SetStyleRange(std::max(1, placeholder - 1), 1, g.rowCount(), g.colCount(), arial9(false));
        }
    };
    addDescriptions(11000);

    const int total = int(o.Moduli.size());
    // The technical compartment takes the last modules: with 5 modules and a count of 2, those at
    // index 3 and 4. The clamp keeps a negative or too large count within the list.
    const int compartment = std::clamp(o.NumModuliVanoTecnico, 0, total);
    const double profile = o.GetProfiloSerie();
    // A text in a block of cells up to `last`, so that it is not cut at one
    // narrow column.
    const auto cellText = [&](int row, int col, int last, const QString& text, bool bold) {
        // Columns are added first when the block reaches beyond the grid, so that the covered
        // range lies inside it.
        if (last > g.colCount()) g.SetColCount(last);
        g.SetValue(row, col, text);
        g.SetStyle(row, col, arial9(bold));
        if (last > col) g.SetCovered(row, col, row, last);
    };
    for (int i = 0; i < total; ++i) {
        const infoPannelliSezione& m = o.Moduli[size_t(i)];
        o.ModuloCorrente = short(i);
        const bool inCompartment = i >= total - compartment;
        const int title = g.rowCount() + 1;
        g.InsertRows(title, 2);
        QString heading = QStringLiteral("%1 %2").arg(COffer::GetTestoStampa(89995)).arg(i + 1);
        if (inCompartment) {
            QString kind = COffer::GetTestoStampa(89994);
            kind.replace(QLatin1String("(V1)"), COffer::GetTestoStampa(m.Flag1 ? 89990 : 89991) +
                                                    COffer::GetTestoStampa(m.Flag2 ? 89992 : 89993));
            heading += kind;
        }
        cellText(title, 1, std::max(g.colCount(), 1), heading, true);
        const int data = title + 1;
        const double length = m.LunghezzaInterna + 2 * profile;
        // The module's weight as every page of the offer prints it.
        const double weight = o.PesoModuloStampato(m);
        const int shift = line == 2 ? 1 : 0;
        // QString::asprintf reads "%s" as UTF-8, which is why the texts pass through
        // qUtf8Printable; a local 8-bit form could garble accented letters.
        const QString lengthText =
            line == 2 && length > 0
                ? QString::asprintf("%s %.0f + %.0f", qUtf8Printable(COffer::GetTestoStampa(89996)), length,
                                    20.0)
                : QString::asprintf("%s %.0f", qUtf8Printable(COffer::GetTestoStampa(89996)), length);
        cellText(data, 4, 14 + shift, lengthText, false);
        cellText(data, 15 + shift, 25 + shift,
                 QString::asprintf("%s %.0f", qUtf8Printable(COffer::GetTestoStampa(89997)),
                                   m.BaseModulo + 2 * profile),
                 false);
        cellText(data, 26 + shift, 35 + shift,
                 QString::asprintf("%s %.0f", qUtf8Printable(COffer::GetTestoStampa(89998)), m.AltezzaModulo),
                 false);
        cellText(data, 36 + shift, std::max(g.colCount(), 36 + shift),
                 QString::asprintf("%s %.0f", qUtf8Printable(COffer::GetTestoStampa(89999)), weight), false);
        addDescriptions(13000);
    }
    o.ModuloCorrente = savedModule;
    AppendGrid(m_scratch, false);
}

// Works in two calls: with remove false it resolves the row's fields and writes their wrapped
// lines into new rows below, leaving the row itself as it was; with remove true it deletes the
// row. Between the calls the row number must stay valid. A row outside the grid is ignored.
void CPrnGridView::WrapDescriptionRow(CCoreGrid& grid, int row, int rowHeight, int width, bool remove) {
    grid::GridParam* g = grid.GetParam();
    if (!g || row < 1 || row > g->rowCount()) return;
    if (remove) {
        g->RemoveRows(row, row);
        return;
    }
    // The row's covered blocks, repeated in each new row.
    std::vector<grid::CoveredRange> spans;
    // The blocks are collected beforehand because SetCovered changes the grid's list while the new
    // rows are built.
    for (const grid::CoveredRange& k : g->coveredRanges())
        if (k.top == row && k.bottom == row) spans.push_back(k);
    int added = 0; // rows inserted below the row so far
    // Gives the row for a line index, inserting rows as needed. Columns share them: if one column
    // has 3 lines and the next has 2, the second writes into the first two rows and adds none.
    const auto lineRow = [&](int index) {
        while (added <= index) {
            const int at = row + added + 1;
            g->InsertRows(at, 1);
            g->SetRowHeight(at, rowHeight);
            for (const grid::CoveredRange& k : spans)
                g->SetCovered(at, k.left, at, k.right);
            ++added;
        }
        return row + index + 1;
    };
    for (int c = 1; c <= g->colCount(); ++c) {
        const QString text = g->value(row, c);
        if (text.isEmpty()) continue;
        QString resolved;
        bool any = false;
        // Here "/d" is read last and wins over "/v", the reverse of FillLayoutFields.
        if (const int at = text.indexOf(QLatin1String("/v")); at >= 0) {
            FillField(at, text, resolved);
            any = true;
        }
        if (const int at = text.indexOf(QLatin1String("/d")); at >= 0) {
            GetFieldValue(at, text, resolved);
            any = true;
        }
        if (!any) continue;
        QStringList lines;
        // The separator is a backslash followed by the letter n, as two characters, not a line
        // feed. Empty pieces give no row.
        for (const QString& piece : resolved.split(QLatin1String("\\n"))) {
            if (piece.isEmpty()) continue;
            if (piece.size() < width) {
                lines << piece;
                continue;
            }
            QString left = piece;
            // Cuts at the last blank at or before position width, and drops that blank. Without
            // one, the first cut is made at width exactly: 200 characters without blanks give a
            // line of 90 and, as the rest has no blank either, one of 110. The count of 200 bounds
            // the loop.
            for (int n = 0; n < 200 && !left.isEmpty(); ++n) {
                if (left.size() < width) {
                    lines << left;
                    break;
                }
                const int blank = int(left.lastIndexOf(QLatin1Char(' '), width));
                if (blank > 0) {
                    lines << left.left(blank);
                    left = left.mid(blank + 1);
                } else if (n > 0 && !left.contains(QLatin1Char(' '))) {
                    lines << left;
                    break;
                } else {
                    lines << left.left(width);
                    left = left.mid(width);
                }
            }
        }
        for (int k = 0; k < lines.size(); ++k)
            g->SetValue(lineRow(k), c, lines[k]);
    }
}

// The page count is set to zero without inserting a break, so the summary is counted as if it
// began at the top of a page. A layout that cannot be loaded is skipped and the rest goes on.
void CPrnGridView::AddPriceSummary() {
    m_nRowsOnPage = 0;
    AppendLayout(QStringLiteral("RiepPrezziHead.ogl"));
    if (m_pOffer) {
        for (int i = 0; i < int(m_pOffer->RighePrezzo.size()); ++i) {
            m_pOffer->IndiceRigaPrezzo = i;
            AppendLayout(QStringLiteral("riepprezzi.ogl"));
        }
    }
    AppendLayout(QStringLiteral("RiepPrezziFoot.ogl"));
    // Empty rows to the 55th, so that the last foot ends the page; they
    // are not counted on the page, so that the last foot stays on it.
    const int padding = kRighePaginaRiepilogo - m_nRowsOnPage;
    // A break during the price rows restarts the count, so the padding is measured on the last
    // page alone. A page already at or beyond the limit gets none.
    if (padding > 0) {
        grid::GridParam& g = *m_report.GetParam();
        g.InsertRows(g.rowCount() + 1, padding);
    }
    AppendLayout(QStringLiteral("RiepPrezziFoot1.ogl"));
}

// Counts line feeds only, not text that wraps at the cell's width: a cell with one line feed makes
// two lines, which at a default height of 19 gives 38. An empty row still has one line.
int CPrnGridView::AltezzaTesto(int row) const {
    // One row height per text line of the row's tallest cell.
    int lines = 1;
    for (int c = 1; c <= m_report.GetColCount(); ++c)
        lines = std::max(lines, int(m_report.GetValueRowCol(row, c).count(QLatin1Char('\n'))) + 1);
    const grid::GridParam* g = m_report.GetParam();
    return lines * (g ? g->defaultRowHeight() : 19);
}

QString CPrnGridView::GetTitleText() {
    return {};
}
// Called for a "/Y" or "/K" cell after its curves are cleared and before m_strPicture is read;
// this version adds no curves.
void CPrnGridView::Refresh(CGXFanGraphControl&) {}
// The number after the two-character code selects a text that does not depend on the offer, so
// "/d" cells are filled even when none is set.
void CPrnGridView::GetFieldValue(int position, const QString& text, QString& value) {
    value = COffer::GetTestoStampa(numberAfter(text, position + 2));
}
// Without an offer the value is empty, so a row whose only fields are marked "/n" disappears from
// the layout. Clearing first keeps the result of an earlier code in the same cell out of this one.
void CPrnGridView::FillField(int position, const QString& text, QString& value) {
    value.clear();
    if (m_pOffer) m_pOffer->FillStampaOfferta(position, text, value);
}

} // namespace zan
