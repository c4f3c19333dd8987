/*
 * Routes message boxes to one replaceable process-wide notifier, by default one that echoes to
 * standard error and records. The recording kind takes the oldest scripted answer, or else the
 * default for the box's buttons, and stores the message with the answer it gave. A scope object
 * swaps in a fresh recorder and puts the previous notifier back when it ends.
 */
#include "platform/ui/Notifier.h"

#include <cstdio>

namespace zan {

int defaultAnswer(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return IDOK;
    case MsgButtons::AbortRetryIgnore:
        return IDABORT;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo:
        return IDYES;
    case MsgButtons::RetryCancel:
        return IDRETRY;
    }
    // Reached only with a value that is none of the enumerators.
    return IDOK;
}

int RecordingNotifier::show(const Message& message) {
    std::lock_guard lock(mutex_);
    // Copied so that the stored message carries the answer given. With IDNO scripted once, two
    // YesNo boxes in a row answer 7, then 6.
    Message m = message;
    if (!script_.empty()) {
        m.answer = script_.front();
        script_.pop_front();
    } else {
        m.answer = defaultAnswer(m.buttons);
    }
    messages_.push_back(m);
    return m.answer;
}

void RecordingNotifier::scriptAnswer(int answer) {
    std::lock_guard lock(mutex_);
    script_.push_back(answer);
}

bool RecordingNotifier::hasScriptedAnswer() const {
    std::lock_guard lock(mutex_);
    return !script_.empty();
}

std::vector<Message> RecordingNotifier::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

QStringList RecordingNotifier::texts() const {
    std::lock_guard lock(mutex_);
    QStringList out;
    for (const auto& m : messages_)
        out << m.text;
    return out;
}

void RecordingNotifier::clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
    script_.clear();
}

namespace {

// The default: records and echoes to standard error, so that a headless run
// shows what a desktop run would have shown in a box.
class ConsoleNotifier : public RecordingNotifier {
public:
    int show(const Message& message) override {
        const QByteArray title = message.title.toUtf8();
        const QByteArray text = message.text.toUtf8();
        std::fprintf(stderr, "%s%s%s\n", title.constData(), title.isEmpty() ? "" : ": ", text.constData());
        return RecordingNotifier::show(message);
    }
};

std::mutex g_mutex;
std::unique_ptr<Notifier>& slot() {
    static std::unique_ptr<Notifier> n = std::make_unique<ConsoleNotifier>();
    return n;
}

} // namespace

Notifier& notifier() {
    std::lock_guard lock(g_mutex);
    return *slot();
}

std::unique_ptr<Notifier> setNotifier(std::unique_ptr<Notifier> n) {
    std::lock_guard lock(g_mutex);
    // Null is replaced before the swap, so the slot never becomes empty and notifier() can
    // dereference it unchecked.
    if (!n) n = std::make_unique<ConsoleNotifier>();
    std::swap(n, slot());
    return n;
}

int MessageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon) {
    return notifier().show(Message{text, title, buttons, icon, IDOK});
}

ScopedRecordingNotifier::ScopedRecordingNotifier() {
    auto rec = std::make_unique<RecordingNotifier>();
    // Taken before the move, which leaves rec null; the slot owns the recorder from then on.
    rec_ = rec.get();
    previous_ = setNotifier(std::move(rec));
}

ScopedRecordingNotifier::~ScopedRecordingNotifier() {
    // The recorder handed back by this call is destroyed at once, so references to it end with
    // this object. Nested scopes must end in reverse order to restore the right notifier.
    setNotifier(std::move(previous_));
}

} // namespace zan
