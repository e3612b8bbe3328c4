/*
 * Looks up keyframe values by binary search, which relies on the constructor having sorted the
 * keys by time.
 */
#include "engine/Animation/AnimationCurve.h"

#include <algorithm>

namespace Engine::Animation
{
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : _keys(std::move(keys)), _interpolation(interpolation)
{
    // The sort is stable, so keys with equal times keep their given order.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

float AnimationCurve::Evaluate(float time, CurveInterpolation interpolation) const noexcept
{
    if (_keys.empty())
    {
        return 0.0f;
    }
    if (time <= _keys.front().Time)
    {
        return _keys.front().Value;
    }
    if (time >= _keys.back().Time)
    {
        return _keys.back().Value;
    }
    // First key strictly after time; the one before it is at or before time.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.Time; });
    // The early returns leave a time strictly between the first and last key, so next is neither
    // begin nor end.
    auto previous = next - 1;
    if (interpolation == CurveInterpolation::Stepped)
    {
        return previous->Value;
    }
    // The span is above zero, as next lies after time. Keys (1, 10) and (3, 20) at 1.5 give t =
    // 0.25 and the value 12.5.
    const float span = next->Time - previous->Time;
    const float t = (time - previous->Time) / span;
    return previous->Value + (next->Value - previous->Value) * t;
}

float AnimationCurve::EndTime() const noexcept
{
    return _keys.empty() ? 0.0f : _keys.back().Time;
}
} // namespace Engine::Animation
