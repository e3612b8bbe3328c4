/*
 * Parses hex colour text into float channels, writing the result only once the whole text has
 * proved valid, so a failed parse leaves the caller's colour as it was.
 */
#include "engine/Rendering/Color.h"

#include <cstring>

namespace Engine::Rendering
{
namespace
{
int HexDigit(char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

bool Color::TryParseHex(const char* text, Color& result) noexcept
{
    if (text == nullptr || text[0] != '#')
        return false;
    const std::size_t length = std::strlen(text + 1);
    if (length != 6 && length != 8)
        return false;
    // Six digits fill only the first three channels, so alpha stays 1.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < length / 2; ++i)
    {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return false;
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128, which becomes about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    result = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}
} // namespace Engine::Rendering
