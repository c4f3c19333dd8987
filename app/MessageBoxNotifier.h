#pragma once
// The notifier of a desktop run: each message in a modal message box.
#include "platform/ui/Notifier.h"

namespace zan {

class MessageBoxNotifier : public Notifier {
public:
    int show(const Message& message) override;
};

} // namespace zan
