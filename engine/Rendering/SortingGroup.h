#pragma once

// Makes every renderer on this object and below it sort as one unit at the group's layer and
// order: outside renderers draw wholly above or below the group, and inside it the members sort
// among themselves. Groups nest.

#include "engine/Rendering/ISortingScope.h"
#include "engine/Scene/Component.h"

namespace Engine::Rendering
{
class SortingGroup : public Scene::Component, public ISortingScope
{
  public:
    bool TryGetSortScope(SortScope& scope) const override
    {
        scope = {_sortingLayerId, _sortingOrder, false};
        return true;
    }

    int SortingLayerId() const noexcept { return _sortingLayerId; }
    void SetSortingLayerId(int id);
    int SortingOrder() const noexcept { return _sortingOrder; }
    void SetSortingOrder(int order);

  protected:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Changed() noexcept;

    int _sortingLayerId = 0;
    int _sortingOrder = 0;
};
} // namespace Engine::Rendering
