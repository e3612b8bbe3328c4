#pragma once

#include "engine/Scene/Layers.h"

// Where a raised UI object draws and how it takes the pointer: the sorting layer (by id) and the
// order within it that its canvas sorts at, whether it gets a UI raycaster of its own, and that
// raycaster's blocking settings (the physics layers whose colliders hide it from the pointer, and
// which kind of objects block it).

namespace Vantrel::Game::Utils::UILayer
{
enum class BlockingObjects
{
    None,
    TwoD,
    ThreeD,
    All,
};

struct SortingOrder
{
    int Layer = 0;
    int Order = 0;
    bool IsRaycasterRequired = false;
    Engine::Scene::LayerMask BlockingMask{};
    UILayer::BlockingObjects BlockingObjects = UILayer::BlockingObjects::None;

    friend bool operator==(const SortingOrder& a, const SortingOrder& b) noexcept
    {
        return a.Layer == b.Layer && a.Order == b.Order && a.IsRaycasterRequired == b.IsRaycasterRequired &&
               a.BlockingMask.Bits == b.BlockingMask.Bits && a.BlockingObjects == b.BlockingObjects;
    }
};
} // namespace Vantrel::Game::Utils::UILayer
