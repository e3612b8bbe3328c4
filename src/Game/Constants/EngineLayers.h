#pragma once

#include "runtime/Lifetime/Subscription.h"

#include <cstdint>
#include <stdexcept>

// The engine project's layer tables, which LayerMasks, SortingLayers and the sorting-order helper
// resolve their values against: the scene's layer names and the renderer's sorting layers. The host
// hands them over once it has defined its layers; each value is resolved on its first use after
// that and kept until the tables change hands (Use again) or the handle is released. Both tables
// must outlive the handle. Main thread only.

namespace Engine::Scene
{
class LayerNames;
}
namespace Engine::Rendering
{
class SortingLayers;
}

namespace Vantrel::Game::Constants
{
// A layer or sorting layer the game needs is not defined, or no tables were handed over.
class MissingLayerError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class EngineLayers
{
  public:
    EngineLayers() = delete;

    // The returned handle takes the tables back (if they are still the current ones).
    [[nodiscard]] static Lifetime::Subscription Use(const Engine::Scene::LayerNames& names,
                                                    const Engine::Rendering::SortingLayers& sortingLayers);

    // Throw MissingLayerError while no tables are handed over.
    static const Engine::Scene::LayerNames& Names();
    static const Engine::Rendering::SortingLayers& Sorting();

    // Grows every time the tables change hands; resolved values remember the version they were
    // resolved at.
    static std::uint64_t Version() noexcept;
};
} // namespace Vantrel::Game::Constants
