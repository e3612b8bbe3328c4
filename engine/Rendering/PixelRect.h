#pragma once

// An axis-aligned rectangle of whole pixels, x to the right and y downwards from the top-left corner
// of a screen or texture. Used for atlas regions, damaged areas and clip rectangles.

#include <algorithm>

namespace Engine::Rendering
{
struct PixelSize
{
    int W = 0;
    int H = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) noexcept = default;
};

struct PixelRect
{
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;

    bool IsEmpty() const noexcept { return W <= 0 || H <= 0; }
    int Right() const noexcept { return X + W; }
    int Bottom() const noexcept { return Y + H; }

    bool Contains(int x, int y) const noexcept { return x >= X && y >= Y && x < Right() && y < Bottom(); }

    bool Intersects(const PixelRect& other) const noexcept
    {
        return !IsEmpty() && !other.IsEmpty() && X < other.Right() && other.X < Right() &&
               Y < other.Bottom() && other.Y < Bottom();
    }

    PixelRect Intersection(const PixelRect& other) const noexcept
    {
        const int x0 = std::max(X, other.X);
        const int y0 = std::max(Y, other.Y);
        const int x1 = std::min(Right(), other.Right());
        const int y1 = std::min(Bottom(), other.Bottom());
        if (x1 <= x0 || y1 <= y0)
            return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // The smallest rectangle holding both; an empty rectangle adds nothing.
    PixelRect Union(const PixelRect& other) const noexcept
    {
        if (IsEmpty())
            return other;
        if (other.IsEmpty())
            return *this;
        const int x0 = std::min(X, other.X);
        const int y0 = std::min(Y, other.Y);
        const int x1 = std::max(Right(), other.Right());
        const int y1 = std::max(Bottom(), other.Bottom());
        return {x0, y0, x1 - x0, y1 - y0};
    }

    friend bool operator==(const PixelRect&, const PixelRect&) noexcept = default;
};
} // namespace Engine::Rendering
