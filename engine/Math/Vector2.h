#pragma once

#include <cmath>

// A 2D point or size in world units or screen pixels.

namespace Engine::Math
{
struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) noexcept { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) noexcept { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float k) noexcept { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) noexcept = default;

    float Length() const noexcept { return std::sqrt(x * x + y * y); }
};
} // namespace Engine::Math
