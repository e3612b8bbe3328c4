#pragma once

#include "engine/Animation/AnimatedProperty.h"
#include "engine/Animation/AnimationCurve.h"

#include <string>
#include <vector>

// A clip: a duration and keyed properties of the animated object and of objects below it.
// A looping clip repeats its curves every Duration seconds; a clip that does not loop holds its
// values from Duration on.

namespace Engine::Animation
{
struct AnimationClipCurve
{
    std::string Path; // "" = the animated object itself; otherwise child names joined by '/'
    AnimatedProperty Property = AnimatedProperty::Alpha;
    AnimationCurve Curve;
};

struct AnimationClip
{
    std::string Name;
    float Duration = 0.0f;
    bool Loop = false;
    std::vector<AnimationClipCurve> Curves;

    // The time within the clip's curves for a time since the clip started.
    float LocalTime(float time) const noexcept;
};
} // namespace Engine::Animation
