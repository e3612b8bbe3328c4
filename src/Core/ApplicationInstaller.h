#pragma once

#include "Core/DI/Installer.h"

// The first installer of the scene: publishes the root container (read by the bind helpers that
// route pause and focus listeners to it), sets the engine-wide settings (60 frames a second, room
// for 300 tweens and 300 sequences, one pointer at a time) and binds the root services: the type
// factory (copied into every module) and the lifetime-types provider.
//
// The published root is a plain pointer: whoever installs it keeps the container alive until
// ResetRootContainer, which tests call in their tear-down.

namespace Engine::Core
{
class Loop;
}
namespace Engine::Input
{
class InputState;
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

    struct EngineServices
    {
        Engine::Core::Loop& Loop;
        Tween::TweenManager& Tweens;
        Engine::Input::InputState& Input;
    };

    explicit ApplicationInstaller(EngineServices engine) : _engine(engine) {}

    // The root container, or null before ApplicationInstaller has run (or after a reset).
    static Di::DiContainer* RootContainer() noexcept { return _rootContainer; }
    static void PublishRootContainer(Di::DiContainer& container) noexcept { _rootContainer = &container; }
    static void ResetRootContainer() noexcept { _rootContainer = nullptr; }

  protected:
    void InstallBindings() override;

  private:
    static inline Di::DiContainer* _rootContainer = nullptr;

    EngineServices _engine;
};
} // namespace Vantrel::Core
