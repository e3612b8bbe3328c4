#pragma once

#include "engine/Math/Vector2.h"

// An axis-aligned rectangle given by its lower-left corner and its size.

namespace Engine::Math
{
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool Contains(Vector2 p) const noexcept
    {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) noexcept = default;
};
} // namespace Engine::Math
