#pragma once

#include "Core/Logger/LogLevel.h"
#include "engine/Animation/AnimationDriver.h"
#include "engine/Core/Clock.h"
#include "engine/Core/IBackend.h"
#include "engine/Core/Loop.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Events/EventSystem.h"
#include "engine/Input/InputState.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/DeviceInfo.h"
#include "engine/Platform/DialogPopupPlugin.h"
#include "engine/Platform/Haptics.h"
#include "engine/Platform/JavaBridge.h"
#include "engine/Platform/Screen.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/SceneRenderer.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Resources/ResourceStore.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/PlayerPrefs.h"
#include "engine/Tween/TweenSceneBinding.h"
#include "runtime/Async/UnobservedErrors.h"
#include "runtime/Di/DiContainer.h"
#include "runtime/Lifetime/Subscription.h"
#include "runtime/Tween/TweenManager.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The running application: the engine, the scene and the root container, put together in the
// order the game starts in and taken apart in the reverse one, on the backend it is given (the
// windowed game's, the headless runner's and the end-to-end tests' differ only in that).
//
// Start (the constructor): the backend is attached (it sets the screen's size and feeds the input
// state and the application), the frame loop gets its steps (the backend's event pump, the
// pointer event system with the main camera's world raycaster, the tween driver, the animation
// driver, and the scene renderer when the backend draws) and what makes its frames due (the
// scene changed after it was drawn, a tween runs, an animator, particle system or animation graph
// moves or is due to, the pointer is held), the Java bridge gets the dialog plug-in (shown by the
// options' presenter or answered by the host's script), the input helpers get the input state, the
// installers run (ApplicationInstaller first, then DynamicInstaller and ThirdPartyInstaller, then
// the caller's extra bindings), the scene injects its components from the root, ApplicationEvents goes on its
// scene object, the root's tickables (fixed ones included) join the loop, and the root initializes (lowest
// execution order first). Errors of tasks that nobody awaits are logged from then on.
//
// End (Shutdown, or the destructor): the tickables leave the loop, the scene's objects are
// destroyed with their callbacks while the services still live, the root disposes and then
// late-disposes (the signal bus last), the tweens are killed, the log targets are dropped and the
// process-wide helpers are put back as they were. Members are declared so that everything outlives
// what refers to it.
//
// The preferences are read from the data folder at start and saved when the application pauses,
// when it quits (the end quits it) and when a service saves. Nothing of the start or the end runs
// inside a frame. One host at a time per process: the root container, the logger's targets and the
// input helpers are process-wide. The backend must outlive the host.

namespace App
{
struct GameHostOptions
{
    std::filesystem::path ResourceRoot;
    std::filesystem::path DataFolder;
    // Both optional: the loop measures real time on the steady clock and the calendar is the
    // system's. The clocks must outlive the host.
    const Engine::Core::IClock* Clock = nullptr;
    Engine::Core::IWallClock* WallClock = nullptr;
    Engine::Platform::Application::Settings Application;
    // What the reports say about the machine; read from this machine when not given.
    std::optional<Engine::Platform::DeviceInfo> Device;
    // Whether the device can vibrate.
    Engine::Platform::Haptics::Settings Haptics;
    // Shows the native dialogs (a message box over the window); null: the host's own scripted
    // dialogs (GameHost::Dialogs), answered by the test. Must outlive the host.
    Engine::Platform::IDialogPresenter* Dialogs = nullptr;
    // Opens the links the game opens; null: the system browser through xdg-open. Must outlive the
    // host.
    Engine::Platform::ILinkOpener* LinkOpener = nullptr;
    // The card sprites the card skin is assembled from (none: no card skin is bound). It must
    // outlive the host.
    const Engine::Rendering::SpriteAtlas* CardAtlas = nullptr;
    // The least level the logger writes to the console (the native log); the other targets keep their own.
    Vantrel::Core::Logger::LogLevel ConsoleLogLevel = Vantrel::Core::Logger::LogLevel::Info;
    // Runs after the installers, before the root initializes.
    std::function<void(Di::DiContainer&)> ExtraBindings;
};

class GameHost
{
  public:
    GameHost(GameHostOptions options, Engine::Core::IBackend& backend);
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;
    ~GameHost();

