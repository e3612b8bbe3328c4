#pragma once

#include "Core/DI/Installer.h"

#include <memory>

// The first installer of the scene: publishes the root container (read by the bind helpers that
// route pause and focus listeners to it), sets the engine-wide settings (60 frames a second, room
// for 300 tweens and 300 sequences made up front, more made when needed, one pointer at a time)
// and binds the root services:
//   - the type factory and the command factory (both copied into every module) and the
//     lifetime-types provider;
//   - the engine's services the modules resolve: the frame clocks, the loop's frame wakes, the
//     tweens and the input state (always), the engine log, the preferences store, the wall clock,
//     the resource store, the application, the device information, the screen, the scene, the
//     audio device and the haptics (each when given);
//   - the card skin, assembled at once from the card atlas's sprites (when the atlas and the engine
//     log are given): an atlas that leaves a card without a background stops the start-up;
//   - what the match module takes from the root: the deal catalogue over the resource store with
//     the counts of the deal configuration asset ("LayoutConfig", read here, at installation), the
//     preset reader, the easy-deal order and the random source. These need the resource store and
//     are bound only with it.
//
// The engine's objects belong to the application that runs the container (App::GameHost); the
// container refers to them without owning them, so they must outlive it.
//
// The published root is a plain pointer: whoever installs it keeps the container alive until
// ResetRootContainer, which tests and the host call when they end.

namespace Engine::Audio
{
class IAudioDevice;
}
namespace Engine::Core
{
class IWallClock;
class Loop;
} // namespace Engine::Core
namespace Engine::Diagnostics
{
class EngineLog;
}
namespace Engine::Input
{
class InputState;
}
namespace Engine::Platform
{
class Application;
struct DeviceInfo;
class Screen;
class Haptics;
} // namespace Engine::Platform
namespace Engine::Rendering
{
class SpriteAtlas;
}
namespace Engine::Resources
{
class ResourceStore;
}
namespace Engine::Scene
{
class Scene;
}
namespace Engine::Storage
{
class PlayerPrefs;
}
namespace Tween
{
class TweenManager;
}

namespace Vantrel::Core
{
class ApplicationInstaller final : public DI::Installer<ApplicationInstaller>
{
  public:
    static constexpr int TargetFrameRate = 60;
    static constexpr int TweenCapacity = 300;
    static constexpr int SequenceCapacity = 300;
    // The deal configuration asset, a resource path.
    static constexpr const char* LayoutConfigPath = "LayoutConfig";

    struct EngineServices
    {
        Engine::Core::Loop& Loop;
        Tween::TweenManager& Tweens;
        Engine::Input::InputState& Input;
        // Left null, a service is not bound (a container that only checks the engine settings).
        Engine::Diagnostics::EngineLog* Log = nullptr;
        Engine::Storage::PlayerPrefs* Prefs = nullptr;
        Engine::Core::IWallClock* WallClock = nullptr;
        Engine::Resources::ResourceStore* Resources = nullptr;
        Engine::Platform::Application* Application = nullptr;
        Engine::Platform::DeviceInfo* Device = nullptr;
        Engine::Platform::Screen* Screen = nullptr;
        Engine::Scene::Scene* Scene = nullptr;
        Engine::Audio::IAudioDevice* Audio = nullptr;
        Engine::Platform::Haptics* Haptics = nullptr;
        // The card sprites of the card atlas, from which the card skin assembles the faces (bound
        // with the engine log).
        const Engine::Rendering::SpriteAtlas* CardAtlas = nullptr;
    };

    explicit ApplicationInstaller(EngineServices engine) : _engine(engine) {}

    // The root container, or null before ApplicationInstaller has run (or after a reset).
    static Di::DiContainer* RootContainer() noexcept { return _rootContainer; }
    static void PublishRootContainer(Di::DiContainer& container) noexcept { _rootContainer = &container; }
    static void ResetRootContainer() noexcept { _rootContainer = nullptr; }

  protected:
    void InstallBindings() override;

  private:
    void BindEngineServices(Di::DiContainer& container);
    void BindMatchServices(Di::DiContainer& container);
    void BindCardSkin(Di::DiContainer& container);

    static inline Di::DiContainer* _rootContainer = nullptr;

    EngineServices _engine;
};
} // namespace Vantrel::Core
