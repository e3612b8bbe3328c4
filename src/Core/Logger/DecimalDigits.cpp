/*
 * Breaks floating-point values into decimal digits plus a power of ten, then rounds and writes
 * them as text. The three factories differ in how many digits they ask of std::to_chars, and one
 * parser turns its scientific output into Digits and Scale. Rounding works on those digits as
 * text, so no binary error creeps in after the conversion. AppendFixed pads or cuts but never
 * rounds, so RoundToFraction has to come first when digits must go.
 */
#include "Core/Logger/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Vantrel::Core::Logger::Detail
{
namespace
{
// The digits of a number written by to_chars in scientific form ("-1.25e-03").
DecimalDigits FromScientific(const char* begin, const char* end)
{
    // "1.250e+02" gives the digits "1250" and exponent 2, stored as "125" with Scale 3, since the
    // point moves in front of the first digit.
    DecimalDigits number;
    const char* at = begin;
    if (at != end && *at == '-')
    {
        number.Negative = true;
        ++at;
    }
    for (; at != end && *at != 'e'; ++at)
    {
        if (*at != '.')
        {
            number.Digits += *at;
        }
    }
    int exponent = 0;
    if (at != end)
    {
        ++at;
        // std::from_chars accepts a minus but no plus sign, so the plus is skipped here.
        if (at != end && *at == '+')
        {
            ++at;
        }
        std::from_chars(at, end, exponent);
    }
    const auto first = number.Digits.find_first_not_of('0');
    if (first == std::string::npos)
    {
        // Zero keeps Scale 0 and its sign, so -0.0 stays Negative.
        number.Digits.clear();
        return number;
    }
    number.Digits.erase(number.Digits.find_last_not_of('0') + 1);
    number.Scale = exponent + 1;
    return number;
}
} // namespace

void InsertGroups(std::string& out, std::size_t start)
{
    // Works from the right, so an insertion never shifts the digits still to be split. The strict
    // comparison keeps a comma from landing before the first digit.
    for (std::size_t pos = out.size(); pos > start + 3;)
    {
        pos -= 3;
        out.insert(pos, 1, ',');
    }
}

DecimalDigits DecimalDigits::Shortest(double value, bool single)
{
    char buffer[64];
    // Narrowing to float first matters: 0.1f then yields "1" instead of the longer digits of its
    // double value.
    const auto result =
        single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                               std::chars_format::scientific)
               : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return FromScientific(buffer, result.ptr);
}

DecimalDigits DecimalDigits::Exact(double value)
{
    // A double's binary value has at most 767 significant decimal digits.
    char buffer[800];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 767);
    return FromScientific(buffer, result.ptr);
}

DecimalDigits DecimalDigits::Significant(double value, int count)
{
    char buffer[64];
    // The precision counts digits after the first one, hence count - 1.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                      std::max(count - 1, 0));
    return FromScientific(buffer, result.ptr);
}

void DecimalDigits::RoundToFraction(int fractionDigits)
{
    // Number of leading digits that survive; negative when even the first dropped place lies
    // before the first digit, as for 0.004 to one place (-2 + 1).
    const long keep = static_cast<long>(Scale) + fractionDigits;
    if (keep >= static_cast<long>(Digits.size()))
    {
        return;
    }
    if (keep < 0)
    {
        Digits.clear();
        Scale = 0;
        return;
    }
    const bool up = Digits[static_cast<std::size_t>(keep)] >= '5';
    Digits.resize(static_cast<std::size_t>(keep));
    if (up)
    {
        std::size_t i = Digits.size();
        while (i > 0 && Digits[i - 1] == '9')
        {
            Digits[--i] = '0';
        }
        // Every kept digit was a 9, or none was kept. 9.96 to one place turns "99" into "100" with
        // Scale 2, trimmed to "1", which is 10.
        if (i == 0)
        {
            Digits.insert(Digits.begin(), '1');
            ++Scale;
        }
        else
        {
            ++Digits[i - 1];
        }
    }
    const auto last = Digits.find_last_not_of('0');
    Digits.erase(last == std::string::npos ? 0 : last + 1);
    if (Digits.empty())
    {
        Scale = 0;
    }
}

void DecimalDigits::AppendFixed(std::string& out, int fractionDigits, bool grouped) const
{
    const auto digitAt = [this](long index)
    {
        // Places outside the stored digits read as zero: 0.05 ("5", Scale -1) gets its zero after
        // the point from index -1.
        return index >= 0 && index < static_cast<long>(Digits.size())
                   ? Digits[static_cast<std::size_t>(index)]
                   : '0';
    };
    const std::size_t start = out.size();
    if (Scale <= 0)
    {
        out += '0';
    }
    for (long i = 0; i < Scale; ++i)
    {
        out += digitAt(i);
    }
    // Grouping has to precede the point, because InsertGroups counts from the end of the string.
    if (grouped)
    {
        InsertGroups(out, start);
    }
    if (fractionDigits > 0)
    {
        out += '.';
        for (long i = 0; i < fractionDigits; ++i)
        {
            out += digitAt(Scale + i);
        }
    }
}

void DecimalDigits::AppendRoundTrip(std::string& out, bool single) const
{
    if (Negative)
    {
        out += '-';
    }
    if (IsZero())
    {
        out += '0';
        return;
    }
    const int count = static_cast<int>(Digits.size());
    if (Scale > std::max(count, single ? 7 : 15) || Scale < -3)
    {
        out += Digits[0];
        if (count > 1)
        {
            out += '.';
            out.append(Digits, 1);
        }
        const int exponent = Scale - 1;
        out += exponent < 0 ? "E-" : "E+";
        if (std::abs(exponent) < 10)
        {
            out += '0';
        }
        out += std::to_string(std::abs(exponent));
        return;
    }
    AppendFixed(out, std::max(count - Scale, 0), false);
}
} // namespace Vantrel::Core::Logger::Detail
