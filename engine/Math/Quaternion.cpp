/*
 * Builds, combines and applies rotations, and converts them to and from Euler degrees. FromEuler
 * and ToEuler must agree on the order y * x * z, since ToEuler reads its angles from the matrix of
 * that product.
 */
#include "engine/Math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Math
{
namespace
{
constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;

float NormalizeDegrees(float degrees) noexcept
{
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    float result = std::fmod(degrees, 360.0f);
    if (result < 0.0f)
    {
        result += 360.0f;
    }
    // Values a hair below 360 come from rounding and mean 0.
    if (result >= 360.0f - 1e-4f)
    {
        result = 0.0f;
    }
    return result;
}
} // namespace

Quaternion operator*(const Quaternion& a, const Quaternion& b) noexcept
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) noexcept
{
    const float length = axis.Length();
    if (length == 0.0f)
    {
        return {};
    }
    const float half = degrees * DegToRad * 0.5f;
    // Dividing by the length lets callers pass an axis of any non-zero length: 90 degrees about
    // (0, 0, 2) gives z = 0.354 * 2 = 0.707 and w = 0.707.
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::FromEuler(Vector3 degrees) noexcept
{
    const Quaternion qx = AngleAxis(degrees.x, {1, 0, 0});
    const Quaternion qy = AngleAxis(degrees.y, {0, 1, 0});
    const Quaternion qz = AngleAxis(degrees.z, {0, 0, 1});
    // The rightmost factor turns the vector first.
    return qy * qx * qz;
}

Vector3 Quaternion::Rotate(Vector3 v) const noexcept
{
    // v' = v + 2w(q x v) + 2(q x (q x v))
    const Vector3 q{x, y, z};
    const auto cross = [](Vector3 a, Vector3 b) {
        return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const Vector3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}

Vector3 Quaternion::ToEuler() const noexcept
{
    // Rotation matrix entries of R = Ry * Rx * Rz.
    const float r00 = 1 - 2 * (y * y + z * z);
    const float r02 = 2 * (x * z + w * y);
    const float r10 = 2 * (x * y + w * z);
    const float r11 = 1 - 2 * (x * x + z * z);
    const float r12 = 2 * (y * z - w * x);
    const float r20 = 2 * (x * z - w * y);
    const float r22 = 1 - 2 * (x * x + y * y);

    // Rounding can push the entry just past 1, where asin would return NaN.
    const float sinX = std::clamp(-r12, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey = 0.0f;
    float ez = 0.0f;
    // asin limits x to a quarter turn either way, so other inputs come back as equal rotations:
    // (180, 0, 0) reads as (0, 180, 180).
    if (std::abs(sinX) < 0.99999f)
    {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    }
    else
    {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        ey = std::atan2(-r20, r00);
    }
    return {NormalizeDegrees(ex * RadToDeg), NormalizeDegrees(ey * RadToDeg),
            NormalizeDegrees(ez * RadToDeg)};
}

bool Quaternion::ApproximatelyEqual(const Quaternion& a, const Quaternion& b, float tolerance) noexcept
{
    // For unit quaternions this is the cosine of half the angle between them, so the default
    // tolerance accepts about half a degree.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::abs(dot) >= 1.0f - tolerance;
}
} // namespace Engine::Math
