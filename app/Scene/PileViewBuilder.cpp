/*
 * Assembles a pile object for the table out of a common base and the components its kind calls
 * for. BuildPileView creates the object with placeholder, collider, input and facade, then a
 * switch adds the view and, for desks and foundations, the highlight and effects. Sprite and
 * AddHighlight make the child objects that draw. The caller gets the facade, while the scene holds
 * the objects.
 */
#include "app/Scene/PileViewBuilder.h"

#include "Game/Piles/DeskPileView.h"
#include "Game/Piles/FoundationLandingEffectView.h"
#include "Game/Piles/FoundationPileView.h"
#include "Game/Piles/FoundationStreakSounds.h"
#include "Game/Piles/PileBounds.h"
#include "Game/Piles/PileFacade.h"
#include "Game/Piles/PileHighlight.h"
#include "Game/Piles/PileInput.h"
#include "Game/Piles/PileScoreEffectView.h"
#include "Game/Piles/StockPileView.h"
#include "Game/Piles/WastePileView.h"
#include "app/Scene/TableLayers.h"
#include "app/Scene/TableLayout.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"

namespace App::Scene
{
namespace
{
using namespace Vantrel::Game::Piles;

// The name returned serves as the atlas key and as the name of the child object, since Sprite uses
// one string for both.
const char* PlaceholderOf(PileKind kind)
{
    switch (kind)
    {
    case PileKind::Desk:
        return "Placeholder_Desk";
    case PileKind::Foundation:
        return "Placeholder_Foundation";
    case PileKind::Waste:
        return "Placeholder_Waste";
    case PileKind::Stock:
        return "Placeholder_Stock";
    }
    // Reached just for a value outside the enumeration; the desk's placeholder stands in so that
    // the function still returns a name.
    return "Placeholder_Desk";
}

Engine::Rendering::SpriteRenderer& Sprite(Engine::Scene::Scene& scene, Engine::Scene::Transform& parent,
                                          const char* name, const Engine::Rendering::SpriteAtlas& sprites,
                                          int order)
{
    Engine::Scene::GameObject& object = scene.CreateObject(name, &parent);
    auto& renderer = object.AddComponent<Engine::Rendering::SpriteRenderer>();
    renderer.SetSprite(sprites.Get(name));
    // The placeholder and the highlight share this sorting layer, so their order numbers decide
    // which is drawn in front.
    renderer.SetSortingLayerId(SortingLayerIdOf(TableLayers::TableSorting));
    renderer.SetSortingOrder(order);
    return renderer;
}

// THighlight must take the glow renderer in its constructor and offer SetIsTrackingEnabled. The
// kind of highlight is the one thing that differs between desks and foundations; the glow is set
// up the same way.
template <typename THighlight>
void AddHighlight(Engine::Scene::Scene& scene, Engine::Scene::GameObject& pile,
                  const Engine::Rendering::SpriteAtlas& sprites)
{
    constexpr float margin = TableLayout::HighlightMargin;
    auto& glow = Sprite(scene, pile.GetTransform(), "Highlight", sprites, TableLayout::HighlightOrder);
    glow.SetDrawMode(Engine::Rendering::SpriteDrawMode::Sliced);
    // The margin counts twice because the glow stands out on both sides of the card. Sliced mode
    // is set first so that the size stretches the middle of the sprite and leaves its borders
    // unscaled.
    glow.SetSize({TableLayout::Card.x + 2.0f * margin, TableLayout::Card.y + 2.0f * margin});
    // The glow starts invisible by its alpha, with its object still active.
    glow.SetAlpha(0.0f);
    // The sprite hangs from its top edge: from just above the pile's first card downwards.
    glow.GetTransform().SetLocalPosition({0.0f, TableLayout::Card.y / 2.0f + margin, 0.0f});
    pile.AddComponent<THighlight>(glow).SetIsTrackingEnabled(false);
}
} // namespace

PileFacade& BuildPileView(Engine::Scene::Scene& scene, Engine::Scene::Transform* parent, PileKind kind,
                          std::string name, Engine::Math::Vector2 position,
                          const Engine::Rendering::SpriteAtlas& pileSprites)
{
    // The batch lasts until the function returns, so it covers the components added in the switch
    // as well as the common ones.
    Engine::Scene::Scene::CallbackBatch batch(scene);
    Engine::Scene::GameObject& pile = scene.CreateObject(std::move(name), parent);
    pile.SetLayer(TableLayers::Piles);
    pile.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
    Sprite(scene, pile.GetTransform(), PlaceholderOf(kind), pileSprites, TableLayout::PlaceholderOrder);
    pile.AddComponent<Engine::Events::BoxCollider2D>(TableLayout::Card);
    pile.AddComponent<PileInput>();
    PileFacade& facade = pile.AddComponent<PileFacade>();
    // A new kind needs a case here and in PlaceholderOf. Without one here the pile would have its
    // facade and input but no view.
    switch (kind)
    {
    case PileKind::Desk:
        pile.AddComponent<DeskPileView>();
        pile.AddComponent<PileBounds>();
        // Desks take their own highlight type, and PileBounds beside it, because their cards fan
        // out beyond the one card that the collider starts with.
        AddHighlight<DeskPileHighlight>(scene, pile, pileSprites);
        pile.AddComponent<PileScoreEffectView>();
        break;
    case PileKind::Foundation:
        pile.AddComponent<FoundationPileView>();
        AddHighlight<PileHighlight>(scene, pile, pileSprites);
        pile.AddComponent<FoundationLandingEffectView>();
        pile.AddComponent<FoundationStreakSounds>();
        pile.AddComponent<PileScoreEffectView>();
        break;
    case PileKind::Waste:
        pile.AddComponent<WastePileView>();
        break;
    case PileKind::Stock:
        pile.AddComponent<StockPileView>();
        break;
    }
    return facade;
}
} // namespace App::Scene
