#pragma once

#include <cmath>

// The plain 3D point the tween library computes paths with. Engine types convert to and from it;
// the library knows no engine math.

namespace Tween
{
struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) noexcept
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) noexcept
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator*(Vector3 a, float k) noexcept { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) noexcept = default;

    float Length() const noexcept { return std::sqrt(x * x + y * y + z * z); }
};
} // namespace Tween
