#pragma once
// The report grid's own cell types: a picture file (59144), the unit drawing
// (59145), a CAD drawing file (59149) and rich text (52534). Each draws
// nothing into a cell of 1 pixel or less either way; the grid has drawn the
// cell's background before.
#include "foundation/grid/PictureCell.h"
#include "platform/grid/GridModel.h"

#include <QRect>
#include <QString>

namespace zan {

class CDC;

inline constexpr int kCellPicture = 59144;     // picture file ("#N" at its own size)
inline constexpr int kCellUnitDrawing = 59145; // the unit drawing, or a picture a fan chart names
inline constexpr int kCellFanChart = 59148;    // fan curves
inline constexpr int kCellCad = 59149;         // CAD drawing file
inline constexpr int kCellMollier = 59150;     // psychrometric chart
inline constexpr int kCellRichText = 52534;    // a value holding rich text

// A picture file of the picture folder, stretched over the cell or, with
// "#N" at the end of the value, at its own size from the top-left corner.
// The value holds the folder and the name; a relative folder is taken once.
class CGXBitmapControl : public CPictureCell {
public:
    explicit CGXBitmapControl(const QString& folder);
    void Draw(CDC& dc, const QRect& rect, int row, int col, const grid::CellStyle& style,
              const QString& value) override;

private:
    QString prefix_; // a relative picture folder as the values begin with it
};

// Who draws the unit drawing cells: the report view.
class IUnitDrawingSource {
public:
    virtual ~IUnitDrawingSource() = default;
    // Draws the drawing the value names, fitted into the rectangle.
    virtual void DrawUnitDrawing(CDC& dc, const QRect& rect, const QString& value) = 0;
};

class CGXDrawingControl : public grid::CellControl {
public:
    explicit CGXDrawingControl(IUnitDrawingSource* source) : source_(source) {}
    void Draw(CDC& dc, const QRect& rect, int row, int col, const grid::CellStyle& style,
              const QString& value) override;

private:
    IUnitDrawingSource* source_;
};

// Draws a CAD drawing file into a report cell; the production drawing
// installs one. Until then CAD cells stay empty.
class ICadPictureDrawer {
public:
    virtual ~ICadPictureDrawer() = default;
    // `page` is the page being printed (0 outside printing).
    virtual void DrawCadPicture(CDC& dc, const QString& file, const QRect& rect, int page) = 0;
    // The temporary drawing of a unit row that a report cell names; empty:
    // the one below the documents folder.
    virtual QString FileTemporaneo(int idRiga) const { return {}; }
    // The end of a printing that had the CAD drawing page: the drawer's
    // temporary drawings are closed and removed.
    virtual void EndPrintDrawings() {}
};
// Installs the drawer (null: none); the caller keeps it alive while it is installed.
void SetCadPictureDrawer(ICadPictureDrawer* drawer);
ICadPictureDrawer* GetCadPictureDrawer();

class CGXCadControl : public grid::CellControl {
public:
    void Draw(CDC& dc, const QRect& rect, int row, int col, const grid::CellStyle& style,
              const QString& value) override;
    // The page being printed, handed to the drawer.
    void SetCurrentPage(int page) { page_ = page; }

private:
    int page_ = 0;
};

// The plain text of a rich-text value: groups and control words are read,
// "\par" and "\line" end a line, "\tab" is a tab, "\'hh" is a character of
// the Windows Western code page, "\uN" a Unicode character (the "\ucN"
// fallback characters after it skipped), "\\", "\{" and "\}" are the
// characters themselves; the font, colour and style tables, "\*" groups,
// pictures and document information are left out; every other control word
// (fonts, sizes, bold, paragraph formats) is dropped. A value that does not
// start with "{\" is returned as it stands.
QString RichTextPlain(const QString& value);

// A cell whose value holds rich text: its plain text in the cell's font,
// alignment and wrapping.
class CGXRichTextControl : public grid::CellControl {
public:
    void Draw(CDC& dc, const QRect& rect, int row, int col, const grid::CellStyle& style,
              const QString& value) override;
};

} // namespace zan
