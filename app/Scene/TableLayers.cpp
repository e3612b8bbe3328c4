/*
 * Connects the table's layer names to the engine's tables and to the game's lookup.
 * DefineTableLayers has to run first, and its handle be kept, for SortingLayerIdOf to find the
 * names.
 */
#include "app/Scene/TableLayers.h"

#include "Game/Constants/EngineLayers.h"
#include "Game/Constants/LayerMasks.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Scene/Layers.h"

#include <string>

namespace App::Scene
{
int SortingLayerIdOf(const char* name)
{
    // A negative id means the name is unknown; it becomes an exception here, so callers never
    // receive one.
    const int id = Vantrel::Game::Constants::EngineLayers::Sorting().IdOf(name);
    if (id < 0)
    {
        throw Vantrel::Game::Constants::MissingLayerError(std::string("The sorting layer \"") + name +
                                                          "\" is not defined");
    }
    return id;
}

Lifetime::Subscription DefineTableLayers(Engine::Scene::LayerNames& names,
                                         Engine::Rendering::SortingLayers& sortingLayers)
{
    using Vantrel::Game::Constants::LayerMasks;
    names.SetName(TableLayers::Cards, LayerMasks::CardsName);
    names.SetName(TableLayers::CardsAnimation, LayerMasks::CardsAnimationName);
    names.SetName(TableLayers::Piles, LayerMasks::PilesName);
    // Missing layers are added in this order, which is what places "Drag" after "Cards". A layer
    // already present is left where it is, so defining twice adds no duplicates.
    for (const char* name :
         {TableLayers::TableSorting, TableLayers::CardsSorting, TableLayers::DragSorting,
          TableLayers::CardsAnimationSorting, TableLayers::EffectsSorting, TableLayers::UISorting})
    {
        if (sortingLayers.IdOf(name) < 0)
        {
            sortingLayers.Add(name);
        }
    }
    return Vantrel::Game::Constants::EngineLayers::Use(names, sortingLayers);
}
} // namespace App::Scene
