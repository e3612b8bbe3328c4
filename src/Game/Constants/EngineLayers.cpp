/*
 * Holds pointers to the engine's two layer tables and turns layer names into cached numbers. Use
 * stores the tables and raises a version; an accessor such as LayerMasks::Cards compares its own
 * cache with that version and looks the name up again only when they differ. The state is shared
 * by the whole process and has no locking.
 */
#include "Game/Constants/EngineLayers.h"

#include "Game/Constants/LayerMasks.h"
#include "Game/Constants/SortingLayers.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Scene/Layers.h"

#include <optional>
#include <string>

namespace Vantrel::Game::Constants
{
namespace
{
// The pointers are borrowed. Use sets and clears both together, so they are either both null or
// both set.
struct Tables
{
    const Engine::Scene::LayerNames* Names = nullptr;
    const Engine::Rendering::SortingLayers* Sorting = nullptr;
    // Starts above every cache's version, so that nothing counts as resolved before the first use.
    std::uint64_t Version = 1;
};

// A function-local static is built on first use, so a call made during static initialisation still
// finds it ready.
Tables& Current() noexcept
{
    static Tables tables;
    return tables;
}

// A value resolved once per version of the tables.
struct Resolved
{
    std::uint64_t Version = 0;
    int Value = 0;
};

template <typename F> int Cached(Resolved& cache, F resolve)
{
    const std::uint64_t version = EngineLayers::Version();
    if (cache.Version != version)
    {
        // The version is stored only after resolve returns. If resolve throws, the cache stays out
        // of date and the next call tries again.
        cache.Value = resolve();
        cache.Version = version;
    }
    return cache.Value;
}

int Layer(Resolved& cache, const char* name)
{
    return Cached(cache,
                  [name]
                  {
                      const int layer = EngineLayers::Names().NameToLayer(name);
                      // Index 0 is a valid layer; only a negative result means the name is
                      // unknown.
                      if (layer < 0)
                      {
                          throw MissingLayerError(std::string("The layer \"") + name +
                                                  "\" is not defined in the scene's layer names");
                      }
                      return layer;
                  });
}

int SortingLayer(Resolved& cache, const char* name)
{
    return Cached(cache,
                  [name]
                  {
                      const int id = EngineLayers::Sorting().IdOf(name);
                      if (id < 0)
                      {
                          throw MissingLayerError(std::string("The sorting layer \"") + name +
                                                  "\" is not defined");
                      }
                      return id;
                  });
}
} // namespace

Lifetime::Subscription EngineLayers::Use(const Engine::Scene::LayerNames& names,
                                         const Engine::Rendering::SortingLayers& sortingLayers)
{
    Tables& tables = Current();
    tables.Names = &names;
    tables.Sorting = &sortingLayers;
    // The handle remembers this number. The first Use gives 2 and a second gives 3; releasing the
    // first handle then finds 3 instead of 2 and leaves the newer tables in place.
    const std::uint64_t version = ++tables.Version;
    return Lifetime::Subscription(
        [version]
        {
            Tables& current = Current();
            if (current.Version == version)
            {
                current.Names = nullptr;
                current.Sorting = nullptr;
                // Without this step, values already cached would still be returned after the
                // tables are gone, instead of raising MissingLayerError.
                ++current.Version;
            }
        });
}

const Engine::Scene::LayerNames& EngineLayers::Names()
{
    if (Current().Names == nullptr)
    {
        throw MissingLayerError("No layer names were handed to the game (EngineLayers::Use)");
    }
    return *Current().Names;
}

const Engine::Rendering::SortingLayers& EngineLayers::Sorting()
{
    if (Current().Sorting == nullptr)
    {
        throw MissingLayerError("No sorting layers were handed to the game (EngineLayers::Use)");
    }
    return *Current().Sorting;
}

std::uint64_t EngineLayers::Version() noexcept
{
    return Current().Version;
}

int LayerMasks::Cards()
{
    // Each accessor needs a cache of its own, because a cache records a version and a value but
    // not the name it belongs to.
    static Resolved cache;
    return Layer(cache, CardsName);
}

int LayerMasks::CardsAnimation()
{
    static Resolved cache;
    return Layer(cache, CardsAnimationName);
}

int LayerMasks::Piles()
{
    static Resolved cache;
    return Layer(cache, PilesName);
}

int LayerMasks::UI()
{
    static Resolved cache;
    return Layer(cache, UIName);
}

int SortingLayers::UI()
{
    // LayerMasks::UI uses the same text "UI" but a different table, so the two numbers are not
    // interchangeable.
    static Resolved cache;
    return SortingLayer(cache, UIName);
}
} // namespace Vantrel::Game::Constants
