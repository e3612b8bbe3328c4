/*
 * Creates the object that carries dragged cards and returns its selection pile component, with a
 * sorting group that lifts whatever hangs under it above the table.
 */
#include "app/Scene/SelectionPileBuilder.h"

#include "Game/Piles/SelectionPile.h"
#include "app/Scene/TableLayers.h"
#include "app/Scene/TableLayout.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Scene/Scene.h"

namespace App::Scene
{
Vantrel::Game::Piles::SelectionPile& BuildSelectionPile(Engine::Scene::Scene& scene,
                                                        Engine::Scene::Transform* parent)
{
    Engine::Scene::Scene::CallbackBatch batch(scene);
    Engine::Scene::GameObject& selection = scene.CreateObject("Selection", parent);
    selection.SetLayer(TableLayers::Cards);
    auto& group = selection.AddComponent<Engine::Rendering::SortingGroup>();
    // The object's own layer is the cards' one; what puts it in front is this separate sorting
    // layer, which the group applies to its children as a whole.
    group.SetSortingLayerId(SortingLayerIdOf(TableLayers::DragSorting));
    group.SetSortingOrder(TableLayout::DragOrder);
    return selection.AddComponent<Vantrel::Game::Piles::SelectionPile>();
}
} // namespace App::Scene
