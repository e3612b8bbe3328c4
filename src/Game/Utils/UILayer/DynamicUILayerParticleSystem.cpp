/*
 * Computes each lift from the sorting saved at the first use, so repeated lifts replace one
 * another instead of adding up, and a single Cancel undoes them all.
 */
#include "Game/Utils/UILayer/DynamicUILayerParticleSystem.h"

#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Vantrel::Game::Utils::UILayer
{
void DynamicUILayerParticleSystem::Initialize()
{
    if (_isInitialized)
    {
        return;
    }
    _isInitialized = true;
    _renderer = GetGameObject().GetComponent<Engine::Particles::ParticleSystemRenderer>();
    if (_renderer != nullptr)
    {
        _order = _renderer->SortingOrder();
        _layer = _renderer->SortingLayerId();
    }
}

void DynamicUILayerParticleSystem::Apply(const SortingOrder& layer)
{
    Initialize();
    if (_renderer == nullptr)
    {
        return;
    }
    // With an own order of 3, a layer at 200 gives 203 and a later one at 250 gives 253, not 453.
    _renderer->SetSortingOrder(_order + layer.Order);
    _renderer->SetSortingLayerId(layer.Layer);
    GetGameObject().GetScene().MarkChanged();
}

void DynamicUILayerParticleSystem::Cancel()
{
    // Also null before the first Initialize, when there is nothing to put back.
    if (_renderer == nullptr)
    {
        return;
    }
    _renderer->SetSortingOrder(_order);
    _renderer->SetSortingLayerId(_layer);
    GetGameObject().GetScene().MarkChanged();
}
} // namespace Vantrel::Game::Utils::UILayer
