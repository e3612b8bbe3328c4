/*
 * Adds a glow to the stock pile and makes a separate hint object with a target child. The link
 * between the two is the animator placed on the stock pile: the hint view is constructed with it,
 * so it can reach a glow that lies outside its own object. The hint object is switched off only
 * after both of its components are added.
 */
#include "app/Scene/HintViewBuilder.h"

#include "Game/UI/Hint/HintController.h"
#include "Game/UI/Hint/HintView.h"
#include "app/GameHost.h"
#include "app/Scene/TableLayers.h"
#include "app/Scene/TableLayout.h"
#include "engine/Animation/Animator.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace App::Scene
{
namespace
{
// The glow stands out round the stock's card a little more than the drop highlight.
constexpr float FlashMargin = 0.14f;
} // namespace

Vantrel::Game::UI::Hint::HintView& BuildHintView(const UiKit::Kit& kit, Engine::Scene::GameObject& stockPile,
                                                 const Engine::Rendering::SpriteAtlas& pileSprites)
{
    Engine::Scene::Scene& scene = kit.Host().Scene();
    Engine::Scene::GameObject& flash = scene.CreateObject("Flash", &stockPile.GetTransform());
    auto& glow = flash.AddComponent<Engine::Rendering::SpriteRenderer>();
    glow.SetSprite(pileSprites.Get("Highlight"));
    glow.SetDrawMode(Engine::Rendering::SpriteDrawMode::Sliced);
    // Twice the margin, 0.28, is added to the width and the height; raising the top edge by 0.14
    // then leaves 0.14 showing on all four sides of the card.
    glow.SetSize({TableLayout::Card.x + 2.0f * FlashMargin, TableLayout::Card.y + 2.0f * FlashMargin});
    glow.SetSortingLayerId(SortingLayerIdOf(TableLayers::EffectsSorting));
    glow.SetAlpha(0.0f);
    // The sprite hangs from its top edge.
    flash.GetTransform().SetLocalPosition({0.0f, TableLayout::Card.y / 2.0f + FlashMargin, 0.0f});
    Engine::Animation::Animator& stockAnimator = kit.Animator(stockPile, "StockHighlight");

    Engine::Scene::GameObject& view = scene.CreateObject("HintView");
    Engine::Scene::GameObject& target = scene.CreateObject("Target", &view.GetTransform());
    auto& hint = view.AddComponent<Vantrel::Game::UI::Hint::HintView>(stockAnimator, target.GetTransform());
    view.AddComponent<Vantrel::Game::UI::Hint::HintController>();
    view.SetActive(false);
    return hint;
}
} // namespace App::Scene
