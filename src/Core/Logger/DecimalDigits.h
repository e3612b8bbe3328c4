#pragma once

#include <cstddef>
#include <string>

// A finite number as decimal digits, for the number formats of the composite formatting: the value
// is 0.D1D2D3... times ten to the power Scale, its sign apart. Digits holds no leading and no
// trailing zeros (none at all for zero), so 120 is "12" with Scale 3 and 0.05 is "5" with Scale -1.

namespace Vantrel::Core::Logger::Detail
{
// "1234567" -> "1,234,567" for the digits of `out` from `start` on.
void InsertGroups(std::string& out, std::size_t start);

struct DecimalDigits
{
    std::string Digits;
    int Scale = 0;
    bool Negative = false;

    // The shortest digits that read back as the same double, or as the same float when `single`.
    static DecimalDigits Shortest(double value, bool single);
    // Every digit of the binary value.
    static DecimalDigits Exact(double value);
    // The value to `count` significant digits, correctly rounded.
    static DecimalDigits Significant(double value, int count);

    bool IsZero() const noexcept { return Digits.empty(); }
    // Keeps `fractionDigits` digits after the point, rounding half away from zero (2.5 to 3, -0.125
    // to -0.13 with two).
    void RoundToFraction(int fractionDigits);
    // The digits with `fractionDigits` of them after the point, without a sign; "," between groups of
    // three integer digits when `grouped`.
    void AppendFixed(std::string& out, int fractionDigits, bool grouped) const;
    // The default text of a number: fixed-point, switching to "1.5E+16" and "1E-05" where .NET does
    // (a decimal exponent of at least max(digits, 15), or 7 for a float, or below -4).
    void AppendRoundTrip(std::string& out, bool single) const;
};
} // namespace Vantrel::Core::Logger::Detail
