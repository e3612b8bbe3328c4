/*
 * Builds a plain table directly on the host: thirteen piles, the selection pile and a factory for
 * cards. Pile completes the objects that PileObject starts, and BuildCard runs later, whenever the
 * returned factory is called. The "Cards" sorting layer, which DefineLayers adds, has to exist
 * before BuildInterimTable, because its id is read there once and passed on to each card.
 * CardSprites separates the card sprites of an atlas from those of the table.
 */
#include "app/Scene/InterimTableBuilder.h"

#include "Game/Cards/CardFacade.h"
#include "Game/Cards/CardInput.h"
#include "Game/Cards/CardSkinView.h"
#include "Game/Cards/CardView.h"
#include "Game/Cards/FrontElementData.h"
#include "Game/Constants/CardConstants.h"
#include "Game/Constants/LayerMasks.h"
#include "Game/Piles/DeskPileView.h"
#include "Game/Piles/FoundationPileView.h"
#include "Game/Piles/PileBounds.h"
#include "Game/Piles/PileFacade.h"
#include "Game/Piles/PileInput.h"
#include "Game/Piles/SelectionPile.h"
#include "Game/Piles/StockPileView.h"
#include "Game/Piles/WastePileView.h"
#include "app/GameHost.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Rendering/SortingGroup.h"
#include "engine/Rendering/SpriteRenderer.h"

#include <string>

