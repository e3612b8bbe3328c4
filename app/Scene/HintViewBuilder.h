#pragma once

// The hint view: an inactive object with the child the ghost cards are laid under, its controller,
// and on the stock pile the flash that a hint to turn the waste back lights (a glow over the stock
// in the "Effects" sorting layer, played by the animator controller "StockHighlight"). Objects
// only: the caller makes them inside one callback batch and injects them.

#include "app/Scene/UiKit.h"

namespace Engine::Rendering
{
class SpriteAtlas;
}
namespace Engine::Scene
{
class GameObject;
}
namespace Vantrel::Game::UI::Hint
{
class HintView;
}

namespace App::Scene
{
Vantrel::Game::UI::Hint::HintView& BuildHintView(const UiKit::Kit& kit, Engine::Scene::GameObject& stockPile,
                                                 const Engine::Rendering::SpriteAtlas& pileSprites);
} // namespace App::Scene
