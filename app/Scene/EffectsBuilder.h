#pragma once

#include <functional>

// The templates of the table's two pooled effects and their parents:
//   score popups  "+points" labels on a root canvas of their own in the "Effects" sorting layer,
//                 played by the animator controller "ScorePopup";
//   landing bursts  four spark emitters, one per side of the card, in the "Effects" sorting layer,
//                 each suit with its own colour, played by the animator controller "FoundationBurst".
// BuildEffectParents makes the parents; the factories make one effect object under them each time
// they are called (the pools call them).

namespace Engine::Animation
{
class AnimationDriver;
}
namespace Engine::Rendering
{
class Camera;
class SpriteAtlas;
} // namespace Engine::Rendering
namespace Engine::Scene
{
class Scene;
class Transform;
} // namespace Engine::Scene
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
class AnimatorControllers;

struct EffectServices
{
    Engine::Scene::Scene& Scene;
    Engine::Rendering::Camera& Camera;
    Engine::Animation::AnimationDriver& Animation;
    AnimatorControllers& Controllers;
    const Engine::Rendering::SpriteAtlas& Sprites;
};

struct EffectParents
{
    Engine::Scene::Transform* ScorePopups = nullptr;
    Engine::Scene::Transform* LandingBursts = nullptr;
};

EffectParents BuildEffectParents(const EffectServices& services);

// The services must outlive the factories.
std::function<Vantrel::Game::VFX::Score::ScoreEffectView&()> ScorePopupFactory(
    const EffectServices& services, Engine::Scene::Transform& parent);
std::function<Vantrel::Game::VFX::Foundation::FoundationEffectView&()> LandingBurstFactory(
    const EffectServices& services, Engine::Scene::Transform& parent);
} // namespace App::Scene
