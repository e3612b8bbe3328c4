/*
 * Computes a punch as straight lines between key values that shrink and change sides, one line per
 * swing.
 */
#include "runtime/Tween/PunchCore.h"

#include <algorithm>
#include <cmath>

namespace Tween
{
float PunchOffset(float k, int vibrato, float elasticity, float duration) noexcept
{
    if (k <= 0.0f || k >= 1.0f)
    {
        return 0.0f;
    }
    // Vibrato 10 over 0.5 seconds gives 5 swings; two is the least that can go out and come back.
    const int swings =
        std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
    const float bounce = std::clamp(elasticity, 0.0f, 1.0f);
    // Swing i (0-based) ends at the key value target(i); the last one ends on the start (0).
    const auto target = [swings, bounce](int i)
    {
        if (i >= swings - 1)
        {
            return 0.0f;
        }
        // With 5 swings and a bounce of 1 the key values are 1, -0.8, 0.6, -0.4 and 0.
        const float amplitude = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
        return i % 2 == 0 ? amplitude : -amplitude * bounce;
    };
    const float position = k * static_cast<float>(swings);
    const int swing = std::min(static_cast<int>(position), swings - 1);
    const float from = swing == 0 ? 0.0f : target(swing - 1);
    const float to = target(swing);
    return from + (to - from) * (position - static_cast<float>(swing));
}
} // namespace Tween
