/*
 * Tells the scene when a group's layer, order or enabled state changes, so that the next frame is
 * not skipped as unchanged.
 */
#include "engine/Rendering/SortingGroup.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Engine::Rendering
{
void SortingGroup::Changed() noexcept
{
    // Components are attached before anyone can reach their setters.
    GetGameObject().GetScene().MarkChanged();
}

void SortingGroup::SetSortingLayerId(int id)
{
    // An equal value leaves the scene unmarked.
    if (id != _sortingLayerId)
    {
        _sortingLayerId = id;
        Changed();
    }
}

void SortingGroup::SetSortingOrder(int order)
{
    if (order != _sortingOrder)
    {
        _sortingOrder = order;
        Changed();
    }
}

void SortingGroup::OnEnabled()
{
    Changed();
}

void SortingGroup::OnDisabled()
{
    Changed();
}
} // namespace Engine::Rendering
