#pragma once

#include "Extensions/Animator/Async/AsyncStateMachineTrigger.h"
#include "Extensions/BackButtonUtility.h"
#include "Extensions/InputHelper.h"
#include "Game/Constants/EngineLayers.h"
#include "Game/Constants/LayerMasks.h"
#include "Game/Constants/SortingLayers.h"
#include "Game/Utils/UILayer/UILayerUtility.h"
#include "engine/Animation/AnimationDriver.h"
#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Loop.h"
#include "engine/Events/EventSystem.h"
#include "engine/Input/InputState.h"
#include "engine/Platform/Screen.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/TweenDriver.h"
#include "engine/Tween/TweenSceneBinding.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "runtime/Tween/TweenManager.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// A small UI scene for tests of screens and popups: a frame loop on a manual clock with the tween
// and animator steps, the game's layers, a portrait screen of 540 x 960 pixels seen by a camera of
// orthographic size 8 (world (0, 0) in the middle), a root canvas "UI" with a raycaster, and the
// pointer event system, which raises and the UI blocker use. The back-key stack reads the kit's
// input. Frames are 1/60 s; Tap presses and releases at a world point over two frames.

namespace TestSupport
{
template <typename T> std::shared_ptr<T> Borrowed(T& object)
{
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

class UiTestKit
{
  public:
    static constexpr double Frame = 1.0 / 60.0;
    static constexpr int UiLayer = 5;

    UiTestKit()
    {
        Scene.Layers().SetName(UiLayer, Vantrel::Game::Constants::LayerMasks::UIName);
        Sorting.Add(Vantrel::Game::Constants::SortingLayers::UIName);
        _layers = Vantrel::Game::Constants::EngineLayers::Use(Scene.Layers(), Sorting);
        Screen.SetSize(540, 960);
        Engine::Tween::InstallTweenDriver(Loop, Tweens);
        Animation.AttachTo(Loop);
        Loop.SetEventPump([this] { PumpInput(); });
        Loop.SetPointerDispatcher([this] { Events.Process(); });

        Engine::Scene::GameObject& cameraObject = Scene.CreateObject("Camera");
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        Camera = &cameraObject.AddComponent<Engine::Rendering::Camera>(Screen, 8.0f);
        Root = &Scene.CreateObject("UI");
        Root->SetLayer(UiLayer);
        auto& canvas = Root->AddComponent<Engine::UI::Canvas>();
        canvas.SetCamera(Camera);
        canvas.SetSortingLayerId(Sorting.IdOf("UI"));
        auto& raycaster = Root->AddComponent<Engine::UI::GraphicRaycaster>(Sorting);
        _rootRaycaster = Events.AddRaycaster(raycaster);

        _previousEvents = Vantrel::Game::Utils::UILayer::UILayerUtility::SetEventSystem(&Events);
        _previousInput = Extensions::InputHelper::SetInputState(&Input);
        Vantrel::Game::Utils::UILayer::UILayerUtility::ResetOrder();
        Extensions::BackButtonUtility::Reset();
    }

    ~UiTestKit()
    {
        // The objects go with their callbacks while the event system and the loop still live.
        for (Engine::Scene::GameObject* root :
             std::vector<Engine::Scene::GameObject*>(Scene.Roots().begin(), Scene.Roots().end()))
        {
            Scene.Destroy(*root);
        }
        Scene.FlushDestroyed();
        Extensions::BackButtonUtility::Reset();
        Vantrel::Game::Utils::UILayer::UILayerUtility::SetEventSystem(_previousEvents);
        Vantrel::Game::Utils::UILayer::UILayerUtility::ResetOrder();
        Extensions::InputHelper::SetInputState(_previousInput);
        _rootRaycaster.Dispose();
    }

    UiTestKit(const UiTestKit&) = delete;
    UiTestKit& operator=(const UiTestKit&) = delete;

    void Frames(int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            Clock.Advance(Frame);
            Loop.Step(Frame);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / Frame + 0.5)); }

