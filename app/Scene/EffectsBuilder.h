#pragma once

#include <functional>

// The templates of the table's two pooled effects and their parents:
//   score popups  "+points" labels on a root canvas of their own in the "Effects" sorting layer,
//                 played by the animator controller "ScorePopup";
//   landing bursts  four spark emitters, one per side of the card, in the "Effects" sorting layer,
//                 each suit with its own colour, played by the animator controller "FoundationBurst".
// BuildEffectParents makes the parents; the factories make one effect object under them each time
// they are called (the pools call them).

#include "app/Scene/UiKit.h"

namespace Engine::Scene
{
class Transform;
}
namespace Vantrel::Game::VFX::Foundation
{
class FoundationEffectView;
}
namespace Vantrel::Game::VFX::Score
{
class ScoreEffectView;
}

namespace App::Scene
{
struct EffectParents
{
    Engine::Scene::Transform* ScorePopups = nullptr;
    Engine::Scene::Transform* LandingBursts = nullptr;
};

EffectParents BuildEffectParents(const UiKit::Kit& kit);

// The kit's host and atlas must outlive the factories.
std::function<Vantrel::Game::VFX::Score::ScoreEffectView&()> ScorePopupFactory(
    const UiKit::Kit& kit, Engine::Scene::Transform& parent);
std::function<Vantrel::Game::VFX::Foundation::FoundationEffectView&()> LandingBurstFactory(
    const UiKit::Kit& kit, Engine::Scene::Transform& parent);
} // namespace App::Scene
