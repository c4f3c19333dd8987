/*
 * Draws the start-up picture in code and shows it in one self-deleting window that a global
 * pointer tracks. The constructor starts a timer and installs an event filter on the whole
 * application; the timer and the filter both end in HideSplashScreen, which undoes the two before
 * it closes the window. The pointer is set on showing and cleared on hiding or destruction, so a
 * second splash cannot start while one is up. The picture is painted once into a pixmap, and
 * paintEvent adds only the version text over it.
 */
#include "ui/views/Splash.h"

#include "app/ZanApp.h"
#include "foundation/text/Language.h"
#include "platform/profile/Profile.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimerEvent>

namespace zan {

bool theHighColour = true;

namespace {
CSplashWindow* g_splash = nullptr;
} // namespace

bool HighColourDisplay(int depth, bool reducedColours) {
    if (reducedColours && depth == 16) return false;
    return depth >= 16;
}

// The window takes its fixed size from this pixmap, and VersionY relies on the heights: y 300 is
// 30 above the bottom edge of 330, y 620 is 40 above that of 660.
QPixmap CSplashWindow::Picture(int productLine) {
    const bool jov = productLine == 2;
    const QSize size = jov ? QSize(640, 660) : QSize(520, 330);
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, jov ? QColor(18, 70, 60) : QColor(16, 52, 96));
    g.setColorAt(1, jov ? QColor(40, 140, 110) : QColor(40, 110, 170));
    // A new QPixmap has undefined pixels, so the fill must cover all of it before the rest is
    // drawn.
    p.fillRect(pix.rect(), g);
    // Air streams across the picture.
    p.setPen(QPen(QColor(255, 255, 255, 60), 3));
    for (int i = 0; i < 6; ++i) {
        const int y = size.height() / 3 + i * 18;
        QPainterPath path(QPointF(0, y));
        path.cubicTo(size.width() * 0.3, y - 30, size.width() * 0.6, y + 30, size.width(), y);
        p.drawPath(path);
    }
    // A unit outline.
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(QColor(255, 255, 255, 30));
    const QRect unit(size.width() / 8, size.height() / 2 - 10, size.width() * 3 / 4, size.height() / 5);
    p.drawRect(unit);
    // Four dividers cut the outline into fifths: at width 520 it starts at x 65 and is 390 wide,
    // so they stand at 143, 221, 299 and 377.
    for (int i = 1; i < 5; ++i)
        p.drawLine(unit.left() + unit.width() * i / 5, unit.top(), unit.left() + unit.width() * i / 5,
                   unit.bottom());
    p.setPen(Qt::white);
    QFont title(QStringLiteral("Verdana"), 34, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(0, 30, size.width(), 70), Qt::AlignCenter,
               jov ? QStringLiteral("Zan Jov") : QStringLiteral("Zan"));
    QFont sub(QStringLiteral("Verdana"), 11);
    p.setFont(sub);
    p.drawText(QRect(0, 100, size.width(), 30), Qt::AlignCenter,
               theTextTable.TextOr(37515, QStringLiteral("Unità di trattamento aria")));
    return pix;
}

CSplashWindow::CSplashWindow(QWidget* parent, int productLine, const QString& version)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_bitmap(Picture(productLine)), m_version(version), m_nProductLine(productLine), m_mainWindow(parent) {
    setObjectName(QStringLiteral("Splash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(m_bitmap.size());
    if (QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    m_nTimer = startTimer(900);
    qApp->installEventFilter(this);
}

// Covers the case where the parent deletes the splash without HideSplashScreen.
CSplashWindow::~CSplashWindow() {
    if (qApp) qApp->removeEventFilter(this);
    if (g_splash == this) g_splash = nullptr;
}

bool CSplashWindow::ShowSplashScreen(QWidget* parent, int productLine, const QString& version) {
    if (!CSplashWnd::Enabled() || g_splash) return false;
    g_splash = new CSplashWindow(parent, productLine, version);
    g_splash->show();
    // Paints at once, as the event loop may not run again until start-up work is done.
    g_splash->repaint();
    return true;
}

bool CSplashWindow::ShowSplashScreen(QWidget* parent, int productLine, const Profile* profile) {
    const QString version =
        profile ? profile->GetProfileString(QStringLiteral("Settings"), QStringLiteral("Version"))
                : QString();
    return ShowSplashScreen(parent, productLine, version);
}

CSplashWindow* CSplashWindow::Current() {
    return g_splash;
}

bool CSplashWindow::PreTranslateAppMessage(const QEvent* event) {
    if (!g_splash || !event) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        g_splash->HideSplashScreen();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress: {
        const auto button = static_cast<const QMouseEvent*>(event)->button();
        // Other buttons, such as back and forward, pass through and leave the splash open.
        if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton) return false;
        g_splash->HideSplashScreen();
        return true;
    }
    default:
        return false;
    }
}

bool CSplashWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the presses that reach a widget (one event, not its propagation).
    if (watched->isWidgetType() && PreTranslateAppMessage(event)) return true;
    return QWidget::eventFilter(watched, event);
}

void CSplashWindow::HideSplashScreen() {
    // Cleared first, so a press handled while closing finds no splash and is not eaten.
    if (g_splash == this) g_splash = nullptr;
    if (qApp) qApp->removeEventFilter(this);
    if (m_nTimer) killTimer(m_nTimer);
    m_nTimer = 0;
    QPointer<QWidget> main = m_mainWindow;
    // Qt defers the deletion, so the object still exists while the timer or filter handler that
    // called this returns.
    close(); // deletes the window
    if (main) main->update();
}

void CSplashWindow::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_nTimer) {
        HideSplashScreen();
        return;
    }
    QWidget::timerEvent(event);
}

void CSplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_bitmap);
    const QScreen* s = screen();
    // Without a screen 32 bits are assumed, which gives true.
    theHighColour = HighColourDisplay(s ? s->depth() : 32, false);
    QFont f(QStringLiteral("Verdana"), 8, QFont::Bold);
    p.setFont(f);
    p.setPen(Qt::white);
    const int y = VersionY(m_nProductLine);
    p.drawText(10, y, QStringLiteral("Version"));
    p.drawText(110, y, QStringLiteral(": %1").arg(m_version));
}

} // namespace zan
