#pragma once

// Draws the particles of the ParticleSystem on its object as a burst of sprites flying out from the
// object's position: particle i leaves at its own fixed angle and speed, grows from StartSize and
// fades out over the particle lifetime, tinted by the shared material's colour. It sorts with the
// layer and order of the object's ParticleSystemRenderer, and asks for a new frame while particles
// live.

#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/Sprite.h"

#include <optional>

namespace Engine::Rendering
{
class ParticleBurstRenderer : public Renderer
{
  public:
    void SetSprite(std::optional<Sprite> sprite);
    float Speed() const noexcept { return _speed; }
    void SetSpeed(float unitsPerSecond) noexcept { _speed = unitsPerSecond; }
    float StartSize() const noexcept { return _startSize; }
    void SetStartSize(float worldUnits) noexcept { _startSize = worldUnits; }

    void AppendDraw(RenderContext& context) override;
    bool IsAnimating() const override;

  protected:
    void OnLateUpdate() override;

  private:
    std::optional<Sprite> _sprite;
    float _speed = 2.0f;
    float _startSize = 0.2f;
};
} // namespace Engine::Rendering
