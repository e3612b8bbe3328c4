#pragma once

// A colour with straight (not premultiplied) alpha, each channel 0 to 1. Renderers multiply their
// sprite's pixels by it, so white leaves a sprite as drawn and alpha 0 hides it.

#include <algorithm>
#include <cstdint>

namespace Engine::Rendering
{
// Eight bits per channel, in the byte order the draw lists and images use.
struct Rgba8
{
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;

    friend constexpr bool operator==(Rgba8, Rgba8) noexcept = default;
};

struct Color
{
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    static constexpr Color White() noexcept { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() noexcept { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() noexcept { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr Color WithAlpha(float alpha) const noexcept { return {R, G, B, alpha}; }

    friend constexpr Color operator*(Color a, Color b) noexcept
    {
        return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
    }
    friend constexpr bool operator==(Color, Color) noexcept = default;

    Rgba8 ToRgba8() const noexcept
    {
        auto channel = [](float v)
        { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {channel(R), channel(G), channel(B), channel(A)};
    }

    // "#RRGGBB" or "#RRGGBBAA"; false for anything else.
    static bool TryParseHex(const char* text, Color& result) noexcept;
};
} // namespace Engine::Rendering
