#pragma once

// Where a drawable stands in the drawing order. Its key is the chain of sorting units it belongs to,
// outermost first, ending with itself: a sorting group or a canvas is one unit (its layer, its
// order, its place in the hierarchy) whose members sort among themselves only, so a card's
// renderers never interleave with another card's. Units compare by layer value, then order, then
// place in a depth-first walk of the scene (parents before children, siblings in order). The same
// comparison picks which UI element the pointer hits: the one drawn last.

#include <array>
#include <cstdint>

namespace Engine::Rendering
{
struct SortUnit
{
    int LayerValue = 0;
    int Order = 0;
    std::uint32_t Walk = 0; // depth-first position of the unit's component

    friend constexpr bool operator==(SortUnit, SortUnit) noexcept = default;
};

struct SortKey
{
    static constexpr int MaxDepth = 8;

    std::array<SortUnit, MaxDepth> Units{};
    int Depth = 0;

    // Deeper chains are cut at MaxDepth groups: the innermost groups are then ignored.
    void Push(SortUnit unit) noexcept
    {
        if (Depth < MaxDepth)
            Units[Depth++] = unit;
        else
            Units[MaxDepth - 1] = unit;
    }
};

// True when a draws before (below) b.
inline bool DrawsBefore(const SortKey& a, const SortKey& b) noexcept
{
    const int depth = a.Depth < b.Depth ? a.Depth : b.Depth;
    for (int i = 0; i < depth; ++i)
    {
        const SortUnit& x = a.Units[i];
        const SortUnit& y = b.Units[i];
        if (x.LayerValue != y.LayerValue)
            return x.LayerValue < y.LayerValue;
        if (x.Order != y.Order)
            return x.Order < y.Order;
        if (x.Walk != y.Walk)
            return x.Walk < y.Walk;
    }
    return a.Depth < b.Depth;
}
} // namespace Engine::Rendering
