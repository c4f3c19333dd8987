#pragma once
// The modeless progress window of long operations: two centred text lines,
// two progress bars (0 to 100) and Cancel. While it shows, the main window
// is disabled; the operation's loop keeps the interface alive with Pump and
// stops when Pump answers false or the continue flag was cleared by Cancel.
#include "platform/ui/RepaintPacer.h"
#include "ui/views/MainFrame.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zan {

class CWaitDialog : public IWaitProgress {
public:
    // Sets up and shows the window over the application's main window
    // (disabled while the window exists). The caller sets *continueFlag to
    // true before; Cancel sets it to false. An empty caption is "Working",
    // an empty text "Click Cancel to cancel the operation".
    explicit CWaitDialog(bool* continueFlag, const QString& caption = {}, const QString& text = {},
                         QWidget* mainWindow = nullptr);
    ~CWaitDialog() override;
    CWaitDialog(const CWaitDialog&) = delete;
    CWaitDialog& operator=(const CWaitDialog&) = delete;

    // Line 300 and line 301; a null text leaves its line as it is. Nothing
    // once the window is gone.
    void SetMessageText(const QString& first, const QString& second = {}) override;
    // Bar 201 takes first only when it is 0..100 (-1 leaves it alone); bar
    // 200 takes second clamped to 0..100. Nothing once the window is gone.
    // The bars paint at once at a bounded rate (RepaintPacer).
    void SetPercentComplete(int first, int second);
    // The loader's single figure: the second bar (the first left alone).
    void SetPercentComplete(int percent) override { SetPercentComplete(-1, percent); }

    // Processes the pending events. False once the program is quitting
    // (the quit is passed on), true otherwise.
    bool Pump();

    // Cancel: clears the continue flag and closes the window.
    void OnCancel();

    // The window while it exists (tests and screenshots); null after closing.
    QDialog* Window() const { return m_dlg.data(); }
    QLabel* Line(int id) const;      // 300 or 301
    QProgressBar* Bar(int id) const; // 201 or 200
    QPushButton* CancelButton() const;

private:
    void Close();

    bool* m_pContinue;
    QPointer<QDialog> m_dlg;
    QPointer<QDialog> m_closed; // closed, not yet deleted
    QPointer<QWidget> m_mainWindow;
    bool m_bQuitting = false;
    RepaintPacer m_pacer;                  // the bars' immediate paints
    bool m_barPending[2] = {false, false}; // bars 201 and 200 changed since they were painted
};

} // namespace zan
