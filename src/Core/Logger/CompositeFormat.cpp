/*
 * Expands composite format strings such as "{0,8:F2}" into text appended to a caller's string.
 * AppendComposite copies the literal runs and passes each placeholder to AppendPlaceholder, which
 * parses it, lets the argument append itself and then pads the result. The functions in Detail
 * turn one value into text: integers try their own formats first and otherwise join floating-point
 * values in AppendNumber, which picks a standard format or a custom pattern. Malformed input
 * throws FormatError, and text appended before the throw stays in the output.
 */
#include "Core/Logger/CompositeFormat.h"

#include "Core/Logger/DecimalDigits.h"
#include "Extensions/ArgumentErrors.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

namespace Vantrel::Core::Logger
{
namespace
{
[[noreturn]] void ThrowFormat(const std::string& reason)
{
    throw Extensions::FormatError("Input string was not in a correct format: " + reason + ".");
}

bool IsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

struct StandardFormat
{
    char Letter;
    std::optional<int> Precision;
};

// "F2" -> {F, 2}; "N" -> {N, none}; anything else (custom patterns) -> none.
std::optional<StandardFormat> ParseStandard(std::string_view format)
{
    // At most three characters are taken, a letter and up to two digits, so the precision stays
    // within 0 to 99 and AppendChars can rely on a fixed buffer. "F100" is therefore not a
    // standard format and goes on as a custom pattern.
    if (format.empty() || format.size() > 3 ||
        !((format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z')))
    {
        return std::nullopt;
    }
    if (format.size() == 1)
    {
        return StandardFormat{format[0], std::nullopt};
    }
    int precision = 0;
    for (char c : format.substr(1))
    {
        if (!IsDigit(c))
        {
            return std::nullopt;
        }
        precision = precision * 10 + (c - '0');
    }
    return StandardFormat{format[0], precision};
}

// Appends value with `precision` decimals (or shortest when none) in the given chars format.
void AppendChars(std::string& out, double value, bool single, std::chars_format charsFormat,
                 std::optional<int> precision)
{
    // The widest text: a sign, the 309 integer digits of the largest double, a point and 99 decimals.
    char buffer[512];
    std::to_chars_result result{};
    if (precision)
    {
        // A float is narrowed back before conversion, so that its digits come from the float and
        // not from the double that carries it.
        result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                        charsFormat, *precision)
                        : std::to_chars(buffer, buffer + sizeof buffer, value, charsFormat, *precision);
    }
    else
    {
        result = single
                     ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), charsFormat)
                     : std::to_chars(buffer, buffer + sizeof buffer, value, charsFormat);
    }
    if (result.ec != std::errc())
    {
        ThrowFormat("the number does not fit the text buffer");
    }
    out.append(buffer, result.ptr);
}

// Fixed-point text of the binary value with `precision` decimals, rounded half away from zero;
// `shift` moves the point to the right (2 for a percentage).
void AppendFixedPoint(std::string& out, double value, int precision, bool grouped, int shift)
{
    // Starting from the exact binary value matters for apparent ties: 1.005 is stored slightly
    // below 1.005, so two decimals give "1.00", while 0.125 is exact and gives "0.13".
    Detail::DecimalDigits number = Detail::DecimalDigits::Exact(value);
    if (!number.IsZero())
    {
        // Moving the scale multiplies by a power of ten without touching the digits: 0.1234 with a
        // shift of 2 becomes 12.34 with no binary multiplication error. It has to happen before
        // the rounding, so that the precision counts decimals of the shifted number.
        number.Scale += shift;
    }
    number.RoundToFraction(precision);
    if (number.Negative)
    {
        out += '-';
    }
    number.AppendFixed(out, precision, grouped);
}

// The exponent of E is written with a sign and at least three digits ("1.500000E+003").
void AppendScientific(std::string& out, double value, bool single, int precision, bool upper)
{
    std::string text;
    AppendChars(text, value, single, std::chars_format::scientific, precision);
    // For 1500 with precision 6 the text is "1.500000e+03": the part before 'e' is copied, then
    // the letter in the wanted case, the sign, and "03" padded to "003". The value must be finite,
    // since the text of NaN or infinity has no exponent to split; AppendNumber deals with those
    // first.
    const auto e = text.find('e');
    out.append(text, 0, e);
    out += upper ? 'E' : 'e';
    out += text[e + 1];
    const std::string_view exponent = std::string_view(text).substr(e + 2);
    for (std::size_t i = exponent.size(); i < 3; ++i)
    {
        out += '0';
    }
    out += exponent;
}

// The shortest round-trip form, or the general form of a given precision ("1e+20" -> "1E+20").
void AppendGeneral(std::string& out, double value, bool single, std::optional<int> precision)
{
    const std::size_t start = out.size();
    // A precision of 0 counts as none and gives the shortest form. With a precision of 3, 123456
    // becomes "1.23e+05" and then "1.23E+05".
    if (precision && *precision > 0)
    {
        AppendChars(out, value, single, std::chars_format::general, *precision);
    }
    else
    {
        Detail::DecimalDigits::Shortest(value, single).AppendRoundTrip(out, single);
        return;
    }
    // Only the text appended here is scanned, from start on, so an 'e' in earlier output keeps its
    // case.
    for (std::size_t i = start; i < out.size(); ++i)
    {
        if (out[i] == 'e')
        {
            out[i] = 'E';
        }
    }
}

bool IsPatternChar(char c) noexcept
{
    return c == '0' || c == '#' || c == '.' || c == ',';
}

// Custom patterns round the way .NET's do: the value to 15 significant digits (7 for a float) first,
// then half away from zero to the pattern's decimals.
void AppendCustom(std::string& out, double value, bool single, std::string_view pattern)
{
    // The pattern is cut into prefix, number and suffix around the first unbroken run of pattern
    // characters. "about 0.00 m" gives "about ", "0.00" and " m"; any pattern characters after
    // that run are copied as plain text. A pattern with no such character is written as it stands,
    // without the value.
    const auto first = pattern.find_first_of("0#.,");
    if (first == std::string_view::npos)
    {
        out += pattern;
        return;
    }
    std::size_t last = first;
    while (last < pattern.size() && IsPatternChar(pattern[last]))
    {
        ++last;
    }
    const std::string_view prefix = pattern.substr(0, first);
    const std::string_view number = pattern.substr(first, last - first);
    const std::string_view suffix = pattern.substr(last);
    // A percent sign anywhere scales the value by 100 and is itself printed as part of the prefix
    // or suffix, so 0.256 with "0.0%" gives "25.6%".
    const bool percent = pattern.find('%') != std::string_view::npos;

    const auto point = number.find('.');
    const std::string_view integerPart = number.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
    const auto firstZero = integerPart.find('0');
    int minInteger = 0;
    if (firstZero != std::string_view::npos)
    {
        // Every digit position from the first '0' on is mandatory, a '#' included: "#,##0" needs
        // one integer digit, "0,000" needs four and "0##" needs three. Commas only ask for
        // grouping and are not counted.
        for (char c : integerPart.substr(firstZero))
        {
            minInteger += (c == '0' || c == '#') ? 1 : 0;
        }
    }
    const bool grouped = integerPart.find(',') != std::string_view::npos;
    int maxFraction = 0;
    int minFraction = 0;
    for (std::size_t i = 0; i < fractionPart.size(); ++i)
    {
        if (fractionPart[i] == '0' || fractionPart[i] == '#')
        {
            ++maxFraction;
            if (fractionPart[i] == '0')
            {
                // The last '0' sets the minimum, so a '#' before it is mandatory too: "0.0#"
                // allows two decimals and keeps at least one, "0.#0" keeps both.
                minFraction = maxFraction;
            }
        }
    }

    // This first rounding makes patterns differ from the F format: 1.005 becomes exactly 1.005 at
    // 15 digits, so "0.00" gives "1.01" where F2 gives "1.00".
    Detail::DecimalDigits rounded = Detail::DecimalDigits::Significant(value, single ? 7 : 15);
    if (percent && !rounded.IsZero())
    {
        rounded.Scale += 2;
    }
    rounded.RoundToFraction(maxFraction);
    std::string digits;
    rounded.AppendFixed(digits, maxFraction, false);
    const auto digitsPoint = digits.find('.');
    std::string integerDigits = digits.substr(0, digitsPoint);
    std::string fractionDigits =
        digitsPoint == std::string::npos ? std::string{} : digits.substr(digitsPoint + 1);
    // Optional zeros go from the end only, down to the minimum: with "0.0#", 1.5 is first "1.50"
    // and ends as "1.5", while 2 keeps one zero as "2.0".
    while (static_cast<int>(fractionDigits.size()) > minFraction && fractionDigits.back() == '0')
    {
        fractionDigits.pop_back();
    }
    // A lone zero is dropped and comes back only through the padding below, so 0.5 gives ".5" with
    // "#.##" but "0.5" with "0.0".
    if (integerDigits == "0")
    {
        integerDigits.clear();
    }
    while (static_cast<int>(integerDigits.size()) < minInteger)
    {
        integerDigits.insert(integerDigits.begin(), '0');
    }
    // The sign depends on the digits left after rounding, so -0.001 with "0.00" gives "0.00" and
    // not "-0.00". It goes before the prefix: -5 with "$0" gives "-$5".
    const bool nonZero = integerDigits.find_first_not_of('0') != std::string::npos ||
                         fractionDigits.find_first_not_of('0') != std::string::npos;
    if (value < 0 && nonZero)
    {
        out += '-';
    }
    out += prefix;
    const std::size_t start = out.size();
    out += integerDigits;
    if (grouped)
    {
        // Grouping has to run before the point and the decimals are appended, since it works on
        // everything from start to the end of the output.
        Detail::InsertGroups(out, start);
    }
    if (!fractionDigits.empty())
    {
        out += '.';
        out += fractionDigits;
    }
    out += suffix;
}

// Returns true when it has written the value, and the caller then stops. NaN and infinity ignore
// the format and never reach the digit code, which expects finite numbers.
bool AppendNonFinite(std::string& out, double value)
{
    if (std::isnan(value))
    {
        out += "NaN";
        return true;
    }
    if (std::isinf(value))
    {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

// Formats shared by integers and floating-point values.
void AppendNumber(std::string& out, double value, bool single, std::string_view format)
{
    // This test comes before the format is parsed, so a non-finite value gives its name even with
    // a format letter that would throw for a finite one.
    if (AppendNonFinite(out, value))
    {
        return;
    }
    const auto standard = ParseStandard(format);
    if (!standard)
    {
        AppendCustom(out, value, single, format);
        return;
    }
    switch (standard->Letter)
    {
    case 'F':
    case 'f':
        AppendFixedPoint(out, value, standard->Precision.value_or(2), false, 0);
        return;
    case 'N':
    case 'n':
        AppendFixedPoint(out, value, standard->Precision.value_or(2), true, 0);
        return;
    case 'E':
    case 'e':
        AppendScientific(out, value, single, standard->Precision.value_or(6), standard->Letter == 'E');
        return;
    case 'G':
    case 'g':
    case 'R':
    case 'r':
        AppendGeneral(out, value, single, standard->Precision);
        return;
    case 'P':
    case 'p':
        // The shift of 2 turns the ratio into a percentage, so 0.1234 with P gives "12.34 %".
        AppendFixedPoint(out, value, standard->Precision.value_or(2), false, 2);
        out += " %";
        return;
    default:
        ThrowFormat("unknown numeric format '" + std::string(format) + "'");
    }
}

void AppendDecimal(std::string& out, std::uint64_t magnitude, bool negative, int minDigits)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    if (negative)
    {
        out += '-';
    }
    // The minimum counts digits and not the sign, so -42 with D5 gives "-00042".
    for (auto length = result.ptr - buffer; length < minDigits; ++length)
    {
        out += '0';
    }
    out.append(buffer, result.ptr);
}

void AppendHex(std::string& out, std::uint64_t bits, int minDigits, bool upper)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    for (auto length = result.ptr - buffer; length < minDigits; ++length)
    {
        out += '0';
    }
    for (char* c = buffer; c != result.ptr; ++c)
    {
        out += upper && *c >= 'a' ? static_cast<char>(*c - 'a' + 'A') : *c;
    }
}

// Takes the number in two shapes: magnitude and sign for decimal text, and bits, the 64-bit two's
// complement pattern, for hexadecimal. Hexadecimal output thus has no minus sign: -1 with X gives
// sixteen F digits.
void AppendIntegral(std::string& out, std::uint64_t magnitude, bool negative, std::uint64_t bits,
                    std::string_view format)
{
    if (format.empty())
    {
        AppendDecimal(out, magnitude, negative, 0);
        return;
    }
    const auto standard = ParseStandard(format);
    if (standard && (standard->Letter == 'D' || standard->Letter == 'd'))
    {
        AppendDecimal(out, magnitude, negative, standard->Precision.value_or(0));
        return;
    }
    if (standard && (standard->Letter == 'X' || standard->Letter == 'x'))
    {
        AppendHex(out, bits, standard->Precision.value_or(0), standard->Letter == 'X');
        return;
    }
    // A plain G is caught here so that the integer keeps all its digits; with a precision it goes
    // through double like the remaining formats.
    if (standard && (standard->Letter == 'G' || standard->Letter == 'g') && !standard->Precision)
    {
        AppendDecimal(out, magnitude, negative, 0);
        return;
    }
    const double value = negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
    AppendNumber(out, value, false, format);
}

// Parses "n[,w][:format]" after an opening brace; `i` ends on the closing brace.
void AppendPlaceholder(std::string& out, std::string_view format, std::size_t& i, FormatArgs args)
{
    std::size_t index = 0;
    // On entry `i` is just past the opening brace and may equal the size of the format when that
    // brace was the last character, so each read of format[i] is preceded by a bounds check.
    if (i >= format.size() || !IsDigit(format[i]))
    {
        ThrowFormat("a placeholder needs an argument index");
    }
    while (i < format.size() && IsDigit(format[i]))
    {
        index = index * 10 + static_cast<std::size_t>(format[i] - '0');
        // Checking after each digit stops the number long before it could overflow, however many
        // digits follow. The alignment below has the same limit.
        if (index > 1'000'000)
        {
            ThrowFormat("argument index too large");
        }
        ++i;
    }
    while (i < format.size() && format[i] == ' ')
    {
        ++i;
    }
    long width = 0;
    if (i < format.size() && format[i] == ',')
    {
        ++i;
        while (i < format.size() && format[i] == ' ')
        {
            ++i;
        }
        bool leftAlign = false;
        if (i < format.size() && format[i] == '-')
        {
            leftAlign = true;
            ++i;
        }
        if (i >= format.size() || !IsDigit(format[i]))
        {
            ThrowFormat("an alignment needs a number");
        }
        while (i < format.size() && IsDigit(format[i]))
        {
            width = width * 10 + (format[i] - '0');
            if (width > 1'000'000)
            {
                ThrowFormat("alignment too large");
            }
            ++i;
        }
        while (i < format.size() && format[i] == ' ')
        {
            ++i;
        }
        // The sign of width carries the side: positive aligns right, negative aligns left, and 0
        // means no padding.
        width = leftAlign ? -width : width;
    }
    std::string_view argumentFormat;
    if (i < format.size() && format[i] == ':')
    {
        const std::size_t start = ++i;
        // The format runs to the first closing brace, so it cannot contain a brace of either kind,
        // not even a doubled one.
        while (i < format.size() && format[i] != '}')
        {
            if (format[i] == '{')
            {
                ThrowFormat("unexpected '{' in a placeholder's format");
            }
            ++i;
        }
        argumentFormat = format.substr(start, i - start);
    }
    if (i >= format.size() || format[i] != '}')
    {
        ThrowFormat("a placeholder is not closed");
    }
    // The index is checked only after the whole placeholder is parsed, so a syntax error is
    // reported ahead of a missing argument.
    if (index >= args.size())
    {
        ThrowFormat("index " + std::to_string(index) + " refers to no argument (" +
                    std::to_string(args.size()) + " given)");
    }
    // The argument is written straight to the output and measured afterwards. With 42, "{0,5}"
    // inserts three spaces before it and "{0,-5}" appends three after it. Text wider than the
    // alignment is never cut, and the length counts chars, so a multi-byte character counts more
    // than once.
    const std::size_t start = out.size();
    args[index].AppendTo(out, argumentFormat);
    const std::size_t length = out.size() - start;
    const std::size_t padding = static_cast<std::size_t>(std::labs(width));
    if (padding > length)
    {
        if (width > 0)
        {
            out.insert(start, padding - length, ' ');
        }
        else
        {
            out.append(padding - length, ' ');
        }
    }
}
} // namespace

namespace Detail
{
void AppendBool(std::string& out, bool value)
{
    out += value ? "True" : "False";
}

void AppendInteger(std::string& out, std::int64_t value, std::string_view format)
{
    const bool negative = value < 0;
    // Negating the smallest int64 directly would overflow, so 1 is added before the negation and
    // again after it, in unsigned arithmetic: -5 goes through -4 and 4 to 5, and the smallest
    // value ends as 2^63.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
    AppendIntegral(out, magnitude, negative, static_cast<std::uint64_t>(value), format);
}

void AppendUnsigned(std::string& out, std::uint64_t value, std::string_view format)
{
    AppendIntegral(out, value, false, value, format);
}

void AppendFloating(std::string& out, double value, bool isSinglePrecision, std::string_view format)
{
    if (!format.empty())
    {
        const auto standard = ParseStandard(format);
        // Refused here so that the message names the cause; AppendNumber would only call these
        // letters unknown.
        if (standard && (standard->Letter == 'D' || standard->Letter == 'd' || standard->Letter == 'X' ||
                         standard->Letter == 'x'))
        {
            ThrowFormat("format '" + std::string(format) + "' applies to integers only");
        }
        AppendNumber(out, value, isSinglePrecision, format);
        return;
    }
    // Without a format the value gets its shortest round-trip text, and isSinglePrecision decides
    // whether it has to round-trip as a float or as a double.
    if (!AppendNonFinite(out, value))
    {
        AppendGeneral(out, value, isSinglePrecision, std::nullopt);
    }
}
} // namespace Detail

// Scans for braces and copies the text between them in whole runs, with literalStart marking the
// first character not yet written. For "{{{0}}}" and the argument 7, the first pair gives "{", the
// placeholder gives "7" and the last pair gives "}", so the result is "{7}".
void AppendComposite(std::string& out, std::string_view format, FormatArgs args)
{
    std::size_t literalStart = 0;
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        const char c = format[i];
        if (c != '{' && c != '}')
        {
            continue;
        }
        out.append(format, literalStart, i - literalStart);
        // The doubled brace is tested first, since otherwise "{{" would be parsed as a placeholder
        // and "}}" refused as unmatched.
        if (i + 1 < format.size() && format[i + 1] == c)
        {
            out += c;
            ++i;
        }
        else if (c == '}')
        {
            ThrowFormat("a closing brace without an opening one");
        }
        else
        {
            ++i;
            AppendPlaceholder(out, format, i, args);
        }
        // In both cases that get here `i` is on the last brace consumed, so the next literal run
        // starts one further on.
        literalStart = i + 1;
    }
    // Writes the text after the last brace, or the whole format when it has none; literalStart is
    // at most the size of the format, which append accepts as an empty run.
    out.append(format, literalStart, std::string_view::npos);
}
} // namespace Vantrel::Core::Logger
