#pragma once

#include "engine/Math/Vector3.h"

// A unit rotation. Euler angles are in degrees and apply about z first, then x, then y, so
// FromEuler({0, 180, 0}) turns a card over about its vertical axis.

namespace Engine::Math
{
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static Quaternion Identity() noexcept { return {}; }
    static Quaternion FromEuler(Vector3 degrees) noexcept;
    static Quaternion AngleAxis(float degrees, Vector3 axis) noexcept;

    // Euler angles in degrees, each in [0, 360).
    Vector3 ToEuler() const noexcept;
    Quaternion Inverse() const noexcept { return {-x, -y, -z, w}; }
    Vector3 Rotate(Vector3 v) const noexcept;

    // True when both stand for the same rotation within the tolerance (q and -q are the same).
    static bool ApproximatelyEqual(const Quaternion& a, const Quaternion& b,
                                   float tolerance = 1e-5f) noexcept;

    friend Quaternion operator*(const Quaternion& a, const Quaternion& b) noexcept;
};
} // namespace Engine::Math
