#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Rendering/Color.h"
#include "engine/Rendering/ITextRasterizer.h"
#include "engine/Rendering/SpriteAtlas.h"

#include <string>

// Small pieces the builders of the screens and effects share: UI objects with their rectangle on the
// UI layer, sprite images and labels. Sizes and positions are world units (a root canvas shares the
// camera's units).

namespace Engine::Scene
{
class GameObject;
class Scene;
class Transform;
} // namespace Engine::Scene
namespace Engine::UI
{
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace App::Scene
{
// The rectangle of a UI object, added when it has none.
Engine::UI::RectTransform& RectOf(Engine::Scene::GameObject& object);

// A UI object under parent on the UI layer: `size` at `position` from its anchors (the parent's
// centre unless set later).
Engine::Scene::GameObject& UiObject(Engine::Scene::Scene& scene, const std::string& name,
                                    Engine::Scene::Transform& parent, Engine::Math::Vector2 size = {},
                                    Engine::Math::Vector2 position = {});
// A UI object that fills its parent.
Engine::Scene::GameObject& StretchedObject(Engine::Scene::Scene& scene, const std::string& name,
                                           Engine::Scene::Transform& parent);

// An image of a sprite of the atlas (sliced when the sprite has borders), tinted.
Engine::UI::Image& SpriteImage(Engine::Scene::GameObject& object, const Engine::Rendering::SpriteAtlas& atlas,
                               const std::string& sprite, Engine::Rendering::Color tint);

// A label filling its object; it takes no pointer.
Engine::UI::Text& Label(
    Engine::Scene::GameObject& object, const std::string& text, float fontSize,
    Engine::Rendering::Color colour,
    Engine::Rendering::TextAlignment alignment = Engine::Rendering::TextAlignment::Center);
} // namespace App::Scene
