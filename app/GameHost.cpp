/*
 * Puts the engine's parts together on a backend, runs their frames and takes them down again. The
 * constructor wires the loop to the backend, the event system, the tweens, the animation and the
 * renderer, and Start then fills the container and hooks its ticks into the same loop. Wake
 * sources tell the loop when a frame is due, and the drawn revision links the renderer to the
 * first of them. Shutdown undoes this in a fixed order and depends on two flags that Start sets
 * along the way.
 */
#include "app/GameHost.h"

#include "Assets/Scripts/Game/Utils/NativePopup/AndroidNativeDialog.h"
#include "Core/ApplicationEvents.h"
#include "Core/ApplicationInstaller.h"
#include "Core/DI/IInjectedComponent.h"
#include "Core/DynamicInstaller.h"
#include "Core/Logger/NativeLogLevel.h"
#include "Core/Logger/ULogger.h"
#include "Core/Logger/ULoggerFactory.h"
#include "Core/ThirdPartyInstaller.h"
#include "Extensions/BackButtonUtility.h"
#include "Extensions/InputHelper.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Rendering/Camera.h"
#include "engine/Tween/TweenDriver.h"

#include <exception>
#include <limits>
#include <utility>
#include <vector>

namespace App
{
namespace
{
// Hands the links to an opener the host does not own.
class BorrowedLinkOpener final : public Engine::Platform::ILinkOpener
{
  public:
    explicit BorrowedLinkOpener(Engine::Platform::ILinkOpener& opener) : _opener(opener) {}
    bool Open(const std::string& url) override { return _opener.Open(url); }

