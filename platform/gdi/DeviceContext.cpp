/*
 * Offers GDI-style drawing calls on top of a QPainter, in logical units of dpi_ per inch. The
 * context keeps its own copy of the drawing state; selecting a pen, brush or font updates that
 * copy and, when the painter is valid, the painter too, and returns the old value so that the
 * caller can put it back. Text colours, modes and alignment are only stored, and read when text is
 * drawn. The image, picture and paged contexts own their painter, begin it on the device they are
 * given and end it on destruction, so the device must outlive them.
 */
#include "platform/gdi/DeviceContext.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPicture>
#include <QScreen>
#include <cmath>

namespace zan {

// Falls back to 96 when there is no GUI application, no screen, or a resolution that rounds to
// zero.
int ScreenDpi() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const int dpi = qRound(s->logicalDotsPerInchY());
            if (dpi > 0) return dpi;
        }
    }
    return 96;
}

// The painter is borrowed, not owned, and must outlive the context. A logicalDpi of zero or less
// means the screen's resolution, so dpi_ is above zero and can be divided by.
CDC::CDC(QPainter* painter, DcKind kind, int logicalDpi)
    : painter_(painter), kind_(kind), dpi_(logicalDpi > 0 ? logicalDpi : ScreenDpi()) {
    pen_ = QPen(Qt::black, 1);
    brush_ = QBrush(Qt::white);
    font_ = QFont(QStringLiteral("Arial"));
    font_.setPointSizeF(8);
    if (painter_ && painter_->isActive()) {
        painter_->setPen(pen_);
        painter_->setBrush(brush_);
        applyFont();
    }
}

CDC::~CDC() = default;

int CDC::GetDeviceCaps(int index) const {
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
        return dpi_;
    case HORZRES:
    case VERTRES: {
        if (!painter_ || !painter_->device()) return 0;
        const QPaintDevice* d = painter_->device();
        // The device's size in its own dots becomes logical units: 2480 dots at 300 dpi with dpi_
        // 96 give 793.6, cut to 793.
        const double scale = d->logicalDpiX() > 0 ? double(dpi_) / d->logicalDpiX() : 1.0;
        return int((index == HORZRES ? d->width() : d->height()) * scale);
    }
    default:
        return 0;
    }
}

QSize CDC::HIMETRICtoDP(QSize h) const {
    // Rounded like the system conversion: MulDiv(value, dpi, 2540).
    auto conv = [this](int v) { return int(std::lround(double(v) * dpi_ / kHimetricPerInch)); };
    return {conv(h.width()), conv(h.height())};
}

// Both directions round, so a round trip can drift: at 96 dpi, 1000 becomes 38 units, and 38
// becomes 1005.
QSize CDC::DPtoHIMETRIC(QSize p) const {
    auto conv = [this](int v) { return int(std::lround(double(v) * kHimetricPerInch / dpi_)); };
    return {conv(p.width()), conv(p.height())};
}

QPoint CDC::SetWindowOrg(QPoint origin) {
    const QPoint old = windowOrg_;
    windowOrg_ = origin;
    return old;
}

QPen CDC::SelectPen(const QPen& pen) {
    const QPen old = pen_;
    pen_ = pen;
    if (isValid()) painter_->setPen(pen_);
    return old;
}

// A width below 1 is raised to 1 because Qt draws a zero-width pen one device pixel wide whatever
// the scale. Flat caps keep a line from reaching past its end points.
QPen CDC::SelectPen(QColor color, int width, Qt::PenStyle style) {
    // Widths are logical units, scaled with the context like everything else.
    QPen p(color, width < 1 ? 1 : width, style);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return SelectPen(p);
}

QBrush CDC::SelectBrush(const QBrush& brush) {
    const QBrush old = brush_;
    brush_ = brush;
    if (isValid()) painter_->setBrush(brush_);
    return old;
}

