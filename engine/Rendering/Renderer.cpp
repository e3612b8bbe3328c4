#include "engine/Rendering/Renderer.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Engine::Rendering
{
void Renderer::SetSortingLayerId(int id)
{
    if (id != _sortingLayerId)
    {
        _sortingLayerId = id;
        MarkVisualChanged();
    }
}

void Renderer::SetSortingOrder(int order)
{
    if (order != _sortingOrder)
    {
        _sortingOrder = order;
        MarkVisualChanged();
    }
}

void Renderer::MarkVisualChanged() noexcept
{
    // Components are attached before anyone can reach their setters.
    GetGameObject().GetScene().MarkChanged();
}

Affine2 Renderer::WorldAffine(const Scene::Transform& transform) noexcept
{
    const Math::Vector3 origin = transform.TransformPoint({0.0f, 0.0f, 0.0f});
    const Math::Vector3 x = transform.TransformPoint({1.0f, 0.0f, 0.0f});
    const Math::Vector3 y = transform.TransformPoint({0.0f, 1.0f, 0.0f});
    return {x.x - origin.x, y.x - origin.x, origin.x, x.y - origin.y, y.y - origin.y, origin.y};
}
} // namespace Engine::Rendering
