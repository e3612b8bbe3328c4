#pragma once

// Something the animation step of a frame advances: animators, particle systems, animation
// graphs. It receives the frame's scaled and unscaled deltas and picks the one it runs on.

namespace Engine::Animation
{
class IAnimated
{
  public:
    virtual ~IAnimated() = default;
    virtual void Advance(float scaledDelta, float unscaledDelta) = 0;
};
} // namespace Engine::Animation
