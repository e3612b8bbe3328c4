#pragma once

#include "Game/Cards/Skin/FrontElement.h"

// One element slot of the card template: which element it shows, where it sits and what draws it.

namespace Engine::Scene
{
class Transform;
}
namespace Engine::Rendering
{
class SpriteRenderer;
}

namespace Vantrel::Game::Cards
{
struct FrontElementData
{
    Skin::FrontElement Type = Skin::FrontElement::Background;
    Engine::Scene::Transform* Transform = nullptr;
    Engine::Rendering::SpriteRenderer* Renderer = nullptr;
};
} // namespace Vantrel::Game::Cards
