#pragma once

#include "engine/Rendering/SortingLayers.h"

#include <vector>

// Sorting orders and depths of the cards.
//
// Cards in flight draw above every card placed before them: each sequence built for a card that is
// new to its pile takes the next value of a per-match counter, which restarts at 100 at every match
// start, well above the orders of resting cards (their pile indexes, 0 to 51).
//
// GetLayerZ turns a sorting layer and order into a world z so that the pointer raycaster, which
// takes the nearest collider, hits the card that is drawn on top: -(layer value x 1 + order x
// 0.0001), a layer's value being its place among the engine's sorting layers. The layers are read
// from EngineLayers on first use and kept until the tables change hands.
//
// Main thread only.

namespace Vantrel::Game::Helpers
{
class SortingOrderHelper
{
  public:
    SortingOrderHelper() = delete;

    static constexpr float DistanceBetweenLayers = 1.0f;
    static constexpr float DistanceBetweenOrders = 0.0001f;
    static constexpr float CameraDirection = -1.0f;
    static constexpr int BaseCardAnimationSortingOrder = 100;

    static const std::vector<Engine::Rendering::SortingLayer>& Layers();

    // Raises the counter and returns the new value (101 first after a reset).
    static int LastCardAnimationSortingOrder() noexcept;
    static void ResetAnimationSortingOrder() noexcept;
    static bool IsAnimationSortingOrder(int order) noexcept;

    // 0 for an id that names no sorting layer.
    static float GetLayerZ(int sortingLayerId, int sortingOrder);
};
} // namespace Vantrel::Game::Helpers
