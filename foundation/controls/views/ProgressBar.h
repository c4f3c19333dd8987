#pragma once
// A progress bar that a long operation puts into the first pane (the message
// area) of the main window's status bar for its duration. Made on the stack
// of the operation; its destruction hides the bar and puts the pane's text
// back. Without a main window or status bar it has no window and every call
// does nothing. Its steps and texts are painted at once at a bounded rate
// (RepaintPacer); a change in between is painted by the event loop or by the
// next call that may paint at once, also one that changes nothing.
#include "platform/ui/RepaintPacer.h"

#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QRect>
#include <QStatusBar>
#include <QString>

namespace zan::controls {

class CProgressBar : public QObject {
    Q_OBJECT
public:
    // Every caller passes an empty text, 40, 100, false and 0. Without a
    // status bar given, the one of the application's main window is used.
    explicit CProgressBar(const QString& text = {}, int size = 40, int maxValue = 100, bool smooth = false,
                          int pane = 0, QStatusBar* statusBar = nullptr);
    ~CProgressBar() override;
    CProgressBar(const CProgressBar&) = delete;
    CProgressBar& operator=(const CProgressBar&) = delete;

    void SetRange(int lower, int upper, int step);
    void SetText(const QString& text);
    void SetStep(int step);
    void StepIt();
    void Clear();

    bool HasWindow() const { return !m_bar.isNull(); }
    QProgressBar* Bar() const { return m_bar.data(); }
    int Step() const { return m_nStep; }

    // The pane text of the framework when it is idle.
    static QString IdleMessage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Resize();
    QRect PaneRect() const;
    // Makes the change on `w` and paints it at once when the pacer allows;
    // otherwise the change is marked for the event loop to paint.
    template <class Change> void Paced(QWidget* w, Change&& change);
    // Paints the changes not painted yet, when the pacer allows.
    void PaintPending();

    QPointer<QStatusBar> m_status;
    QPointer<QProgressBar> m_bar;
    int m_nSize = 40;
    int m_nPane = 0;
    int m_nStep = 1;
    QString m_strMessage;
    QString m_strPrevText;
    QRect m_rcOld;
    RepaintPacer m_pacer;
    bool m_statusPending = false, m_barPending = false; // changed since their last paint at once
};

} // namespace zan::controls
