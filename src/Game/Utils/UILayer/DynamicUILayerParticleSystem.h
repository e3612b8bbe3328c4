#pragma once

#include "Game/Utils/UILayer/SortingOrder.h"
#include "engine/Scene/Component.h"

// Sits on a particle system's object below a raised UI layer and lifts its particles with the
// layer: Apply draws them on the layer's sorting layer at their own order plus the layer's order,
// Cancel puts back the sorting layer and order they had before the first Apply. The renderer's own
// values are read once, by the first Initialize (Apply initializes first). An object without a
// particle renderer changes nothing.

namespace Engine::Particles
{
class ParticleSystemRenderer;
}

namespace Vantrel::Game::Utils::UILayer
{
class DynamicUILayerParticleSystem final : public Engine::Scene::Component
{
  public:
    void Initialize();
    void Apply(const SortingOrder& layer);
    void Cancel();

  private:
    Engine::Particles::ParticleSystemRenderer* _renderer = nullptr;
    int _order = 0;
    int _layer = 0;
    bool _isInitialized = false;
};
} // namespace Vantrel::Game::Utils::UILayer
