/*
 * Makes arbitrary text fit for XML names and attribute values, and formats numbers for them. Both
 * text functions decode UTF-8 one code point at a time with NextCodePoint, judge each one and
 * write the result back with AppendUtf8, so malformed input bytes never reach the output. They
 * differ in what they do with a rejected character: a name gets "_" in its place, while a value
 * drops it, or takes U+FFFD for a malformed byte.
 */
#include "Core/Model/XmlText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace Vantrel::Core::Model::XmlText
{
namespace
{
constexpr std::string_view ReplacedCharacters = "() =-+~[]{}!@#$%^&*?*,.'`\";:|\\/";

// The next code point of text at index (advanced), or nothing for a byte that starts no valid UTF-8
// sequence (index then moves past that byte).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& index)
{
    // The caller must ensure index is below text.size(). A failure moves on by one byte only, so a
    // valid character after a broken lead is still read: E2 41 gives nothing and then "A".
    const auto lead = static_cast<unsigned char>(text[index]);
    if (lead < 0x80)
    {
        ++index;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    }
    else
    {
        ++index;
        return std::nullopt;
    }
    if (index + static_cast<std::size_t>(length) > text.size())
    {
        ++index;
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[index + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80)
        {
            ++index;
            return std::nullopt;
        }
        // Each following byte adds six bits: E2 82 AC starts at 2, becomes 0x82 and ends as
        // 0x20AC, the euro sign.
        value = (value << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, such as C0 80 for zero, values beyond Unicode's last code point, and
    // surrogates, which UTF-8 may not encode.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    {
        ++index;
        return std::nullopt;
    }
    index += static_cast<std::size_t>(length);
    return value;
}

// The reverse of NextCodePoint: U+00E9 becomes C3 A9. It does not check c, so callers pass only
// decoded code points or U+FFFD.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
    {
        out += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool InRanges(char32_t c, std::initializer_list<std::pair<char32_t, char32_t>> ranges)
{
    for (const auto& [low, high] : ranges)
    {
        if (c >= low && c <= high)
        {
            return true;
        }
    }
    return false;
}

// XML 1.0 (fifth edition) NameStartChar, without ":" (a colon would read as a namespace prefix).
bool IsNameStartChar(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           InRanges(c, {{0xC0, 0xD6},
                        {0xD8, 0xF6},
                        {0xF8, 0x2FF},
                        {0x370, 0x37D},
                        {0x37F, 0x1FFF},
                        {0x200C, 0x200D},
                        {0x2070, 0x218F},
                        {0x2C00, 0x2FEF},
                        {0x3001, 0xD7FF},
                        {0xF900, 0xFDCF},
                        {0xFDF0, 0xFFFD},
                        {0x10000, 0xEFFFF}});
}

bool IsNameChar(char32_t c)
{
    return IsNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           InRanges(c, {{0x300, 0x36F}, {0x203F, 0x2040}});
}

// Covers tab and line breaks as well, so CleanAttributeValue turns a text of several lines into
// one line with nothing between the parts.
bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}
} // namespace

std::string MakeValidXmlName(std::string_view name)
{
    std::string replaced(name);
    // Working on single bytes is sound before decoding, because the listed characters are all
    // ASCII and the bytes of a longer UTF-8 sequence are 0x80 or above.
    for (char& c : replaced)
    {
        if (ReplacedCharacters.find(c) != std::string_view::npos)
        {
            c = '_';
        }
    }
    // Keeps a leading digit by putting "_" before it: "3D" becomes "_3D". Without this step the
    // loop below would reject the 3 as a first character and give "_D".
    if (!replaced.empty() && replaced.front() >= '0' && replaced.front() <= '9')
    {
        replaced.insert(replaced.begin(), '_');
    }
    std::string valid;
    valid.reserve(replaced.size());
    std::size_t index = 0;
    while (index < replaced.size())
    {
        const std::optional<char32_t> c = NextCodePoint(replaced, index);
        // An empty result means this is the first character, for which the stricter rule holds.
        const bool allowed = c && (valid.empty() ? IsNameStartChar(*c) : IsNameChar(*c));
        if (allowed)
        {
            AppendUtf8(valid, *c);
        }
        else
        {
            valid += '_';
        }
    }
    // Each pass of the loop appends something, so only an empty name ends up here as "_".
    return valid.empty() ? std::string("_") : valid;
}

std::string CleanAttributeValue(std::string_view value)
{
    std::string clean;
    clean.reserve(value.size());
    std::size_t index = 0;
    while (index < value.size())
    {
        const std::optional<char32_t> c = NextCodePoint(value, index);
        if (!c)
        {
            AppendUtf8(clean, 0xFFFD);
        }
        else if (!IsControl(*c) && *c != 0xFFFE && *c != 0xFFFF)
        {
            AppendUtf8(clean, *c);
        }
    }
    return clean;
}

std::string FormatNumber(double value)
{
    if (!std::isfinite(value))
    {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    // Also catches negative zero, which would otherwise be written as "-0".
    if (value == 0.0)
    {
        return "0";
    }
    // to_chars ignores the locale and gives the shortest digits that read back as the same float:
    // 0.1f widened to double is about 0.100000001, yet comes out as "0.1". It writes no
    // terminator, so result.ptr marks the end.
    std::array<char, 64> buffer{};
    // Single precision: the snapshot's numbers are the engine's floats.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<float>(value),
                                      std::chars_format::general);
    return std::string(buffer.data(), result.ptr);
}
} // namespace Vantrel::Core::Model::XmlText
