#pragma once
// Message boxes go through one notifier. On a desktop the installed notifier
// shows a dialog; headless and under test the default notifier records each
// message and answers without blocking (scripted answers first, then the
// box's default button).
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace zan {

// Buttons and answers keep the numbers of the message-box convention the
// callers were written against (MB_* and ID*).
enum class MsgButtons {
    Ok = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5
};
enum class MsgIcon { None = 0, Error = 0x10, Question = 0x20, Warning = 0x30, Information = 0x40 };
enum MsgAnswer : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct Message {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int answer = IDOK;
};

class Notifier {
public:
    virtual ~Notifier() = default;
    // Shows (or records) a message and returns the answer (IDOK, IDYES, ...).
    virtual int show(const Message& message) = 0;
};

// Records every message; answers from a script, else the default button
// (OK, Yes, Abort, Retry by the kind of box).
class RecordingNotifier : public Notifier {
public:
    int show(const Message& message) override;

    void scriptAnswer(int answer);
    // True while a scripted answer waits for the next message.
    bool hasScriptedAnswer() const;
    std::vector<Message> messages() const;
    QStringList texts() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Message> messages_;
    std::deque<int> script_;
};

int defaultAnswer(MsgButtons buttons);

// The process-wide notifier. Until a window layer installs its own, it is a
// RecordingNotifier that also writes each message to standard error.
Notifier& notifier();
// Installs a notifier (ownership passes); returns the previous one. Passing
// nullptr restores the default recording notifier.
std::unique_ptr<Notifier> setNotifier(std::unique_ptr<Notifier> n);

// Shorthand used throughout: a message box with title and buttons.
int MessageBox(const QString& text, const QString& title = {}, MsgButtons buttons = MsgButtons::Ok,
               MsgIcon icon = MsgIcon::None);

// For tests: installs a fresh RecordingNotifier for the lifetime of the object
// and gives access to it.
class ScopedRecordingNotifier {
public:
    ScopedRecordingNotifier();
    ~ScopedRecordingNotifier();
    RecordingNotifier& operator*() { return *rec_; }
    RecordingNotifier* operator->() { return rec_; }

private:
    RecordingNotifier* rec_;
    std::unique_ptr<Notifier> previous_;
};

} // namespace zan
