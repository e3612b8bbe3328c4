/*
 * Makes GUIDs and converts them to and from text. Parse and ToString share the dash positions of
 * IsDashAt and take the bytes in index order, so written text parses back to an equal value.
 */
#include "Modules/Reporting/Model/Guid.h"

#include <random>

namespace Vantrel::Modules::Reporting::Model
{
namespace
{
constexpr bool IsDashAt(std::size_t index) noexcept
{
    return index == 8 || index == 13 || index == 18 || index == 23;
}

int HexValue(char c) noexcept
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    return -1;
}
} // namespace

Guid Guid::NewGuid()
{
    // Straight from the system's source each time: a few GUIDs a run, and no generator state that a copy of
    // the process would share.
    std::random_device random;
    Guid guid;
    for (std::size_t i = 0; i < guid.Bytes.size(); i += 4)
    {
        const std::uint32_t value = random();
        for (std::size_t b = 0; b < 4; ++b)
        {
            // Lowest byte first: 0x11223344 is stored as 44 33 22 11. Four draws fill the 16
            // bytes.
            guid.Bytes[i + b] = static_cast<std::uint8_t>(value >> (8 * b));
        }
    }
    // The high half becomes the version, 4: 0xAB turns into 0x4B.
    guid.Bytes[6] = static_cast<std::uint8_t>((guid.Bytes[6] & 0x0F) | 0x40);
    // The top two bits become binary 10, the variant: 0xFF turns into 0xBF.
    guid.Bytes[8] = static_cast<std::uint8_t>((guid.Bytes[8] & 0x3F) | 0x80);
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text)
{
    if (text.size() != 36)
    {
        return std::nullopt;
    }
    Guid guid;
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (IsDashAt(i))
        {
            if (text[i] != '-')
            {
                return std::nullopt;
            }
            continue;
        }
        const int high = HexValue(text[i]);
        // Each group has an even number of digits, so a pair never straddles a dash and this step
        // stays inside the 36 characters.
        const int low = HexValue(text[++i]);
        if (high < 0 || low < 0 || IsDashAt(i))
        {
            return std::nullopt;
        }
        guid.Bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return guid;
}

std::string Guid::ToString() const
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text(36, '-');
    std::size_t at = 0;
    for (std::size_t i = 0; i < Bytes.size(); ++i)
    {
        // Steps over a dash already in the filled string: after four bytes, at goes from 8 to 9.
        at += IsDashAt(at) ? 1 : 0;
        text[at++] = Digits[Bytes[i] >> 4];
        text[at++] = Digits[Bytes[i] & 0x0F];
    }
    return text;
}

} // namespace Vantrel::Modules::Reporting::Model
