#pragma once
// Document update hints: the document broadcasts a hint number, with an
// optional payload, to every attached view; each view checks the number and
// ignores the numbers it does not know. Payloads live on the sender's stack
// for the duration of the broadcast.
#include "platform/ui/MessageBus.h"

#include <cstdint>
#include <memory>

namespace zan {

// Payload with one integer value. Some receivers read it as two 16-bit
// halves (low: view kind, high: drawing code).
class CHintObj {
public:
    explicit CHintObj(int value = 0) : m_nValue(value) {}
    CHintObj(std::uint16_t low, std::uint16_t high)
        : m_nValue(
              static_cast<int>(static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16))) {}
    virtual ~CHintObj() = default;

    std::uint16_t Low() const {
        return static_cast<std::uint16_t>(static_cast<std::uint32_t>(m_nValue) & 0xFFFFu);
    }
    std::uint16_t High() const {
        return static_cast<std::uint16_t>(static_cast<std::uint32_t>(m_nValue) >> 16);
    }

    int m_nValue;
};

// Payload of the fan hints (1044, 1077): the flag tells the part of the unit
// (false supply, true return); the second byte is 0; the third carries the
// caller's value.
class CVentHint : public CHintObj {
public:
    explicit CVentHint(bool ripresa = false, std::uint8_t second = 0, std::uint8_t value = 0)
        : m_bRipresa(ripresa ? 1 : 0), m_bSecond(second), m_bValue(value) {}

    std::uint8_t m_bRipresa;
    std::uint8_t m_bSecond;
    std::uint8_t m_bValue;
};

// A view that receives update hints.
class CHintObserver {
public:
    virtual ~CHintObserver() = default;
    virtual void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) = 0;
};

// The broadcaster (the document holds one; the program's is updateHints()).
class UpdateHints {
public:
    UpdateHints();
    ~UpdateHints();
    UpdateHints(const UpdateHints&) = delete;
    UpdateHints& operator=(const UpdateHints&) = delete;

    // Attaches a view until the connection is dropped. Views are called in
    // the order they were attached; attaching one twice has no effect.
    [[nodiscard]] Connection attach(CHintObserver* view);
    // Sends the hint to every attached view but the sender. A view detached
    // during the broadcast is not called any more; one attached during it is
    // called from the next broadcast on.
    void UpdateAllViews(CHintObserver* sender, long hint, CHintObj* payload = nullptr) const;
    int viewCount() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

UpdateHints& updateHints();

} // namespace zan
