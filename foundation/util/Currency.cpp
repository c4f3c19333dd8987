/*
 * Calculates with money as whole ten-thousandths, so addition and subtraction involve no binary
 * rounding. The arithmetic operators first work out the raw result and whether it fits, then leave
 * it to combine to choose the status of the new amount. Operands are not changed.
 */
#include "foundation/util/Currency.h"

namespace zan {

COleCurrency::COleCurrency(std::int64_t units, std::int64_t fractionalUnits) {
    SetCurrency(units, fractionalUnits);
}

COleCurrency COleCurrency::FromRaw(std::int64_t tenThousandths) {
    COleCurrency c;
    c.m_cur = tenThousandths;
    return c;
}

COleCurrency COleCurrency::Invalid() {
    COleCurrency c;
    c.m_status = invalid;
    return c;
}

COleCurrency COleCurrency::Null() {
    COleCurrency c;
    c.m_status = null;
    return c;
}

bool COleCurrency::SetCurrency(std::int64_t units, std::int64_t fractionalUnits) {
    std::int64_t scaled = 0;
    std::int64_t sum = 0;
    // Both steps are checked: (12, 5000) gives 120000 and then 125000, that is 12.5.
    if (__builtin_mul_overflow(units, Scale, &scaled) ||
        __builtin_add_overflow(scaled, fractionalUnits, &sum)) {
        m_cur = 0;
        m_status = invalid;
        return false;
    }
    m_cur = sum;
    m_status = valid;
    return true;
}

bool COleCurrency::IsFailedPrice() const {
    // This is -10001, the raw value that SetCurrency(-1, -1) produces.
    return m_status == valid && m_cur == -Scale - 1;
}

COleCurrency COleCurrency::combine(const COleCurrency& a, const COleCurrency& b, bool ok,
                                   std::int64_t value) {
    // Invalid is tested first, so an invalid and a null operand together give invalid.
    if (a.m_status == invalid || b.m_status == invalid || !ok) return Invalid();
    if (a.m_status == null || b.m_status == null) return Null();
    return FromRaw(value);
}

COleCurrency COleCurrency::operator+(const COleCurrency& other) const {
    std::int64_t r = 0;
    const bool ok = !__builtin_add_overflow(m_cur, other.m_cur, &r);
    return combine(*this, other, ok, r);
}

COleCurrency COleCurrency::operator-(const COleCurrency& other) const {
    std::int64_t r = 0;
    const bool ok = !__builtin_sub_overflow(m_cur, other.m_cur, &r);
    return combine(*this, other, ok, r);
}

COleCurrency COleCurrency::operator-() const {
    std::int64_t r = 0;
    // Only INT64_MIN has no positive counterpart, so only it fails here.
    const bool ok = !__builtin_sub_overflow(std::int64_t{0}, m_cur, &r);
    return combine(*this, *this, ok, r);
}

COleCurrency COleCurrency::operator*(std::int64_t factor) const {
    std::int64_t r = 0;
    const bool ok = !__builtin_mul_overflow(m_cur, factor, &r);
    return combine(*this, *this, ok, r);
}

COleCurrency COleCurrency::operator/(std::int64_t divisor) const {
    // INT64_MIN / -1 does not fit either.
    const bool ok = divisor != 0 && !(divisor == -1 && m_cur == INT64_MIN);
    // The quotient is computed only when allowed, since the excluded cases are undefined in C++.
    // 1.0000 / 3 is 10000 / 3 = 3333, or 0.3333.
    return combine(*this, *this, ok, ok ? m_cur / divisor : 0);
}

bool COleCurrency::operator==(const COleCurrency& other) const {
    if (m_status != other.m_status) return false;
    return m_status != valid || m_cur == other.m_cur;
}

} // namespace zan