    // An object under the root canvas with a rectangle of `size` world units at `position`.
    Engine::Scene::GameObject& Panel(const std::string& name, Engine::Math::Vector2 size,
                                     Engine::Math::Vector2 position = {},
                                     Engine::Scene::GameObject* parent = nullptr)
    {
        Engine::Scene::GameObject& object =
            Scene.CreateObject(name, &(parent != nullptr ? *parent : *Root).GetTransform());
        object.SetLayer(UiLayer);
        auto& rect = object.AddComponent<Engine::UI::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }

    Engine::Math::Vector2 ScreenOf(Engine::Math::Vector2 world) const
    {
        const Engine::Math::Vector3 screen = Camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {screen.x, screen.y};
    }
    // The object whose graphic the pointer hits at a world point, or null.
    Engine::Scene::GameObject* HitAt(Engine::Math::Vector2 world)
    {
        return Events.RaycastTop(ScreenOf(world)).Object;
    }

    void Tap(Engine::Math::Vector2 world)
    {
        _pending.push_back({PendingKind::Down, ScreenOf(world)});
        Frames();
        _pending.push_back({PendingKind::Up, ScreenOf(world)});
        Frames();
    }
    void Back()
    {
        _pending.push_back({PendingKind::BackDown, {}});
        Frames();
        _pending.push_back({PendingKind::BackUp, {}});
        Frames();
    }

    // A controller from JSON text whose AsyncStateMachineTrigger behaviours name their identifier.
    static Engine::Animation::AnimatorController Controller(const std::string& json)
    {
        Engine::Animation::StateMachineBehaviourRegistry registry;
        registry.Register("AsyncStateMachineTrigger",
                          [](const nlohmann::json& settings)
                          {
                              return std::make_unique<Extensions::Animator::Async::AsyncStateMachineTrigger>(
                                  settings.at("identifier").get<std::string>());
                          });
        return Engine::Animation::AnimatorController::Compile(
            Engine::Animation::ReadAnimatorController(nlohmann::json::parse(json), registry));
    }

    // Components hold what they borrow from these until the scene frees them.
    Engine::Core::ManualClock Clock;
    Engine::Rendering::SortingLayers Sorting;
    Engine::Platform::Screen Screen;
    Tween::TweenManager Tweens;
    Engine::Animation::AnimationDriver Animation;
    Engine::Input::InputState Input;
    Engine::Scene::Scene Scene;
    Engine::Core::Loop Loop{Scene, &Clock};
    Engine::Events::EventSystem Events{Scene, Input};
    Engine::Tween::TweenSceneBinding TweenBinding{Scene, Tweens};
    Engine::Rendering::Camera* Camera = nullptr;
    Engine::Scene::GameObject* Root = nullptr;

  private:
    enum class PendingKind
    {
        Down,
        Up,
        BackDown,
        BackUp
    };
    struct Pending
    {
        PendingKind Kind;
        Engine::Math::Vector2 Position;
    };

    void PumpInput()
    {
        Input.BeginFrame();
        for (const Pending& event : _pending)
        {
            switch (event.Kind)
            {
            case PendingKind::Down:
                Input.PointerMove(event.Position);
                Input.PointerDown(event.Position);
                break;
            case PendingKind::Up:
                Input.PointerUp(event.Position);
                break;
            case PendingKind::BackDown:
                Input.KeyDown(Engine::Input::KeyCode::Escape);
                break;
            case PendingKind::BackUp:
                Input.KeyUp(Engine::Input::KeyCode::Escape);
                break;
            }
        }
        _pending.clear();
    }

    Lifetime::Subscription _layers;
    Lifetime::Subscription _rootRaycaster;
    Engine::Events::EventSystem* _previousEvents = nullptr;
    const Engine::Input::InputState* _previousInput = nullptr;
    std::vector<Pending> _pending;
};
} // namespace TestSupport
