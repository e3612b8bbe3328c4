#pragma once

#include "engine/Math/Vector2.h"

#include <string>

// The pile view template, one kind per pile: an object on the "Piles" layer with a card-sized
// collider, the pile's input, facade and view, and its mark (a placeholder sprite under the cards).
//   Desk        the tableau view, its collider growing with the pile, a drop highlight that
//               stretches over the pile, and the score popups;
//   Foundation  the foundation view, a drop highlight, the landing burst, the streak sounds and the
//               score popups;
//   Waste       the waste view;
//   Stock       the stock view.
// The highlight is a sliced glow hanging from the card's top edge, faded out, its tracking off. The
// pile sprites must outlive the scene's use of them; the scene's layers must be defined.

namespace Engine::Rendering
{
class SpriteAtlas;
}
namespace Engine::Scene
{
class Scene;
class Transform;
} // namespace Engine::Scene
namespace Vantrel::Game::Piles
{
class PileFacade;
}

namespace App::Scene
{
enum class PileKind
{
    Desk,
    Foundation,
    Waste,
    Stock,
};

Vantrel::Game::Piles::PileFacade& BuildPileView(Engine::Scene::Scene& scene, Engine::Scene::Transform* parent,
                                                PileKind kind, std::string name,
                                                Engine::Math::Vector2 position,
                                                const Engine::Rendering::SpriteAtlas& pileSprites);
} // namespace App::Scene
