#pragma once
// Money amounts: an exact signed 64-bit count of ten-thousandths with a
// status. Arithmetic that leaves the 64-bit range, or that meets an invalid
// operand, gives an invalid amount; a null operand gives a null result.
// Callers test the status (or IsValid) before they use the value.
//
// A failed price is the amount of -1 units and -1 ten-thousandths
// (COleCurrency(-1, -1), that is -1.0001); callers compare with FailedPrice().
#include <cstdint>

namespace zan {

class COleCurrency {
public:
    enum CurrencyStatus { valid = 0, invalid = 1, null = 2 };

    static constexpr std::int64_t Scale = 10000;

    // Zero, valid.
    constexpr COleCurrency() = default;
    // units * 10000 + fractionalUnits (the fraction is added with its sign,
    // so (-1, -1) is -1.0001). Invalid when the sum leaves the 64-bit range.
    COleCurrency(std::int64_t units, std::int64_t fractionalUnits);

    static COleCurrency FromRaw(std::int64_t tenThousandths);
    static COleCurrency Invalid();
    static COleCurrency Null();
    static COleCurrency FailedPrice() { return COleCurrency(-1, -1); }

    // Sets the amount and makes it valid; false (and invalid) on overflow.
    bool SetCurrency(std::int64_t units, std::int64_t fractionalUnits);

    CurrencyStatus GetStatus() const { return m_status; }
    void SetStatus(CurrencyStatus status) { m_status = status; }
    bool IsValid() const { return m_status == valid; }
    bool IsFailedPrice() const;

    // The count of ten-thousandths (meaningful only when valid).
    std::int64_t Raw() const { return m_cur; }
    // Whole units, truncated towards zero, and the signed remainder in
    // ten-thousandths (-1.0001 gives -1 and -1).
    std::int64_t Units() const { return m_cur / Scale; }
    std::int64_t FractionalUnits() const { return m_cur % Scale; }

    COleCurrency operator+(const COleCurrency& other) const;
    COleCurrency operator-(const COleCurrency& other) const;
    COleCurrency operator-() const;
    COleCurrency operator*(std::int64_t factor) const;
    // Division truncates towards zero; dividing by 0 gives an invalid amount.
    COleCurrency operator/(std::int64_t divisor) const;
    COleCurrency& operator+=(const COleCurrency& other) { return *this = *this + other; }
    COleCurrency& operator-=(const COleCurrency& other) { return *this = *this - other; }
    COleCurrency& operator*=(std::int64_t factor) { return *this = *this * factor; }
    COleCurrency& operator/=(std::int64_t divisor) { return *this = *this / divisor; }

    // Equal when both status and amount agree (amounts of non-valid values
    // are not compared). Ordering compares amounts.
    bool operator==(const COleCurrency& other) const;
    bool operator<(const COleCurrency& other) const { return m_cur < other.m_cur; }
    bool operator>(const COleCurrency& other) const { return m_cur > other.m_cur; }
    bool operator<=(const COleCurrency& other) const { return m_cur <= other.m_cur; }
    bool operator>=(const COleCurrency& other) const { return m_cur >= other.m_cur; }

private:
    static COleCurrency combine(const COleCurrency& a, const COleCurrency& b, bool ok, std::int64_t value);

    std::int64_t m_cur = 0;
    CurrencyStatus m_status = valid;
};

} // namespace zan
