#pragma once

#include "engine/Animation/AnimatorController.h"
#include "engine/Math/Vector2.h"
#include "engine/Rendering/Color.h"
#include "engine/Rendering/ITextRasterizer.h"
#include "engine/Rendering/SpriteAtlas.h"

#include <optional>
#include <string>
#include <string_view>

// What the builders of the screens around the table share: the interface atlas and the animator
// controllers (JSON under Animators/ in the resources), objects with rectangles on the UI layer,
// images and labels in the game's colours and fonts, buttons (a ButtonView with its glint, a click
// sound and an optional icon and label), and the UI root: one canvas over the main camera with a
// raycaster, the rectangle of the screen's safe area inside it, and the dimmer behind popups.
//
// A button's parts: the button object carries the Button, the ButtonView, its Animator
// ("ButtonView": bools "Show" and "Glint") and the ButtonSound; below it "Content" (what shows
// and hides: the background, the icon, the label) with "GlintTrack", a unit square scaled to the
// button, in which the "Glint" band sweeps from side to side, so a glint redraws only the button.

namespace App
{
class GameHost;
}
namespace Engine::Animation
{
class Animator;
}
namespace Engine::Scene
{
class GameObject;
}
namespace Engine::UI
{
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI
namespace Vantrel::Game::UI
{
class ButtonView;
class FadeArea;
} // namespace Vantrel::Game::UI

namespace App::Scene::UiKit
{
namespace Colours
{
inline constexpr Engine::Rendering::Color Panel{0.98f, 0.96f, 0.91f, 1.0f};
inline constexpr Engine::Rendering::Color Ink{0.15f, 0.16f, 0.19f, 1.0f};
inline constexpr Engine::Rendering::Color Muted{0.42f, 0.44f, 0.48f, 1.0f};
inline constexpr Engine::Rendering::Color Accent{0.16f, 0.47f, 0.85f, 1.0f};
inline constexpr Engine::Rendering::Color Positive{0.18f, 0.62f, 0.35f, 1.0f};
inline constexpr Engine::Rendering::Color Gold{0.97f, 0.72f, 0.13f, 1.0f};
inline constexpr Engine::Rendering::Color Switch{0.74f, 0.76f, 0.79f, 1.0f};
inline constexpr Engine::Rendering::Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Engine::Rendering::Color Strip{0.0f, 0.0f, 0.0f, 0.28f};
} // namespace Colours

inline constexpr const char* AtlasPath = "UI/ui_atlas";
inline constexpr const char* ControllersFolder = "Animators/";

// An atlas of the resources ("UI/ui_atlas"): its picture in the backend's device, or only its
// sprites' rectangles headless, on a picture of the size its manifest names.
Engine::Rendering::SpriteAtlas LoadAtlas(GameHost& host, std::string_view path);
// "Animators/<name>" of the resources, read with the behaviour the screens await
// ("AsyncStateMachineTrigger" with its "identifier").
Engine::Animation::AnimatorController LoadController(GameHost& host, std::string_view name);

struct ButtonSpec
{
    std::string Name;
    Engine::Math::Vector2 Size{1.0f, 1.0f};
    Engine::Math::Vector2 Position{};
    // Anchors in the parent's rectangle (both at the middle unless set).
    Engine::Math::Vector2 Anchor{0.5f, 0.5f};
    // "Pill" for a wide button, "Disc" for a round one.
    std::string Background = "Pill";
    Engine::Rendering::Color Colour = Colours::Accent;
    std::string Icon;
    float IconSize = 0.55f;
    std::string Label;
    float LabelSize = 0.36f;
    Engine::Rendering::Color Ink = Colours::White;
    // Leave the click sound out (a button whose action plays a sound of its own).
    bool Silent = false;
};

struct ButtonParts
{
    Engine::Scene::GameObject* Object = nullptr;
    Engine::UI::Button* Button = nullptr;
    Vantrel::Game::UI::ButtonView* View = nullptr;
    Engine::Animation::Animator* Animator = nullptr;
    Engine::UI::Image* Background = nullptr;
    Engine::UI::Image* Icon = nullptr;
    Engine::UI::Text* Label = nullptr;
};

class Kit
{
  public:
    Kit(GameHost& host, const Engine::Rendering::SpriteAtlas& atlas) : _host(host), _atlas(atlas) {}

    GameHost& Host() const noexcept { return _host; }
    const Engine::Rendering::SpriteAtlas& Atlas() const noexcept { return _atlas; }

    // A child on the UI layer with a rectangle of `size` at `position` from the anchors' point.
    Engine::Scene::GameObject& Object(std::string name, Engine::Scene::GameObject& parent,
                                      Engine::Math::Vector2 size = {1.0f, 1.0f},
                                      Engine::Math::Vector2 position = {},
                                      Engine::Math::Vector2 anchor = {0.5f, 0.5f}) const;
    // A child that fills its parent.
    Engine::Scene::GameObject& Fill(std::string name, Engine::Scene::GameObject& parent) const;
    static Engine::UI::RectTransform& Rect(Engine::Scene::GameObject& object);

    // An image of the atlas's sprite ("" for a plain colour), sliced when the sprite has borders.
    Engine::UI::Image& Image(Engine::Scene::GameObject& object, std::string_view sprite,
                             Engine::Rendering::Color colour, bool raycastTarget = false) const;
    Engine::UI::Text& Label(
        Engine::Scene::GameObject& object, std::string text, float size, Engine::Rendering::Color colour,
        Engine::Rendering::TextAlignment alignment = Engine::Rendering::TextAlignment::Center) const;
    Engine::Animation::Animator& Animator(Engine::Scene::GameObject& object,
                                          std::string_view controller) const;

    ButtonParts Button(Engine::Scene::GameObject& parent, const ButtonSpec& spec) const;

  private:
    GameHost& _host;
    const Engine::Rendering::SpriteAtlas& _atlas;
};

struct UiRoot
{
    // The canvas over the main camera, with its raycaster registered while it is enabled.
    Engine::Scene::GameObject* Canvas = nullptr;
    // The safe area of the screen inside it: screens and popups hang below it.
    Engine::Scene::GameObject* SafeArea = nullptr;
    // The dimmer, over the whole screen (not only the safe area), hidden.
    Vantrel::Game::UI::FadeArea* Dimmer = nullptr;
};

UiRoot BuildUiRoot(const Kit& kit);
} // namespace App::Scene::UiKit