namespace App::Scene
{
namespace
{
namespace M = Vantrel::Modules::Match::Model;
namespace Piles = Vantrel::Game::Piles;
namespace Cards = Vantrel::Game::Cards;
using Vantrel::Game::Constants::CardConstants;

// The numbers for cards and piles are used twice, to name the layers in DefineLayers and to mark
// the objects below, so both places must keep to the same constants.
constexpr int CardsLayer = 8;
constexpr int CardsAnimationLayer = 9;
constexpr int PilesLayer = 10;
constexpr int UILayer = 5;
constexpr float PileStep = 1.45f;
constexpr float TopRowY = 6.4f;
constexpr float DesksY = 4.0f;

float Column(int index)
{
    // Centres seven columns on 0: index 0 gives -4.35, index 3 gives 0 and index 6 gives 4.35.
    return (static_cast<float>(index) - 3.0f) * PileStep;
}

Engine::Scene::GameObject& PileObject(GameHost& host, const std::string& name, const char* placeholderName,
                                      Engine::Math::Vector2 position,
                                      const Engine::Rendering::SpriteAtlas& atlas)
{
    Engine::Scene::GameObject& object = host.Scene().CreateObject(name);
    object.SetLayer(PilesLayer);
    object.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
    object.AddComponent<Engine::Events::BoxCollider2D>(CardConstants::CardSize);
    object.AddComponent<Piles::PileInput>();
    // A missing placeholder is no error: the pile then gets no renderer but keeps its collider and
    // input.
    if (const Engine::Rendering::Sprite* placeholder = atlas.Find(placeholderName))
    {
        auto& renderer = object.AddComponent<Engine::Rendering::SpriteRenderer>();
        renderer.SetSprite(*placeholder);
    }
    return object;
}

template <typename TView> const char* PlaceholderOf()
{
    if constexpr (std::is_same_v<TView, Piles::DeskPileView>)
    {
        return "Placeholder_Desk";
    }
    else if constexpr (std::is_same_v<TView, Piles::FoundationPileView>)
    {
        return "Placeholder_Foundation";
    }
    else if constexpr (std::is_same_v<TView, Piles::WastePileView>)
    {
        return "Placeholder_Waste";
    }
    else
    {
        // Reached by any view type not named above, so a new kind of pile gets the stock's
        // placeholder until it has a branch of its own.
        return "Placeholder_Stock";
    }
}

template <typename TView>
Piles::PileFacade& Pile(GameHost& host, const std::string& name, Engine::Math::Vector2 position,
                        const Engine::Rendering::SpriteAtlas& atlas)
{
    Engine::Scene::GameObject& object = PileObject(host, name, PlaceholderOf<TView>(), position, atlas);
    auto& facade = object.AddComponent<Piles::PileFacade>();
    object.AddComponent<TView>();
    // Decided at compile time from the view type, so only desk piles carry this component.
    if constexpr (std::is_same_v<TView, Piles::DeskPileView>)
    {
        object.AddComponent<Piles::PileBounds>();
    }
    return facade;
}

Cards::CardFacade& BuildCard(GameHost& host, Engine::Scene::Transform& parent, int sortingLayer)
{
    Engine::Scene::Scene& scene = host.Scene();
    // Holds the callbacks back until the function returns, so that no component starts on a
    // half-built card.
    Engine::Scene::Scene::CallbackBatch batch(scene);
    Engine::Scene::GameObject& root = scene.CreateObject("Card", &parent);
    root.SetLayer(CardsLayer);
    auto& group = root.AddComponent<Engine::Rendering::SortingGroup>();
    group.SetSortingLayerId(sortingLayer);
    root.AddComponent<Engine::Events::BoxCollider2D>(CardConstants::CardSize);
    auto& input = root.AddComponent<Cards::CardInput>();
    // The visuals hang under this child while the collider, input and sorting group stay on the
    // root, so turning the child does not turn the collider.
    Engine::Scene::GameObject& inner = scene.CreateObject("Face", &root.GetTransform());
    inner.SetLayer(CardsLayer);
    std::vector<Cards::FrontElementData> slots;
    std::vector<Engine::Rendering::SpriteRenderer*> renderers;
    using Cards::Skin::FrontElement;
    // The order of this list sets the drawing order, since each slot's sorting order is the number
    // of renderers made before it: Background 0, LeftDiagonal 1, and so on to BottomRight 7.
    for (FrontElement element : {FrontElement::Background, FrontElement::LeftDiagonal,
                                 FrontElement::RightDiagonal, FrontElement::Middle, FrontElement::TopLeft,
                                 FrontElement::TopRight, FrontElement::BottomLeft, FrontElement::BottomRight})
    {
        Engine::Scene::GameObject& slot =
            scene.CreateObject(std::string(Cards::Skin::ToString(element)), &inner.GetTransform());
        slot.SetLayer(CardsLayer);
        auto& renderer = slot.AddComponent<Engine::Rendering::SpriteRenderer>();
        renderer.SetSortingOrder(static_cast<int>(renderers.size()));
        slots.push_back({element, &slot.GetTransform(), &renderer});
        renderers.push_back(&renderer);
    }
    Engine::Scene::GameObject& back = scene.CreateObject("Back", &inner.GetTransform());
    back.SetLayer(CardsLayer);
    // Half a turn about the vertical axis makes the back face the opposite way from the front
    // slots.
    back.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto& backRenderer = back.AddComponent<Engine::Rendering::SpriteRenderer>();
    // Added after the loop as the ninth renderer, so CardView gets it in its list while the skin
    // view receives it apart from the front slots.
    renderers.push_back(&backRenderer);
    auto& view = inner.AddComponent<Cards::CardView>(group, renderers);
    auto& skinView = inner.AddComponent<Cards::CardSkinView>(slots, backRenderer);
    return root.AddComponent<Cards::CardFacade>(view, input, skinView);
}
} // namespace

void DefineLayers(GameHost& host)
{
    Engine::Scene::LayerNames& names = host.Scene().Layers();
    names.SetName(CardsLayer, Vantrel::Game::Constants::LayerMasks::CardsName);
    names.SetName(CardsAnimationLayer, Vantrel::Game::Constants::LayerMasks::CardsAnimationName);
    names.SetName(PilesLayer, Vantrel::Game::Constants::LayerMasks::PilesName);
    names.SetName(UILayer, Vantrel::Game::Constants::LayerMasks::UIName);
    Engine::Rendering::SortingLayers& sorting = host.SortingLayers();
    for (const char* layer : {"Piles", "Cards", "UI"})
    {
        // IdOf gives a negative number for an unknown name. The check lets this run again, or on a
        // host that already has the layers, without adding them twice.
        if (sorting.IdOf(layer) < 0)
        {
            sorting.Add(layer);
        }
    }
}

std::vector<Engine::Rendering::Sprite> CardSprites(const Engine::Rendering::SpriteAtlas& atlas)
{
    std::vector<Engine::Rendering::Sprite> sprites;
    for (const Engine::Rendering::Sprite& sprite : atlas.Sprites())
    {
        // A sprite is copied only if it passes both tests: "Placeholder_Desk" and "Highlight" are
        // left out.
        if (!sprite.Name.starts_with("Placeholder_") && sprite.Name != "Highlight")
        {
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

InterimTable BuildInterimTable(GameHost& host, const Engine::Rendering::SpriteAtlas& atlas)
{
    InterimTable table;
    // The top row leaves column 4 empty: the foundations stand at x -4.35, -2.9, -1.45 and 0, then
    // the waste at 2.9 and the stock at 4.35, each in line with a desk below.
    for (int i = 0; i < 4; ++i)
    {
        table.Foundations.push_back(&Pile<Piles::FoundationPileView>(host, "Foundation " + std::to_string(i),
                                                                     {Column(i), TopRowY}, atlas));
    }
    table.Waste = &Pile<Piles::WastePileView>(host, "Waste", {Column(5), TopRowY}, atlas);
    table.Stock = &Pile<Piles::StockPileView>(host, "Stock", {Column(6), TopRowY}, atlas);
    for (int i = 0; i < 7; ++i)
    {
        table.Desks.push_back(
            &Pile<Piles::DeskPileView>(host, "Desk " + std::to_string(i), {Column(i), DesksY}, atlas));
    }
    Engine::Scene::GameObject& selection = host.Scene().CreateObject("Selection");
    selection.SetLayer(CardsLayer);
    table.Selection = &selection.AddComponent<Piles::SelectionPile>();

    Engine::Scene::GameObject& pool = host.Scene().CreateObject("CardPool");
    pool.GetTransform().SetLocalPosition({Column(6), TopRowY + 4.0f, 0.0f});
    const int sortingLayer = host.SortingLayers().IdOf("Cards");
    // Keeps a reference to the host and a pointer to the pool's transform, so it must not be
    // called once either is gone.
    table.CardFactory = [&host, parent = &pool.GetTransform(), sortingLayer]() -> Cards::CardFacade&
    { return BuildCard(host, *parent, sortingLayer); };
    return table;
}
} // namespace App::Scene
