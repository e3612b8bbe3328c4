#pragma once

#include <vector>

// A function of time given by keyframes: linear between keys, or holding each key's value until
// the next one (stepped). Before the first key it has the first key's value, after the last the
// last's. Keys are kept sorted by time; a curve without keys evaluates to 0.

namespace Engine::Animation
{
struct Keyframe
{
    float Time = 0.0f;
    float Value = 0.0f;
};

enum class CurveInterpolation
{
    Linear,
    Stepped,
};

class AnimationCurve
{
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys,
                            CurveInterpolation interpolation = CurveInterpolation::Linear);

    float Evaluate(float time) const noexcept { return Evaluate(time, _interpolation); }
    float Evaluate(float time, CurveInterpolation interpolation) const noexcept;

    const std::vector<Keyframe>& Keys() const noexcept { return _keys; }
    CurveInterpolation Interpolation() const noexcept { return _interpolation; }
    // Time of the last key (0 without keys).
    float EndTime() const noexcept;

  private:
    std::vector<Keyframe> _keys;
    CurveInterpolation _interpolation = CurveInterpolation::Linear;
};
} // namespace Engine::Animation
