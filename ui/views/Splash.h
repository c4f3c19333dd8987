#pragma once
// The start-up picture: a frameless window of exactly its picture's size,
// centred on the screen, with the program version written on it. It closes
// after 900 ms, or on the first key or mouse button press anywhere in the
// program (that press is eaten), and repaints the main window.
//
// Start-up switches it on through CSplashWnd::EnableSplashScreen of
// app/ZanApp.h; this is its window.
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace zan {

class Profile;

// True when the display has at least 16 bits per pixel (with the reduced
// colour setting, exactly 16 counts as false); set when the splash paints.
extern bool theHighColour;
bool HighColourDisplay(int depth, bool reducedColours);

class CSplashWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the splash when start-up enabled it and none shows. The
    // version is the profile's Settings\Version. True when it shows.
    static bool ShowSplashScreen(QWidget* parent, int productLine, const QString& version);
    static bool ShowSplashScreen(QWidget* parent, int productLine, const Profile* profile);
    // The splash showing now (null when none).
    static CSplashWindow* Current();
    // A key or mouse-button press closes the splash and is eaten (true).
    static bool PreTranslateAppMessage(const QEvent* event);

    // The picture of a product line: our own, drawn in code.
    static QPixmap Picture(int productLine);
    // Where the version line is written: y 300 (lines 1 and 3) or 620 (line 2).
    static int VersionY(int productLine) { return productLine == 2 ? 620 : 300; }

    // Closes the splash and repaints the main window.
    void HideSplashScreen();
    int ProductLine() const { return m_nProductLine; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSplashWindow(QWidget* parent, int productLine, const QString& version);
    ~CSplashWindow() override;

    QPixmap m_bitmap;
    QString m_version;
    int m_nProductLine;
    int m_nTimer = 0;
    QPointer<QWidget> m_mainWindow;
};

} // namespace zan
