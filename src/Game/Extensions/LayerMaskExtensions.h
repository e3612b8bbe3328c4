#pragma once

#include "engine/Scene/Layers.h"

// Layer-mask bits from the layer indexes that LayerMasks holds. An index is taken modulo 32 (its
// low five bits), as the engine's masks do.

namespace Vantrel::Game::Extensions
{
struct LayerMaskExtensions
{
    static constexpr Engine::Scene::LayerMask Remove(Engine::Scene::LayerMask mask, int layer) noexcept
    {
        return {mask.Bits & ~Bit(layer)};
    }
    static constexpr Engine::Scene::LayerMask Add(Engine::Scene::LayerMask mask, int layer) noexcept
    {
        return {mask.Bits | Bit(layer)};
    }
    // A mask holding only the layer of that index.
    static constexpr Engine::Scene::LayerMask Only(int layer) noexcept { return {Bit(layer)}; }

  private:
    static constexpr std::uint32_t Bit(int layer) noexcept
    {
        return 1u << (static_cast<std::uint32_t>(layer) & 31u);
    }
};
} // namespace Vantrel::Game::Extensions
