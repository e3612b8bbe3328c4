#pragma once

// Implemented by components that make the renderers below them one sorting unit (sorting groups,
// canvases). An isolating scope ignores the scopes above it: a canvas that overrides sorting sorts
// at its own layer and order against everything, whatever group it sits in.

namespace Engine::Rendering
{
struct SortScope
{
    int SortingLayerId = 0;
    int SortingOrder = 0;
    bool Isolates = false;
};

class ISortingScope
{
  public:
    virtual ~ISortingScope() = default;
    // False when this component forms no unit now (a nested canvas that follows its parent).
    virtual bool TryGetSortScope(SortScope& scope) const = 0;
};
} // namespace Engine::Rendering
