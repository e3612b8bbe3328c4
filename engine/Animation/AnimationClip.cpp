/*
 * Turns the time since a clip started into a time within its curves, by wrapping or clamping.
 */
#include "engine/Animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace Engine::Animation
{
float AnimationClip::LocalTime(float time) const noexcept
{
    if (Duration <= 0.0f)
    {
        return 0.0f;
    }
    if (Loop)
    {
        float local = std::fmod(time, Duration);
        // fmod keeps the sign: -0.5 in a 2 s clip stays -0.5 and becomes 1.5.
        return local < 0.0f ? local + Duration : local;
    }
    return std::clamp(time, 0.0f, Duration);
}
} // namespace Engine::Animation
