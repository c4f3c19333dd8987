#pragma once
// The section pane's caption with its two caption buttons: the FANselect
// status (kind 118, no action; polled each second until the fan program is
// ready) and the documents folder (kind 117, opened in the desktop's file
// manager). While the offer is locked the pane cannot be closed.
#include <QToolButton>
#include <QWidget>

#include <functional>

class QDockWidget;
class QLabel;
class QTimer;

namespace zan {

class CWorkspaceCaptionButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr int kFolder = 117;
    static constexpr int kFanStatus = 118;
    CWorkspaceCaptionButton(int kind, QWidget* parent);
    int Kind() const { return m_kind; }

private:
    int m_kind;
};

class CWorkspaceCaption : public QWidget {
    Q_OBJECT
public:
    // fanReady: the start-up's FANselect status; docPath: the documents
    // folder; locked: the offer's lock (asked at each close of the pane).
    CWorkspaceCaption(QDockWidget& pane, std::function<bool()> fanReady, std::function<QString()> docPath,
                      std::function<bool()> locked = {});

    CWorkspaceCaptionButton* FanButton() const { return m_fan; }
    CWorkspaceCaptionButton* FolderButton() const { return m_folder; }
    QLabel* Caption() const { return m_caption; }
    bool Polling() const;
    // One tick of the one-second poll.
    void OnTimer();
    // Shows the status picture and tool-tip of the fan button.
    void RefreshFanStatus();
    // Whether the pane may be closed now: not while the offer is locked.
    bool CanBeClosed() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDockWidget& m_pane;
    std::function<bool()> m_fanReady;
    std::function<QString()> m_docPath;
    std::function<bool()> m_locked;
    QLabel* m_icon = nullptr;
    QLabel* m_caption = nullptr;
    CWorkspaceCaptionButton* m_fan = nullptr;
    CWorkspaceCaptionButton* m_folder = nullptr;
    QTimer* m_timer = nullptr;
};

// Puts the caption with its buttons on the section pane's title bar.
CWorkspaceCaption* InstallCaptionButtons(QDockWidget& pane, std::function<bool()> fanReady,
                                         std::function<QString()> docPath, std::function<bool()> locked = {});

} // namespace zan
