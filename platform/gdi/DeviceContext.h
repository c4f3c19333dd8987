#pragma once
// The device context that sections, views, grids and reports draw on: a thin
// layer over QPainter that keeps the drawing conventions the callers were
// written against (selected pen, brush and font, text colour and alignment,
// window origin, logical pixels per inch and HIMETRIC conversions) and knows
// what it draws on (screen, image, printer, PDF or a recorded picture).
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QImage;
class QPicture;
class QPagedPaintDevice;

namespace zan {

// What the context draws on. A recording context (Picture) has no attribute
// device: picture offsets given to it are HIMETRIC values, not pixels.
enum class DcKind { Screen, Image, Printer, Pdf, Picture };

// Text alignment of TextOut (the TA_* convention).
enum TextAlign : unsigned {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};

// Formatting flags of DrawText (the DT_* convention).
enum DrawTextFlags : unsigned {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_TOP = 0x0,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_NOCLIP = 0x100,
};

enum BkMode { TRANSPARENT = 1, OPAQUE = 2 };

// GetDeviceCaps indices in use.
enum DeviceCap { HORZRES = 8, VERTRES = 10, LOGPIXELSX = 88, LOGPIXELSY = 90 };

inline constexpr int kHimetricPerInch = 2540;

// Logical pixels per inch of the screen (96 when there is no screen).
int ScreenDpi();

class CDC {
public:
    // Draws through an existing painter. logicalDpi is what the context reports
    // as its pixels per inch (the unit of its coordinates); when the painter's
    // device has another resolution the caller has scaled the painter so that
    // one logical unit is 1/logicalDpi inch, and fonts are sized to match.
    CDC(QPainter* painter, DcKind kind, int logicalDpi = 0);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    DcKind kind() const { return kind_; }
    bool isPrinting() const { return kind_ == DcKind::Printer || kind_ == DcKind::Pdf; }
    // False only for a context recording a picture.
    bool hasAttribDC() const { return kind_ != DcKind::Picture; }
    QPainter* painter() const { return painter_; }
    bool isValid() const { return painter_ && painter_->isActive(); }

    int GetDeviceCaps(int index) const;
    int logicalDpi() const { return dpi_; }

    // Size conversions between HIMETRIC (1/100 mm) and device pixels.
    QSize HIMETRICtoDP(QSize himetric) const;
    QSize DPtoHIMETRIC(QSize pixels) const;

    // Window origin: logical point that maps to the device origin.
    QPoint SetWindowOrg(QPoint origin);
    QPoint GetWindowOrg() const { return windowOrg_; }
    QPoint LPtoDP(QPoint p) const { return p - windowOrg_; }
    QPoint DPtoLP(QPoint p) const { return p + windowOrg_; }

    // Drawing state; each Select returns the previous value.
    QPen SelectPen(const QPen& pen);
    QPen SelectPen(QColor color, int width = 1, Qt::PenStyle style = Qt::SolidLine);
    QBrush SelectBrush(const QBrush& brush);
    QBrush SelectStockNullBrush() { return SelectBrush(Qt::NoBrush); }
    // A font by face, size in points and weight (400 normal, 700 bold).
    QFont SelectFont(const QString& face, double pointSize, int weight = 400, bool italic = false,
                     bool underline = false);
    QFont SelectFont(const QFont& font);
    QFont currentFont() const { return font_; }
    QColor SetTextColor(QColor c);
    QColor GetTextColor() const { return textColor_; }
    QColor SetBkColor(QColor c);
    QColor GetBkColor() const { return bkColor_; }
    int SetBkMode(int mode);
    unsigned SetTextAlign(unsigned align);
    unsigned GetTextAlign() const { return textAlign_; }

    // Saves and restores the whole drawing state (pen, brush, font, colours,
    // alignment, window origin, clip). RestoreDC(-1) restores the last save.
    int SaveDC();
    bool RestoreDC(int saved = -1);
    void IntersectClipRect(const QRect& r);

    // Drawing, in logical coordinates.
    QPoint MoveTo(QPoint p);
    void LineTo(QPoint p);
    void Rectangle(const QRect& r);
    void Ellipse(const QRect& r);
    void Polyline(const std::vector<QPoint>& points);
    void Polygon(const std::vector<QPoint>& points);
    void FillSolidRect(const QRect& r, QColor color);
    void Draw3dRect(const QRect& r, QColor topLeft, QColor bottomRight);
    void TextOut(int x, int y, const QString& text);
    // Draws text into a rectangle; returns the height of the text drawn.
    int DrawText(const QString& text, const QRect& r, unsigned flags);
    QSize GetTextExtent(const QString& text) const;
    void DrawImage(const QRect& target, const QImage& image, const QRect& source = {});

    // Rectangle in painter coordinates of a logical rectangle.
    QRectF toDevice(const QRect& r) const;

private:
    struct State {
        QPen pen;
        QBrush brush;
        QFont font;
        QColor text, bk;
        int bkMode;
        unsigned align;
        QPoint org;
    };
    void applyFont();

    QPainter* painter_;
    DcKind kind_;
    int dpi_;
    QPen pen_;
    QBrush brush_;
    QFont font_;
    QColor textColor_ = Qt::black;
    QColor bkColor_ = Qt::white;
    int bkMode_ = OPAQUE;
    unsigned textAlign_ = TA_LEFT | TA_TOP;
    QPoint windowOrg_;
    QPoint current_;
    std::vector<State> saved_;
};

namespace detail {
// Holds the painter of a context that owns one; a base listed before CDC so
// that the painter exists before CDC is built.
struct OwnPainter {
    QPainter own_;
};
} // namespace detail

// A context that owns its painter on an image (an off-screen bitmap).
class CImageDC : private detail::OwnPainter, public CDC {
public:
    // Draws on an existing image (kept by the caller).
    explicit CImageDC(QImage* image, int logicalDpi = 96);
    ~CImageDC() override;
};

// A context that records into a QPicture (the recording context). The
// picture belongs to the caller and is complete after the context is gone.
class CPictureDC : private detail::OwnPainter, public CDC {
public:
    explicit CPictureDC(QPicture* picture, int logicalDpi = 96);
    ~CPictureDC() override;
};

// A context on a paged device (printer or PDF writer) drawing in logical
// units of logicalDpi per inch, scaled to the device's resolution.
class CPagedDC : private detail::OwnPainter, public CDC {
public:
    CPagedDC(QPagedPaintDevice* device, DcKind kind, int logicalDpi = 96);
    ~CPagedDC() override;
    // Starts the next page; false when the device refuses.
    bool NewPage();
    // Printable page size in logical units.
    QSize pageSize() const;

private:
    QPagedPaintDevice* device_;
};

} // namespace zan