  private:
    Engine::Platform::ILinkOpener& _opener;
};

// The application takes its opener as a unique_ptr, so the caller's opener is wrapped rather than
// handed over. A null input gives an empty pointer.
std::unique_ptr<Engine::Platform::ILinkOpener> LinkOpenerOf(Engine::Platform::ILinkOpener* given)
{
    return given != nullptr ? std::make_unique<BorrowedLinkOpener>(*given) : nullptr;
}

// Returns the given clock, or creates a system clock in `owned` and returns a plain pointer to it.
// The constructor passes _ownedWallClock, which must stay declared before _wallClock: otherwise
// its own initialization would come after this call had filled it.
Engine::Core::IWallClock* OrOwned(Engine::Core::IWallClock* given,
                                  std::unique_ptr<Engine::Core::IWallClock>& owned)
{
    if (given != nullptr)
    {
        return given;
    }
    owned = std::make_unique<Engine::Core::SystemWallClock>();
    return owned.get();
}
} // namespace

// Members initialize in the order the header declares them, whatever the order here. _prefs needs
// _engineLog, and _events needs _scene and _input, so moving a declaration can hand a constructor
// a member that does not exist yet.
GameHost::GameHost(GameHostOptions options, Engine::Core::IBackend& backend)
    : _backend(backend), _wallClock(OrOwned(options.WallClock, _ownedWallClock)),
      _application(options.Application, nullptr, LinkOpenerOf(options.LinkOpener)),
      _device(options.Device ? *options.Device : Engine::Platform::DeviceInfo::ReadThisMachine()),
      _resources(options.ResourceRoot), _prefs(options.DataFolder, _engineLog),
      _loop(_scene, options.Clock, _wallClock), _haptics(options.Haptics),
      _javaBridge(_application, _scene, _loop.Scheduler(), _engineLog), _events(_scene, _input),
      _tweenBinding(_scene, _tweens)
{
    // Done in the body because _scriptedDialogs is declared after _javaBridge and does not exist
    // yet when the bridge is constructed.
    Engine::Platform::DialogPopupPlugin::Define(_javaBridge, options.Dialogs != nullptr ? *options.Dialogs
                                                                                        : _scriptedDialogs);
    // Attached before the renderer is created, so the callbacks test _renderer on each call
    // instead of capturing it.
    _backend.Attach({
        .Input = &_input,
        .Application = &_application,
        .Screen = &_screen,
        .OnResized =
            [this]
        {
            if (_renderer)
            {
                _renderer->OnScreenResized();
            }
            _events.InvalidateRaycast();
        },
        .OnExposed =
            [this]
        {
            if (_renderer)
            {
                _renderer->Invalidate();
            }
        },
    });
    // Without a render device _renderer stays null, and the callbacks that use it skip their
    // drawing.
    if (Engine::Rendering::IRenderDevice* device = _backend.RenderDevice())
    {
        _renderer = std::make_unique<Engine::Rendering::SceneRenderer>(_scene, *device, _sortingLayers,
                                                                       _backend.TextRasterizer());
    }
    _loop.SetRenderer(
        [this]
        {
            if (_renderer)
            {
                _renderer->RenderFrame();
            }
            // Recorded even when nothing is drawn; otherwise the scene's wake source would ask for
            // a frame without end. If 7 is recorded here and the scene then moves on to 8, that
            // source answers 0 until the next pass records 8.
            _drawnRevision = _scene.Revision();
        });
    _loop.SetEventPump([this] { _backend.Pump(); });
    _loop.SetPointerDispatcher([this] { _events.Process(); });
    _quitRegistration = _application.OnQuit([this] { _loop.RequestQuit(); });
    Engine::Tween::InstallTweenDriver(_loop, _tweens);
    _animation.AttachTo(_loop);
    AddFrameSources();
    BuildEventSystem();
    try
    {
        // Start sets _running before anything else, so after a throw inside it the Shutdown below
        // does its work instead of returning at once.
        Start(options);
    }
    catch (...)
    {
        // The destructor does not run for a host that failed to start.
        Shutdown();
        throw;
    }
}

GameHost::~GameHost()
{
    Shutdown();
}

void GameHost::Run(const std::function<bool()>& keepRunning)
{
    // The conditions are tested from left to right, so keepRunning is not asked once a quit is
    // requested. An empty keepRunning counts as true.
    _loop.Run(_backend, [this, &keepRunning]
              { return _running && !_application.IsQuitRequested() && (!keepRunning || keepRunning()); });
}

// Each source answers with the seconds until it needs a frame: 0 means at once, infinity means it
// needs none. The subscriptions are kept so that Shutdown can withdraw them.
void GameHost::AddFrameSources()
{
    constexpr double Now = 0.0;
    constexpr double Never = std::numeric_limits<double>::infinity();
    // Changed after it was drawn (at the end of a frame, by the objects destroyed then).
    _frameSources.push_back(
        _loop.AddWakeSource([this] { return _scene.Revision() != _drawnRevision ? Now : Never; }));
    _frameSources.push_back(_loop.AddWakeSource([this] { return _tweens.ActiveCount() > 0 ? Now : Never; }));
    _frameSources.push_back(
        _loop.AddWakeSource([this] { return _animation.SecondsUntilChange(_loop.TimeScale()); }));
    // A held pointer may start a drag or a long press in any frame.
    _frameSources.push_back(_loop.AddWakeSource([this] { return _input.IsPointerPressed() ? Now : Never; }));
}

void GameHost::BuildEventSystem()
{
    Engine::Scene::GameObject& cameraObject = _scene.CreateObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    _camera = &cameraObject.AddComponent<Engine::Rendering::Camera>(_screen);
    // The lambda below copies this local pointer and so does not depend on _camera, which Shutdown
    // sets to null.
    const Engine::Rendering::Camera* camera = _camera;
    auto& raycaster = cameraObject.AddComponent<Engine::Events::Physics2DRaycaster>(
        [camera](Engine::Math::Vector2 screen) {
            return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
        });
    // Shutdown disposes this before it destroys the camera object, so the event system is not left
    // with a raycaster that is gone.
    _raycasterRegistration = _events.AddRaycaster(raycaster);
}

void GameHost::Start(const GameHostOptions& options)
{
    _running = true;
    // The previous state is kept for Shutdown to put back.
    _previousInput = Extensions::InputHelper::SetInputState(&_input);

    using Vantrel::Core::ApplicationInstaller;
    // The container is given references to the host's own members. They are declared before
    // _container and so are destroyed after it; a new service member belongs above it too.
    ApplicationInstaller::Install(_container, ApplicationInstaller::EngineServices{
                                                  .Loop = _loop,
                                                  .Tweens = _tweens,
                                                  .Input = _input,
                                                  .Log = &_engineLog,
                                                  .Prefs = &_prefs,
                                                  .WallClock = _wallClock,
                                                  .Resources = &_resources,
                                                  .Application = &_application,
                                                  .Device = &_device,
                                                  .Screen = &_screen,
                                                  .Scene = &_scene,
                                                  .Audio = &_backend.AudioDevice(),
                                                  .Haptics = &_haptics,
                                                  .CardAtlas = options.CardAtlas,
                                              });
    _container.Bind<Vantrel::Core::Logger::NativeLogLevel>().FromInstance(
        std::make_shared<Vantrel::Core::Logger::NativeLogLevel>(options.ConsoleLogLevel));
    Vantrel::Core::DynamicInstaller::Install(_container);
    Vantrel::Core::ThirdPartyInstaller::Install(_container);
    if (options.ExtraBindings)
    {
        options.ExtraBindings(_container);
    }

    // Set once the bindings are complete and before ApplicationEvents is created. The main camera
    // object was made earlier, without an injector.
    _scene.SetInjector(Vantrel::Core::DI::MakeSceneInjector(_container));
    _scene.CreateObject("ApplicationEvents").AddComponent<Vantrel::Core::ApplicationEvents>(_application);
    _tickable = _loop.AddTickable([this] { _container.Tick(); });
    _lateTickable = _loop.AddLateTickable([this] { _container.LateTick(); });
    _fixedTickable = _loop.AddFixedTickable([this] { _container.FixedTick(); });
    // Set before Initialize, so a throw in there still gets the container disposed. A throw in an
    // installer leaves the flag false, and Shutdown skips the disposal.
    _initialized = true;
    _container.Initialize();
    _prefs.SaveOnPauseAndQuit(_application);

    std::shared_ptr<Vantrel::Core::Logger::IULogger> logger =
        Vantrel::Core::Logger::ULoggerFactory::Create("UnobservedError");
    // The handler holds the logger through a shared_ptr, which keeps it alive as long as the
    // handler is installed.
    _previousErrorHandler = Async::SetUnobservedErrorHandler(
        [logger](std::exception_ptr error)
        {
            try
            {
                // An exception_ptr cannot be inspected directly, so it is rethrown to sort it by
                // type.
                std::rethrow_exception(error);
            }
            catch (const std::exception& exception)
            {
                logger->Error(exception);
            }
            catch (...)
            {
                logger->Error("A task failed with an error that is not a std::exception");
            }
        });
}

void GameHost::Shutdown()
{
    if (!_running)
    {
        return;
    }
    // Cleared before Quit, so a quit callback that calls Shutdown again returns at once.
    _running = false;
    _application.Quit();
    _tickable.Dispose();
    _lateTickable.Dispose();
    _fixedTickable.Dispose();
    for (auto& source : _frameSources)
    {
        source.Dispose();
    }
    _raycasterRegistration.Dispose();
    _quitRegistration.Dispose();

    const auto roots = _scene.Roots();
    // The copy keeps the walk valid whatever Destroy does to the scene's own list of roots.
    const std::vector<Engine::Scene::GameObject*> objects(roots.begin(), roots.end());
    for (Engine::Scene::GameObject* object : objects)
    {
        _scene.Destroy(*object);
    }
    // No later frame will do this, and the components must be gone before the container is
    // disposed.
    _scene.FlushDestroyed();
    // The injector was made from _container, so it is dropped before the container is disposed.
    _scene.SetInjector({});
    _camera = nullptr;

    if (_initialized)
    {
        _container.Dispose();
        _container.LateDispose();
    }
    _tweens.KillAll();

    Async::SetUnobservedErrorHandler(std::move(_previousErrorHandler));
    Extensions::BackButtonUtility::Reset();
    Vantrel::Assets::Scripts::Game::Utils::NativePopup::AndroidNativeDialog::Reset();
    Extensions::InputHelper::SetInputState(_previousInput);
    // The targets belong to this run's container; none may outlive the engine log they write to.
    Vantrel::Core::Logger::ULogger::Reset();
    Vantrel::Core::ApplicationInstaller::ResetRootContainer();
}
} // namespace App
