#pragma once

#include "runtime/Lifetime/Subscription.h"

// The engine project's layers for the table, which the game resolves by name:
//   physics layers   "Cards" 8 (cards at rest and dragged), "CardsAnimation" 9 (cards a win
//                    animation moves), "Piles" 10 (the pile objects); "UI" is the engine's own 5;
//   sorting layers   after "Default": "Table" (pile marks and highlights), "Cards", "Drag" (the
//                    dragged stack, above every card on the table), "CardsAnimation", "Effects",
//                    "UI".
// DefineTableLayers adds what is missing and hands both tables to the game (EngineLayers::Use);
// the returned handle takes them back. Both tables must outlive it.

namespace Engine::Scene
{
class LayerNames;
}
namespace Engine::Rendering
{
class SortingLayers;
}

namespace App::Scene
{
struct TableLayers
{
    static constexpr int Cards = 8;
    static constexpr int CardsAnimation = 9;
    static constexpr int Piles = 10;

    static constexpr const char* TableSorting = "Table";
    static constexpr const char* CardsSorting = "Cards";
    static constexpr const char* DragSorting = "Drag";
    static constexpr const char* CardsAnimationSorting = "CardsAnimation";
    static constexpr const char* EffectsSorting = "Effects";
    static constexpr const char* UISorting = "UI";
};

// The id of a sorting layer handed to the game; MissingLayerError when it is not defined.
int SortingLayerIdOf(const char* name);

[[nodiscard]] Lifetime::Subscription DefineTableLayers(Engine::Scene::LayerNames& names,
                                                       Engine::Rendering::SortingLayers& sortingLayers);
} // namespace App::Scene
