#pragma once

// The card template: one pooled card object as the card pool makes it.
//   "Card" (root, layer "Cards"): sorting group on "Cards", a 1.25 x 1.85 collider, the card's input
//     and facade;
//     "Face" (inner, the card view and the skin view): the background, the four corner marks and
//       the middle picture, then the back, turned half a turn about y so it shows when the face
//       is turned away.
// The skin view dresses it at each spawn. The scene's layers must be defined (DefineTableLayers).

namespace Engine::Scene
{
class Scene;
class Transform;
} // namespace Engine::Scene
namespace Vantrel::Game::Cards
{
class CardFacade;
}

namespace App::Scene
{
Vantrel::Game::Cards::CardFacade& BuildCard(Engine::Scene::Scene& scene, Engine::Scene::Transform* parent);
} // namespace App::Scene
