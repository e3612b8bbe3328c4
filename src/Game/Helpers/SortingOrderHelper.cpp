/*
 * Keeps one process-wide counter for animation orders and a cached copy of the sorting layers,
 * from which it works out card depths.
 */
#include "Game/Helpers/SortingOrderHelper.h"

#include "Game/Constants/EngineLayers.h"

#include <cstdint>

namespace Vantrel::Game::Helpers
{
namespace
{
int& Counter() noexcept
{
    static int counter = SortingOrderHelper::BaseCardAnimationSortingOrder;
    return counter;
}

struct CachedLayers
{
    std::uint64_t Version = 0;
    std::vector<Engine::Rendering::SortingLayer> Layers;
};
} // namespace

const std::vector<Engine::Rendering::SortingLayer>& SortingOrderHelper::Layers()
{
    static CachedLayers cache;
    const std::uint64_t version = Constants::EngineLayers::Version();
    if (cache.Version != version)
    {
        // The version is stored after the layers, so if copying them throws, the next call tries
        // again.
        cache.Layers = Constants::EngineLayers::Sorting().Layers();
        cache.Version = version;
    }
    return cache.Layers;
}

int SortingOrderHelper::LastCardAnimationSortingOrder() noexcept
{
    return ++Counter();
}

void SortingOrderHelper::ResetAnimationSortingOrder() noexcept
{
    Counter() = BaseCardAnimationSortingOrder;
}

bool SortingOrderHelper::IsAnimationSortingOrder(int order) noexcept
{
    // The base value 100 counts as an animation order too, though the counter first gives out 101.
    return order >= BaseCardAnimationSortingOrder;
}

float SortingOrderHelper::GetLayerZ(int sortingLayerId, int sortingOrder)
{
    const auto& layers = Layers();
    for (std::size_t value = 0; value < layers.size(); ++value)
    {
        if (layers[value].Id == sortingLayerId)
        {
            // Layer place 2 with order 5 gives -(2 + 0.0005) = -2.0005. An order of 10000 would
            // span a whole layer, so orders must stay below that.
            return CameraDirection * (static_cast<float>(value) * DistanceBetweenLayers +
                                      static_cast<float>(sortingOrder) * DistanceBetweenOrders);
        }
    }
    return 0.0f;
}
} // namespace Vantrel::Game::Helpers
