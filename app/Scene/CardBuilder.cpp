/*
 * Assembles one card as a root with an inner face, and returns the facade on the root. Parts are
 * made from the inside out, because the views take references to the renderers and the facade
 * takes references to the views and the input. The sorting layers must be defined before the call,
 * since their id is looked up first.
 */
#include "app/Scene/CardBuilder.h"

#include "Game/Cards/CardFacade.h"
#include "Game/Cards/CardInput.h"
#include "Game/Cards/CardSkinView.h"
#include "Game/Cards/CardView.h"
#include "app/Scene/TableLayers.h"
#include "app/Scene/TableLayout.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"

#include <string>
#include <vector>

namespace App::Scene
{
namespace
{
using Vantrel::Game::Cards::Skin::FrontElement;

// Faces draw over the background; the back is drawn alone (the face is culled when turned away).
constexpr int BackgroundOrder = 0;
constexpr int MarkOrder = 1;
constexpr int BackOrder = 2;
} // namespace

Vantrel::Game::Cards::CardFacade& BuildCard(Engine::Scene::Scene& scene, Engine::Scene::Transform* parent)
{
    using namespace Vantrel::Game::Cards;
    const int cardsSorting = SortingLayerIdOf(TableLayers::CardsSorting);
    // Declared before the first object and alive until the return, so the batch spans the whole
    // build.
    Engine::Scene::Scene::CallbackBatch batch(scene);

    Engine::Scene::GameObject& root = scene.CreateObject("Card", parent);
    root.SetLayer(TableLayers::Cards);
    auto& group = root.AddComponent<Engine::Rendering::SortingGroup>();
    group.SetSortingLayerId(cardsSorting);
    // The collider sits on the root, so turning the face does not turn it.
    root.AddComponent<Engine::Events::BoxCollider2D>(TableLayout::Card);
    auto& input = root.AddComponent<CardInput>();

    Engine::Scene::GameObject& face = scene.CreateObject("Face", &root.GetTransform());
    std::vector<FrontElementData> slots;
    std::vector<Engine::Rendering::SpriteRenderer*> renderers;
    // Each element goes into two lists: slots keeps its name and transform for the skin view,
    // while renderers is a flat list for the card view. With the back added below, renderers ends
    // at seven entries and slots at six.
    for (FrontElement element : {FrontElement::Background, FrontElement::TopLeft, FrontElement::TopRight,
                                 FrontElement::Middle, FrontElement::BottomLeft, FrontElement::BottomRight})
    {
        Engine::Scene::GameObject& slot =
            scene.CreateObject(std::string(Skin::ToString(element)), &face.GetTransform());
        auto& renderer = slot.AddComponent<Engine::Rendering::SpriteRenderer>();
        renderer.SetSortingLayerId(cardsSorting);
        renderer.SetSortingOrder(element == FrontElement::Background ? BackgroundOrder : MarkOrder);
        slots.push_back({element, &slot.GetTransform(), &renderer});
        renderers.push_back(&renderer);
    }
    Engine::Scene::GameObject& back = scene.CreateObject("Back", &face.GetTransform());
    // With the face at 0 degrees the back stands at 180 and is turned away; with the face at 180
    // it reaches 360 and looks at the viewer.
    back.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto& backRenderer = back.AddComponent<Engine::Rendering::SpriteRenderer>();
    backRenderer.SetSortingLayerId(cardsSorting);
    backRenderer.SetSortingOrder(BackOrder);
    renderers.push_back(&backRenderer);

    auto& view = face.AddComponent<CardView>(group, renderers);
    auto& skinView = face.AddComponent<CardSkinView>(slots, backRenderer);
    // Added last because it needs the two views and the input to exist already.
    return root.AddComponent<CardFacade>(view, input, skinView);
}
} // namespace App::Scene
