/*
 * Turns bytes, subjects and times into text that can stand in a mail header. EncodeSubject first
 * flattens line breaks, then either returns the text or cuts it into pieces that go through Base64
 * one by one. The functions keep no state between calls.
 */
#include "Core/DevTools/Mail/MimeText.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace Vantrel::Core::DevTools::Mail::MimeText
{
namespace
{
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// "=?UTF-8?B?" and "?=" take 12 of an encoded word's 75 characters; 45 bytes make 60 base64 ones.
constexpr std::size_t BytesPerWord = 45;

bool IsPlainAscii(std::string_view text)
{
    for (char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E)
        {
            return false;
        }
    }
    return true;
}

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

std::string Base64(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3)
    {
        // Three bytes become one 24-bit number, read back as four 6-bit indexes: "Man" is
        // 0x4D616E, which gives 19, 22, 5, 46 and so "TWFu". Without the unsigned cast a byte from
        // 0x80 up could be sign-extended and overwrite its neighbours' bits.
        const auto n = (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16) |
                       (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += Alphabet[n & 63];
    }
    // One or two bytes may be left; '=' fills the group to four characters, so "M" gives "TQ=="
    // and "Ma" gives "TWE=".
    if (i + 1 == bytes.size())
    {
        const auto n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += "==";
    }
    else if (i + 2 == bytes.size())
    {
        const auto n = (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16) |
                       (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8);
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string EncodeSubject(std::string_view text)
{
    std::string line(text);
    for (char& c : line)
    {
        if (c == '\r' || c == '\n')
        {
            c = ' ';
        }
    }
    // Plain ASCII longer than 180 bytes is encoded as well, since only the encoded form is folded
    // onto several lines. An empty subject is returned here as empty.
    if (IsPlainAscii(line) && line.size() <= BytesPerWord * 4)
    {
        return line;
    }
    std::string encoded;
    std::size_t begin = 0;
    while (begin < line.size())
    {
        // If byte 45 is the second half of a two-byte character, end moves back to 44 and the
        // character opens the next word. Keeping end above begin makes the loop advance even on a
        // run of stray continuation bytes.
        std::size_t end = std::min(line.size(), begin + BytesPerWord);
        // A word ends on a character boundary, unless one character alone is longer than a word.
        while (end < line.size() && end > begin + 1 && IsContinuationByte(line[end]))
        {
            --end;
        }
        if (!encoded.empty())
        {
            // A line break followed by a blank continues the header; mail readers drop that gap
            // between two encoded words, so the pieces join without a space.
            encoded += "\r\n ";
        }
        encoded += "=?UTF-8?B?";
        encoded += Base64(std::string_view(line).substr(begin, end - begin));
        encoded += "?=";
        begin = end;
    }
    return encoded;
}

std::string Date(std::chrono::system_clock::time_point time)
{
    static constexpr std::array<const char*, 7> Days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%s, %02d %s %04d %02d:%02d:%02d +0000", Days[utc.tm_wday],
                  utc.tm_mday, Months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text.data();
}
} // namespace Vantrel::Core::DevTools::Mail::MimeText
