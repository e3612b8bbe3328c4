/*
 * Turns linear tween progress into eased progress with one closed formula per curve, after
 * clamping the input to the range 0 to 1.
 */
#include "runtime/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Tween
{
float Evaluate(Ease ease, float progress) noexcept
{
    const float t = progress <= 0.0f ? 0.0f : (progress >= 1.0f ? 1.0f : progress);
    if (t == 0.0f || t == 1.0f)
    {
        // The ends leave before any trigonometry, so rounding in sin or cos cannot keep a finished
        // tween off its exact end value.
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
        // The second half mirrors the first and both meet at 0.5: t = 0.75 gives 1 - 2 * 0.0625 =
        // 0.875.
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
