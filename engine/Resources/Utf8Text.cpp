/*
 * Validates UTF-8 and builds short printable quotes from arbitrary bytes. SequenceLength judges
 * one character at a time; IsValidUtf8 stops at its first 0, whereas QuotePrefix escapes that byte
 * and goes on.
 */
#include "engine/Resources/Utf8Text.h"

#include <cstdint>

namespace Engine::Resources
{
namespace
{
// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t at) noexcept
{
    // Requires `at` to be below text.size(). The bytes go through uint8_t because plain char may
    // be signed.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80)
    {
        return 1;
    }
    std::size_t length = 0;
    // Range allowed for the second byte, narrowed below for some leads. E0 80 80 fails because E0
    // needs at least A0; ED A0 80, a surrogate, fails because ED allows at most 9F.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    // C0 and C1 fall through to 0, as they could start only overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        length = 2;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;  // no overlong forms
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    }
    else
    {
        return 0;
    }
    // Must precede the reads below, which would otherwise run past a sequence cut off at the end.
    if (at + length > text.size())
    {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high)
    {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i)
    {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
        {
            return 0;
        }
    }
    return length;
}

void AppendEscapedByte(std::string& out, std::uint8_t value)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += "\\x";
    // High half first: 0x1F becomes \x1f.
    out += Hex[value >> 4];
    out += Hex[value & 0x0F];
}
} // namespace

bool IsValidUtf8(std::string_view text) noexcept
{
    for (std::size_t i = 0; i < text.size();)
    {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0)
        {
            return false;
        }
        i += length;
    }
    return true;
}

// `length` counts bytes of the source, not of the result, which grows with quotes, escapes and
// dots: one byte 0x01 is written as four characters.
std::string QuotePrefix(std::string_view text, std::size_t length)
{
    std::string out = "\"";
    std::size_t i = 0;
    while (i < text.size())
    {
        const std::size_t sequence = SequenceLength(text, i);
        // An invalid byte is taken alone, so the loop always advances and picks up again at the
        // next byte.
        const std::size_t taken = sequence == 0 ? 1 : sequence;
        // With length 32 and a two-byte character at offset 31, 31 + 2 exceeds 32, so the quote
        // ends after 31 bytes.
        if (i + taken > length)
        {
            break;
        }
        const char c = text[i];
        if (sequence == 0)
        {
            AppendEscapedByte(out, static_cast<std::uint8_t>(c));
        }
        else if (c == '"' || c == '\\')
        {
            out += '\\';
            out += c;
        }
        else if (c == '\n')
        {
            out += "\\n";
        }
        else if (c == '\t')
        {
            out += "\\t";
        }
        else if (c == '\r')
        {
            out += "\\r";
        }
        else if (sequence == 1 && (static_cast<std::uint8_t>(c) < 0x20 || c == 0x7F))
        {
            AppendEscapedByte(out, static_cast<std::uint8_t>(c));
        }
        else
        {
            out.append(text, i, taken);
        }
        i += taken;
    }
    out += '"';
    if (i < text.size())
    {
        out += "...";
    }
    return out;
}
} // namespace Engine::Resources
