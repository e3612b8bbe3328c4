/*
 * Passes a renderer's changes on to its scene, keeping a new look apart from a new place in the
 * drawing order, and flattens its transform to 2D.
 */
#include "engine/Rendering/Renderer.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Engine::Rendering
{
void Renderer::SetSortingLayerId(int id)
{
    // An equal value must not mark the scene, since ParticleBurstRenderer sets this on each late
    // update.
    if (id != _sortingLayerId)
    {
        _sortingLayerId = id;
        MarkOrderChanged();
    }
}

void Renderer::SetSortingOrder(int order)
{
    if (order != _sortingOrder)
    {
        _sortingOrder = order;
        MarkOrderChanged();
    }
}

// Components are attached before anyone can reach their setters.
void Renderer::MarkVisualChanged() noexcept
{
    GetGameObject().GetScene().MarkAppearanceChanged();
}

void Renderer::MarkOrderChanged() noexcept
{
    GetGameObject().GetScene().MarkChanged();
}

Affine2 Renderer::WorldAffine(const Scene::Transform& transform) noexcept
{
    const Scene::LocalToWorld& map = transform.WorldMap();
    // Row by row: x from both axes and the origin, then y; z is dropped.
    return {map.AxisX.x, map.AxisY.x, map.Origin.x, map.AxisX.y, map.AxisY.y, map.Origin.y};
}
} // namespace Engine::Rendering
