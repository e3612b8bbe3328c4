#pragma once

// A patience table built to show what the renderer draws: 52 cards face up and face down in seven
// fanned tableau piles, a stock, a waste fan and a foundation, one card in mid-flip, a popup over
// the dimmer with a title and a button, and a burst of particles, seen through the given camera
// (which it places and sets up). Every card has a collider and can be dragged through the event
// system by a world raycaster on that camera; the popup's canvas has a UI raycaster to register
// with the event system beside it. Used by the example program and by its benchmarks. Everything
// it makes belongs to the scene; the atlas, layers, camera and driver must outlive it.

#include "engine/Animation/AnimationDriver.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Scene/Scene.h"

#include <vector>

namespace Engine::Rendering
{
class Camera;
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
    Engine::Scene::GameObject* PopupCanvas = nullptr; // the dimmer and the popup
    Engine::UI::GraphicRaycaster* PopupRaycaster = nullptr;
    Engine::Scene::GameObject* Popup = nullptr;
    Engine::UI::Button* PopupButton = nullptr;
    Engine::UI::Text* Title = nullptr;
};

inline constexpr float CardWidth = 1.25f;
inline constexpr float CardHeight = 1.85f;

// An mm:ss clock at the top of the table, as the game panel shows the match time: white text on
// its own canvas above the cards. Starts empty.
Engine::UI::Text& BuildClockLabel(Engine::Scene::Scene& scene, Engine::Rendering::SortingLayers& layers,
                                  Engine::Rendering::Camera& camera);

TableExample BuildTableExample(Engine::Scene::Scene& scene, const Engine::Rendering::SpriteAtlas& atlas,
                               Engine::Rendering::SortingLayers& layers, Engine::Rendering::Camera& camera,
                               Engine::Animation::AnimationDriver& animation, bool withPopup = true);
} // namespace Examples