QFont CDC::SelectFont(const QString& face, double pointSize, int weight, bool italic, bool underline) {
    QFont f(face);
    f.setPointSizeF(pointSize > 0 ? pointSize : 8);
    // Weights collapse to three steps: 700 and up is bold, 600 to 699 demi-bold, anything lower
    // normal.
    f.setWeight(weight >= 700 ? QFont::Bold : weight >= 600 ? QFont::DemiBold : QFont::Normal);
    f.setItalic(italic);
    f.setUnderline(underline);
    return SelectFont(f);
}

QFont CDC::SelectFont(const QFont& font) {
    const QFont old = font_;
    font_ = font;
    applyFont();
    return old;
}

// font_ keeps the size as asked for and only the painter's copy is converted, so a font returned
// by SelectFont can be selected again without being scaled twice. For 8 points with dpi_ 96 on a
// 300 dpi device the painter gets 2.56 points. A font sized in pixels has no point size and is
// taken as 8 points.
void CDC::applyFont() {
    if (!isValid()) return;
    // Sizes are points of the logical inch (dpi_ units): a font of P points
    // on the device is P * devDpi / 72 user units, so the device font gets
    // pt * dpi_ / devDpi points. The painter's scaling applies to both alike.
    QFont f = font_;
    const QPaintDevice* d = painter_->device();
    const double devDpi = d && d->logicalDpiY() > 0 ? d->logicalDpiY() : dpi_;
    const double pt = font_.pointSizeF() > 0 ? font_.pointSizeF() : 8;
    f.setPointSizeF(pt * dpi_ / devDpi);
    painter_->setFont(f);
}

QColor CDC::SetTextColor(QColor c) {
    const QColor old = textColor_;
    textColor_ = c;
    return old;
}

QColor CDC::SetBkColor(QColor c) {
    const QColor old = bkColor_;
    bkColor_ = c;
    return old;
}

int CDC::SetBkMode(int mode) {
    const int old = bkMode_;
    bkMode_ = mode;
    return old;
}

unsigned CDC::SetTextAlign(unsigned align) {
    const unsigned old = textAlign_;
    textAlign_ = align;
    return old;
}

// The returned level counts from 1 and is what RestoreDC takes. The painter is saved in step,
// which also keeps its clip. The current position of MoveTo is not part of the saved state.
int CDC::SaveDC() {
    saved_.push_back({pen_, brush_, font_, textColor_, bkColor_, bkMode_, textAlign_, windowOrg_});
    if (isValid()) painter_->save();
    return int(saved_.size());
}

bool CDC::RestoreDC(int saved) {
    if (saved_.empty()) return false;
    // Any negative number means the latest level. Zero wraps to a huge index and is refused by the
    // next test.
    const std::size_t target = saved < 0 ? saved_.size() - 1 : std::size_t(saved - 1);
    if (target >= saved_.size()) return false;
    // Levels above the wanted one are dropped, each with its painter restore, so the two stacks
    // stay level: with three saved, RestoreDC(1) drops two here and applies the first below.
    while (saved_.size() > target + 1) {
        saved_.pop_back();
        if (isValid()) painter_->restore();
    }
    const State s = saved_.back();
    saved_.pop_back();
    if (isValid()) painter_->restore();
    pen_ = s.pen;
    brush_ = s.brush;
    font_ = s.font;
    textColor_ = s.text;
    bkColor_ = s.bk;
    bkMode_ = s.bkMode;
    textAlign_ = s.align;
    windowOrg_ = s.org;
    if (isValid()) {
        painter_->setPen(pen_);
        painter_->setBrush(brush_);
        applyFont();
    }
    return true;
}

