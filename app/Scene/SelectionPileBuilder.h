#pragma once

// The selection pile template: the carrier of a dragged stack, whose sorting group on the "Drag"
// sorting layer draws the stack above every card on the table. The scene's layers must be defined.

namespace Engine::Scene
{
class Scene;
class Transform;
} // namespace Engine::Scene
namespace Vantrel::Game::Piles
{
class SelectionPile;
}

namespace App::Scene
{
Vantrel::Game::Piles::SelectionPile& BuildSelectionPile(Engine::Scene::Scene& scene,
                                                        Engine::Scene::Transform* parent);
} // namespace App::Scene
