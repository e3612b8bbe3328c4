#pragma once

// The hint view: an inactive object with the child the ghost cards are laid under, its controller,
// and on the stock pile the flash that a hint to turn the waste back lights (a glow over the stock
// in the "Effects" sorting layer, played by the animator controller "StockHighlight"). Objects
// only: the caller makes them inside one callback batch and injects them.

namespace Engine::Animation
{
class AnimationDriver;
}
namespace Engine::Rendering
{
class SpriteAtlas;
}
namespace Engine::Scene
{
class GameObject;
class Scene;
} // namespace Engine::Scene
namespace Vantrel::Game::UI::Hint
{
class HintView;
}

namespace App::Scene
{
class AnimatorControllers;

Vantrel::Game::UI::Hint::HintView& BuildHintView(Engine::Scene::Scene& scene,
                                                 Engine::Scene::GameObject& stockPile,
                                                 Engine::Animation::AnimationDriver& animation,
                                                 AnimatorControllers& controllers,
                                                 const Engine::Rendering::SpriteAtlas& pileSprites);
} // namespace App::Scene