    // One frame of `seconds`.
    void Step(double seconds) { _loop.Step(seconds); }
    // Runs frames on the loop's clock until the application quits (or keepRunning, when given,
    // returns false), sleeping in the backend between them.
    void Run(const std::function<bool()>& keepRunning = {});
    // Ends the application; later calls do nothing.
    void Shutdown();
    bool IsRunning() const noexcept { return _running; }

    Di::DiContainer& Container() noexcept { return _container; }
    Engine::Core::Loop& Loop() noexcept { return _loop; }
    Engine::Scene::Scene& Scene() noexcept { return _scene; }
    Engine::Core::IBackend& Backend() noexcept { return _backend; }
    Engine::Platform::Application& Application() noexcept { return _application; }
    Engine::Platform::Screen& Screen() noexcept { return _screen; }
    // The main camera ("Main Camera", at z = -10) whose world raycaster the event system asks;
    // until Shutdown.
    Engine::Rendering::Camera& MainCamera() noexcept { return *_camera; }
    Engine::Events::EventSystem& Events() noexcept { return _events; }
    Engine::Animation::AnimationDriver& Animation() noexcept { return _animation; }
    Tween::TweenManager& Tweens() noexcept { return _tweens; }
    Engine::Rendering::SortingLayers& SortingLayers() noexcept { return _sortingLayers; }
    // Null when the backend draws nothing.
    Engine::Rendering::SceneRenderer* Renderer() noexcept { return _renderer.get(); }
    Engine::Diagnostics::EngineLog& EngineLog() noexcept { return _engineLog; }
    Engine::Storage::PlayerPrefs& Prefs() noexcept { return _prefs; }
    Engine::Input::InputState& Input() noexcept { return _input; }
    Engine::Platform::Haptics& Haptics() noexcept { return _haptics; }
    Engine::Platform::JavaBridge& JavaBridge() noexcept { return _javaBridge; }
    // The dialogs' script when the options named no presenter.
    Engine::Platform::ScriptedDialogs& Dialogs() noexcept { return _scriptedDialogs; }

  private:
    void AddFrameSources();
    void BuildEventSystem();
    void Start(const GameHostOptions& options);

    Engine::Core::IBackend& _backend;
    std::unique_ptr<Engine::Core::IWallClock> _ownedWallClock;
    Engine::Core::IWallClock* _wallClock;
    Engine::Diagnostics::EngineLog _engineLog;
    Engine::Platform::Application _application;
    Engine::Input::InputState _input;
    Engine::Platform::Screen _screen;
    Engine::Rendering::SortingLayers _sortingLayers;
    Engine::Platform::DeviceInfo _device;
    Engine::Resources::ResourceStore _resources;
    Engine::Storage::PlayerPrefs _prefs;
    Tween::TweenManager _tweens;
    // Components hold registrations with the driver until the scene frees them.
    Engine::Animation::AnimationDriver _animation;
    Engine::Scene::Scene _scene;
    std::unique_ptr<Engine::Rendering::SceneRenderer> _renderer;
    Engine::Core::Loop _loop;
    Engine::Platform::Haptics _haptics;
    // Its answers reach the scene through the loop's posted work.
    Engine::Platform::JavaBridge _javaBridge;
    Engine::Platform::ScriptedDialogs _scriptedDialogs;
    Engine::Events::EventSystem _events;
    Engine::Tween::TweenSceneBinding _tweenBinding;
    Di::DiContainer _container;

    Engine::Rendering::Camera* _camera = nullptr;
    Lifetime::Subscription _raycasterRegistration;
    Lifetime::Subscription _quitRegistration;
    Lifetime::Subscription _tickable;
    Lifetime::Subscription _lateTickable;
    Lifetime::Subscription _fixedTickable;
    std::vector<Lifetime::Subscription> _frameSources;
    std::uint64_t _drawnRevision = 0;
    const Engine::Input::InputState* _previousInput = nullptr;
    Async::UnobservedErrorHandler _previousErrorHandler;
    bool _running = false;
    bool _initialized = false;
};
} // namespace App
