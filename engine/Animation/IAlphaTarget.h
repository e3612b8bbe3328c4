#pragma once

// A component that draws with an alpha an animation clip may key (sprites, images, texts,
// canvas groups). The animator finds the first such component of the keyed object.

namespace Engine::Animation
{
class IAlphaTarget
{
  public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};
} // namespace Engine::Animation
