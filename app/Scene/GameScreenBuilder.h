#pragma once

#include "runtime/Lifetime/Subscription.h"

// The screens' canvas and the game screen on it: a root canvas over the main camera in the "UI"
// sorting layer, with its raycaster in the event system; the safe area inside it; the shared dimmer
// of the popups; the game screen (inactive until the game shows it) with its button bar, the
// auto-complete button and its input blocker; and the play chooser above them. The button views
// and the screen play the animator controllers "GameScreen", "GameScreenButton",
// "AutoCompleteButton" and "PlayWidget". Objects only: the caller makes them inside one callback
// batch and injects them.

namespace Engine::Animation
{
class AnimationDriver;
}
namespace Engine::Events
{
class EventSystem;
}
namespace Engine::Platform
{
class Application;
class Screen;
} // namespace Engine::Platform
namespace Engine::Rendering
{
class Camera;
class SortingLayers;
class SpriteAtlas;
} // namespace Engine::Rendering
namespace Engine::Scene
{
class GameObject;
class Scene;
class Transform;
} // namespace Engine::Scene
namespace Tween
{
class TweenManager;
}
namespace Vantrel::Game::UI
{
class FadeArea;
}
namespace Vantrel::Game::UI::GameScreen
{
class GameScreen;
class PlayWidgetView;
} // namespace Vantrel::Game::UI::GameScreen

namespace App::Scene
{
class AnimatorControllers;

struct ScreenServices
{
    Engine::Scene::Scene& Scene;
    Engine::Rendering::Camera& Camera;
    const Engine::Rendering::SortingLayers& SortingLayers;
    Engine::Events::EventSystem& Events;
    const Engine::Platform::Screen& Screen;
    const Engine::Platform::Application& Application;
    Engine::Animation::AnimationDriver& Animation;
    Tween::TweenManager& Tweens;
    AnimatorControllers& Controllers;
    const Engine::Rendering::SpriteAtlas& Sprites;
};

struct ScreensCanvas
{
    Engine::Scene::GameObject* Canvas = nullptr;
    // Where screens and popups are laid out: the safe area.
    Engine::Scene::Transform* SafeArea = nullptr;
    Vantrel::Game::UI::FadeArea* Dimmer = nullptr;
    // Takes the canvas's raycaster out of the event system.
    Lifetime::Subscription Raycaster;
};

struct GameScreenObjects
{
    Vantrel::Game::UI::GameScreen::GameScreen* Screen = nullptr;
    Vantrel::Game::UI::GameScreen::PlayWidgetView* Chooser = nullptr;
};

ScreensCanvas BuildScreensCanvas(const ScreenServices& services);
GameScreenObjects BuildGameScreen(const ScreenServices& services, const ScreensCanvas& canvas);
} // namespace App::Scene
