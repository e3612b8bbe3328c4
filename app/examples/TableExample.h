#pragma once

// A patience table built to show what the renderer draws: 52 cards face up and face down in seven
// fanned tableau piles, a stock, a waste fan and a foundation, one card in mid-flip, a popup over
// the dimmer with a title and a button, and a burst of particles. Every card has a collider and can
// be dragged through the event system; the popup's canvas has a UI raycaster. Register both
// raycasters with an event system to take the pointer. Used by the example program and by its
// benchmarks. Everything it makes belongs to the scene; the atlas, layers, screen and driver must
// outlive it.

#include "engine/Animation/AnimationDriver.h"
#include "engine/Platform/Screen.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Scene/Scene.h"

#include <vector>

namespace Engine::Rendering
{
class Camera;
}
namespace Engine::Events
{
class Physics2DRaycaster;
}
namespace Engine::UI
{
class Button;
class GraphicRaycaster;
class Text;
} // namespace Engine::UI

namespace Examples
{
struct TableExample
{
    Engine::Rendering::Camera* Camera = nullptr;
    std::vector<Engine::Scene::GameObject*> Cards; // roots, tableau first
    Engine::Scene::GameObject* FlippingCard = nullptr;
    Engine::Events::Physics2DRaycaster* WorldRaycaster = nullptr; // on the camera
    Engine::Scene::GameObject* PopupCanvas = nullptr;             // the dimmer and the popup
    Engine::UI::GraphicRaycaster* PopupRaycaster = nullptr;
    Engine::Scene::GameObject* Popup = nullptr;
    Engine::UI::Button* PopupButton = nullptr;
    Engine::UI::Text* Title = nullptr;
};

inline constexpr float CardWidth = 1.25f;
inline constexpr float CardHeight = 1.85f;

TableExample BuildTableExample(Engine::Scene::Scene& scene, const Engine::Rendering::SpriteAtlas& atlas,
                               Engine::Rendering::SortingLayers& layers,
                               const Engine::Platform::Screen& screen,
                               Engine::Animation::AnimationDriver& animation, bool withPopup = true);
} // namespace Examples
