/*
 * Checks, repairs and shortens UTF-8 text. IsValid and Cut both walk the text from sequence to
 * sequence with SequenceLength, which reports 0 for bytes that are not well formed; IsValid stops
 * there, while Cut writes a replacement and moves on by one byte. Sanitize is Cut with a limit
 * that cannot be reached.
 */
#include "Tools/WebTools/Utf8Text.h"

#include <cstdint>
#include <cstring>

namespace Vantrel::Tools::WebTools::Utf8Text
{
namespace
{
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// The length of the well-formed sequence at `at`, or 0 when the bytes there are not one.
std::size_t SequenceLength(std::string_view text, std::size_t at) noexcept
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80)
    {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only begin two-byte forms of ASCII characters.
    if (first >= 0xC2 && first <= 0xDF)
    {
        length = 2;
    }
    else if (first >= 0xE0 && first <= 0xEF)
    {
        length = 3;
        // Only the second byte has a narrowed range. After E0 it starts at A0, which rejects
        // overlong forms such as E0 80 80; after ED it ends at 9F, which rejects the surrogates
        // from U+D800.
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    }
    else if (first >= 0xF0 && first <= 0xF4)
    {
        length = 4;
        // F0 needs at least 90 to exclude overlong forms, and F4 at most 8F, so F4 8F BF BF
        // (U+10FFFF) is the last sequence accepted.
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    }
    else
    {
        return 0;
    }
    if (at + length > text.size())
    {
        return 0;
    }
    const unsigned char second = byte(at + 1);
    if (second < low || second > high)
    {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i)
    {
        if ((byte(at + i) & 0xC0) != 0x80)
        {
            return 0;
        }
    }
    return length;
}
} // namespace

bool IsValid(std::string_view text) noexcept
{
    for (std::size_t at = 0; at < text.size();)
    {
        // Most texts are ASCII: those bytes need no decoding, eight at a time.
        std::uint64_t word = 0;
        if (at + sizeof word <= text.size())
        {
            std::memcpy(&word, text.data() + at, sizeof word);
            // A byte of 80 or above has its top bit set, so a zero result means eight ASCII bytes,
            // whatever the byte order.
            if ((word & 0x8080808080808080ull) == 0)
            {
                at += sizeof word;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[at]) < 0x80)
        {
            ++at;
            continue;
        }
        const std::size_t length = SequenceLength(text, at);
        if (length == 0)
        {
            return false;
        }
        at += length;
    }
    return true;
}

std::string Sanitize(std::string_view text)
{
    // A code point takes at least one byte, so the byte count as the limit cuts nothing.
    return Cut(text, text.size());
}

std::string Cut(std::string_view text, std::size_t maxCodePoints)
{
    std::string result;
    result.reserve(std::min(text.size(), maxCodePoints * 4));
    std::size_t codePoints = 0;
    for (std::size_t at = 0; at < text.size() && codePoints < maxCodePoints; ++codePoints)
    {
        const std::size_t length = SequenceLength(text, at);
        if (length == 0)
        {
            // Each bad byte counts as one code point: "a", FF, "b" cut to 2 gives "a" and U+FFFD.
            result += Replacement;
            ++at;
        }
        else
        {
            result.append(text.substr(at, length));
            at += length;
        }
    }
    return result;
}

} // namespace Vantrel::Tools::WebTools::Utf8Text
