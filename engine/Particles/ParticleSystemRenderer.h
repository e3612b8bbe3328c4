#pragma once

#include "engine/Particles/ParticleMaterial.h"
#include "engine/Scene/Component.h"

// How a particle system's particles are drawn: the sorting layer (by id) and the order within it,
// and the shared material. The renderer refers to the material and never owns it: the material
// must outlive the renderer or be replaced first.

namespace Engine::Particles
{
class ParticleSystemRenderer : public Scene::Component
{
  public:
    int SortingLayerId() const noexcept { return _sortingLayerId; }
    void SetSortingLayerId(int id) noexcept { _sortingLayerId = id; }
    int SortingOrder() const noexcept { return _sortingOrder; }
    void SetSortingOrder(int order) noexcept { _sortingOrder = order; }

    const ParticleMaterial* SharedMaterial() const noexcept { return _material; }
    void SetSharedMaterial(const ParticleMaterial* material) noexcept { _material = material; }

  private:
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
    const ParticleMaterial* _material = nullptr;
};
} // namespace Engine::Particles
