#pragma once

// A 2D affine map (x, y) -> (A x + B y + Tx, C x + D y + Ty). An orthographic view keeps only the x
// and y rows of an object's world matrix, so this is all a sprite needs to reach the screen; a
// negative determinant means the picture is seen from behind (mirrored).

#include <cmath>

namespace Engine::Rendering
{
struct Point2
{
    float X = 0.0f;
    float Y = 0.0f;

    friend constexpr bool operator==(Point2, Point2) noexcept = default;
};

struct Affine2
{
    float A = 1.0f, B = 0.0f, Tx = 0.0f;
    float C = 0.0f, D = 1.0f, Ty = 0.0f;

    static constexpr Affine2 Identity() noexcept { return {}; }
    static constexpr Affine2 Translation(float x, float y) noexcept { return {1.0f, 0.0f, x, 0.0f, 1.0f, y}; }
    static constexpr Affine2 Scale(float x, float y) noexcept { return {x, 0.0f, 0.0f, 0.0f, y, 0.0f}; }

    constexpr Point2 Apply(Point2 p) const noexcept
    {
        return {A * p.X + B * p.Y + Tx, C * p.X + D * p.Y + Ty};
    }
    constexpr float Determinant() const noexcept { return A * D - B * C; }

    // (this * other)(p) = this(other(p))
    constexpr Affine2 operator*(const Affine2& o) const noexcept
    {
        return {A * o.A + B * o.C, A * o.B + B * o.D, A * o.Tx + B * o.Ty + Tx,
                C * o.A + D * o.C, C * o.B + D * o.D, C * o.Tx + D * o.Ty + Ty};
    }

    // The inverse map; a degenerate map inverts to the identity.
    Affine2 Inverse() const noexcept
    {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f)
            return {};
        const float ia = D / det, ib = -B / det, ic = -C / det, id = A / det;
        return {ia, ib, -(ia * Tx + ib * Ty), ic, id, -(ic * Tx + id * Ty)};
    }
};
} // namespace Engine::Rendering
