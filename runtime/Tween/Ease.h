#pragma once

#include <cmath>
#include <numbers>

// Easing curves: map the linear progress of a tween (0 at its start, 1 at its end) to the share of
// the change applied. Every curve here is monotonic and returns exactly 0 and 1 at the ends.
// A tween that sets no ease uses DefaultEase (OutQuad: fast start, gentle landing); a sequence
// that sets none runs its timeline linearly.

namespace Tween
{
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

// Progress outside [0, 1] is clamped. Inline: every running tween calls it every frame.
inline float Evaluate(Ease ease, float progress) noexcept
{
    const float t = progress <= 0.0f ? 0.0f : (progress >= 1.0f ? 1.0f : progress);
    if (t == 0.0f || t == 1.0f)
    {
        return t;
    }
    constexpr float halfPi = std::numbers::pi_v<float> / 2.0f;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * halfPi);
    case Ease::OutSine:
        return std::sin(t * halfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
    {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case Ease::InOutCubic:
    {
        if (t < 0.5f)
        {
            return 4.0f * t * t * t;
        }
        const float u = 1.0f - t;
        return 1.0f - 4.0f * u * u * u;
    }
    }
    return t;
}

} // namespace Tween