// The first clip sets the region and later ones can only narrow it; getting a wider one back takes
// RestoreDC to a level saved earlier.
void CDC::IntersectClipRect(const QRect& r) {
    if (isValid())
        painter_->setClipRect(toDevice(r), painter_->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

// Only the window origin is subtracted; the painter's own transform does any scaling. With origin
// (10, 20), a rectangle at (15, 30) lands at (5, 10). Width and height are used because QRect's
// right() is one less than left plus width.
QRectF CDC::toDevice(const QRect& r) const {
    return QRectF(QPointF(r.left() - windowOrg_.x(), r.top() - windowOrg_.y()),
                  QSizeF(r.width(), r.height()));
}

QPoint CDC::MoveTo(QPoint p) {
    const QPoint old = current_;
    current_ = p;
    return old;
}

void CDC::LineTo(QPoint p) {
    if (isValid()) painter_->drawLine(QPointF(LPtoDP(current_)), QPointF(LPtoDP(p)));
    // The position advances even when nothing could be drawn, so a chain of LineTo calls stays
    // connected.
    current_ = p;
}

void CDC::Rectangle(const QRect& r) {
    if (!isValid()) return;
    // The rectangle's right and bottom edges are exclusive, as the callers expect.
    const QRectF d = toDevice(r);
    // The outline adds the pen's width to the path: a rectangle 10 wide has a path 9 wide, which a
    // pen of width 1 covers as 10 units.
    painter_->drawRect(d.adjusted(0, 0, -1, -1));
}

void CDC::Ellipse(const QRect& r) {
    if (isValid()) painter_->drawEllipse(toDevice(r).adjusted(0, 0, -1, -1));
}

void CDC::Polyline(const std::vector<QPoint>& points) {
    if (!isValid() || points.size() < 2) return;
    QPolygonF poly;
    for (const QPoint& p : points)
        poly << QPointF(LPtoDP(p));
    painter_->drawPolyline(poly);
}

// Unlike Polyline, this closes the shape and fills it with the selected brush, so it needs three
// points.
void CDC::Polygon(const std::vector<QPoint>& points) {
    if (!isValid() || points.size() < 3) return;
    QPolygonF poly;
    for (const QPoint& p : points)
        poly << QPointF(LPtoDP(p));
    painter_->drawPolygon(poly);
}

void CDC::FillSolidRect(const QRect& r, QColor color) {
    if (isValid()) painter_->fillRect(toDevice(r), color);
}

// The top and left strips stop one unit short, which leaves the top-right and bottom-left corners
// to bottomRight. In a 10 by 6 rectangle the top strip covers columns 0 to 8 and the right strip
// all of column 9.
void CDC::Draw3dRect(const QRect& r, QColor topLeft, QColor bottomRight) {
    if (r.width() <= 0 || r.height() <= 0) return;
    FillSolidRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    FillSolidRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    FillSolidRect(QRect(r.left() + r.width() - 1, r.top(), 1, r.height()), bottomRight);
    FillSolidRect(QRect(r.left(), r.top() + r.height() - 1, r.width(), 1), bottomRight);
}

void CDC::TextOut(int x, int y, const QString& text) {
    if (!isValid() || text.isEmpty()) return;
    // The painter's font is already converted by applyFont, so these measures are in the units of
    // the coordinates.
    const QFontMetricsF fm(painter_->font(), painter_->device());
    const double w = fm.horizontalAdvance(text);
    QPointF p(LPtoDP(QPoint(x, y)));
    // The whole field is compared, not single bits, because TA_CENTER contains the bit of
    // TA_RIGHT.
    const unsigned h = textAlign_ & 6u;
    if (h == TA_CENTER)
        p.rx() -= w / 2;
    else if (h == TA_RIGHT)
        p.rx() -= w;
    // Qt places text by its baseline, so y moves down by the ascent for TA_TOP: y 100 with ascent
    // 9 gives baseline 109. A value that is neither top nor bottom leaves y as the baseline.
    const unsigned v = textAlign_ & 24u;
    if (v == TA_TOP)
        p.ry() += fm.ascent();
    else if (v == TA_BOTTOM)
        p.ry() -= fm.descent();
    if (bkMode_ == OPAQUE) painter_->fillRect(QRectF(p.x(), p.y() - fm.ascent(), w, fm.height()), bkColor_);
    // The text colour replaces the pen only inside this save, so the selected pen survives.
    painter_->save();
    painter_->setPen(textColor_);
    painter_->drawText(p, text);
    painter_->restore();
}

// Returns the height the text needs, rounded up, which can exceed that of r. Centring wins over
// right or bottom when both flags are set. The clip to r lies inside the save and ends with the
// call.
int CDC::DrawText(const QString& text, const QRect& r, unsigned flags) {
    if (!isValid() || text.isEmpty()) return 0;
    int qf = 0;
    qf |= (flags & DT_CENTER) ? Qt::AlignHCenter : (flags & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    qf |= (flags & DT_VCENTER) ? Qt::AlignVCenter : (flags & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    if (flags & DT_WORDBREAK) qf |= Qt::TextWordWrap;
    QRectF bound;
    painter_->save();
    if (!(flags & DT_NOCLIP))
        painter_->setClipRect(toDevice(r), painter_->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter_->setPen(textColor_);
    painter_->drawText(toDevice(r), qf, text, &bound);
    painter_->restore();
    return int(std::ceil(bound.height()));
}

QSize CDC::GetTextExtent(const QString& text) const {
    if (!isValid()) return {};
    const QFontMetricsF fm(painter_->font(), painter_->device());
    return QSize(int(std::ceil(fm.horizontalAdvance(text))), int(std::ceil(fm.height())));
}

void CDC::DrawImage(const QRect& target, const QImage& image, const QRect& source) {
    if (!isValid() || image.isNull()) return;
    // The source part is stretched to fill the target; a null source means the whole image.
    painter_->drawImage(toDevice(target), image, source.isNull() ? QRectF(image.rect()) : QRectF(source));
}

// ---------------------------------------------------------------------------

CImageDC::CImageDC(QImage* image, int logicalDpi) : CDC(&own_, DcKind::Image, logicalDpi) {
    if (image && !image->isNull()) {
        own_.begin(image);
        // Beginning a painter resets its pen, brush and font, so the defaults are selected again
        // once it is active.
        SelectPen(QPen(Qt::black, 1));
        SelectBrush(QBrush(Qt::white));
        SelectFont(currentFont());
    }
}

CImageDC::~CImageDC() {
    if (own_.isActive()) own_.end();
}

CPictureDC::CPictureDC(QPicture* picture, int logicalDpi) : CDC(&own_, DcKind::Picture, logicalDpi) {
    if (picture) {
        own_.begin(picture);
        SelectPen(QPen(Qt::black, 1));
        SelectBrush(QBrush(Qt::white));
        SelectFont(currentFont());
    }
}

CPictureDC::~CPictureDC() {
    // Recording ends here, so the picture should be played only after this context is gone.
    if (own_.isActive()) own_.end();
}

CPagedDC::CPagedDC(QPagedPaintDevice* device, DcKind kind, int logicalDpi)
    : CDC(&own_, kind, logicalDpi), device_(device) {
    if (device_ && own_.begin(device_)) {
        // The method is called through this because the parameter of the same name hides it and
        // may be zero, while the method gives the resolution in use. At 1200 dpi and 96 logical,
        // one unit becomes 12.5 dots.
        const double s = double(device_->logicalDpiX()) / this->logicalDpi();
        own_.scale(s, double(device_->logicalDpiY()) / this->logicalDpi());
        SelectPen(QPen(Qt::black, 1));
        SelectBrush(QBrush(Qt::white));
        SelectFont(currentFont());
    }
}

CPagedDC::~CPagedDC() {
    if (own_.isActive()) own_.end();
}

bool CPagedDC::NewPage() {
    return device_ && own_.isActive() && device_->newPage();
}

// The inverse of the constructor's scale, cut to whole units: 9900 dots at 1200 dpi are 792 units
// at 96.
QSize CPagedDC::pageSize() const {
    if (!device_) return {};
    return QSize(int(double(device_->width()) * logicalDpi() / device_->logicalDpiX()),
                 int(double(device_->height()) * logicalDpi() / device_->logicalDpiY()));
}

} // namespace zan
