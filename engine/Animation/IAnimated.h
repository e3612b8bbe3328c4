#pragma once

#include <limits>

// Something the animation step of a frame advances: animators, particle systems, animation
// graphs. It receives the frame's scaled and unscaled deltas and picks the one it runs on.
//
// Between steps it says when it next changes what it drives, so that frames run only while
// something moves: SecondsUntilChange counts seconds of the clock it runs on (unscaled when
// RunsOnUnscaledTime, else scaled), 0 when the next step changes something, Still when nothing
// changes until someone sets it going (which happens inside a frame).

namespace Engine::Animation
{
class IAnimated
{
  public:
    static constexpr double Still = std::numeric_limits<double>::infinity();

    virtual ~IAnimated() = default;
    virtual void Advance(float scaledDelta, float unscaledDelta) = 0;
    virtual double SecondsUntilChange() const = 0;
    virtual bool RunsOnUnscaledTime() const { return false; }
};
} // namespace Engine::Animation
