/*
 * Provides component-wise float arithmetic that returns new values and leaves its operands alone.
 * Products of two vectors go through the named Scale and InverseScale, as operator* takes only a
 * single factor.
 */
#pragma once

#include "engine/Math/Vector2.h"

#include <cmath>

// A 3D point, direction, Euler angle triple (degrees) or scale.

namespace Engine::Math
{
struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() noexcept = default;
    constexpr Vector3(float x_, float y_, float z_) noexcept : x(x_), y(y_), z(z_) {}
    // Explicit, so a 2D value does not turn into a 3D one unnoticed.
    constexpr explicit Vector3(Vector2 v, float z_ = 0.0f) noexcept : x(v.x), y(v.y), z(z_) {}

    static constexpr Vector3 One() noexcept { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vector2 XY() const noexcept { return {x, y}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) noexcept
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) noexcept
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a) noexcept { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float k) noexcept { return {a.x * k, a.y * k, a.z * k}; }
    // Compares exactly, without a tolerance, so results that differ by rounding are unequal.
    friend constexpr bool operator==(Vector3 a, Vector3 b) noexcept = default;

    // Component-wise product and quotient (scales).
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) noexcept
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 InverseScale(Vector3 a, Vector3 b) noexcept
    {
        // An axis with a zero divisor yields 0 instead of infinity or NaN: (6, 4, 5) by (2, 0, 1)
        // gives (3, 0, 5). It therefore undoes Scale only on axes whose scale is not zero.
        return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f,
                b.z != 0.0f ? a.z / b.z : 0.0f};
    }

    float Length() const noexcept { return std::sqrt(x * x + y * y + z * z); }
};
} // namespace Engine::Math
