#pragma once
// Calls on a Piastre object as a client makes them: straight through a slot
// of the virtual table, or by name or dispid through IDispatch.
#include "platecalc/comlite/Identifiers.h"
#include "platecalc/comlite/Piastre.h"
#include "platecalc/comlite/PiastreMembers.h"

#include <limits>
#include <string>
#include <vector>

namespace ostreltest {

// Inputs that are not numbers, and the value an output holds before a call,
// so that a refused call can be seen to leave it as the caller passed it.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kUntouched = -4242.0;
inline constexpr ostrel::SHORT kUntouchedShort = -4242;

// A new Piastre object of the running test's fresh load (released by the
// holder, before the test ends).
class PiastreObject {
public:
    PiastreObject();
    ~PiastreObject();
    PiastreObject(const PiastreObject&) = delete;
    PiastreObject& operator=(const PiastreObject&) = delete;
    ostrel::IPiastre* operator->() const { return p_; }
    ostrel::IPiastre* get() const { return p_; }

private:
    ostrel::IPiastre* p_ = nullptr;
};

// Calls slot `slot` of the object's virtual table with the arguments given.
template <class... A> ostrel::HRESULT CallSlot(ostrel::IPiastre* p, unsigned slot, A... args) {
    using Fn = ostrel::HRESULT (*)(ostrel::IPiastre*, A...);
    void** table = *reinterpret_cast<void***>(p);
    return reinterpret_cast<Fn>(table[slot])(p, args...);
}

ostrel::VARIANT Short(ostrel::SHORT v);
ostrel::VARIANT Double(double v);

// The dispid of a name through GetIDsOfNames; the HRESULT through `hr`.
ostrel::DISPID DispidOf(ostrel::IPiastre* p, const std::string& name, ostrel::HRESULT* hr = nullptr);

// Invoke with the arguments in call order (reversed here, as IDispatch takes
// them); a put names its value DISPID_PROPERTYPUT.
struct InvokeResult {
    ostrel::HRESULT hr = 0;
    ostrel::VARIANT value{};
    ostrel::UINT argErr = 0xFFFFFFFFu;
};
InvokeResult Invoke(ostrel::IPiastre* p, ostrel::DISPID dispid, ostrel::WORD flags,
                    std::vector<ostrel::VARIANT> args);

} // namespace ostreltest
