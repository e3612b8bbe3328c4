// Plays haptic requests on the device's haptics while the vibration switch is on and the request's
// platform is the one the game runs on (the runtime platform setting). Soft, Selection,
// LightImpact, Failure and Rigid are the haptics' own presets; the other types play the clips of
// the haptic preset collection.
#pragma once

#include "Game/IHapticPresetCollection.h"
#include "Modules/Settings/Module/ISettingsModule.h"
#include "Modules/Vibration/Interactor/IVibrationInteractor.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Engine::Platform
{
class Application;
class Haptics;
} // namespace Engine::Platform

namespace Vantrel::Modules::Vibration::Interactor
{

class VibrationInteractor final : public IVibrationInteractor
{
  public:
    using Dependencies = Di::Inject<Settings::Module::ISettingsModule, Game::IHapticPresetCollection,
                                    Engine::Platform::Haptics, Engine::Platform::Application>;

    VibrationInteractor(std::shared_ptr<Settings::Module::ISettingsModule> settingsModule,
                        std::shared_ptr<Game::IHapticPresetCollection> presets,
                        std::shared_ptr<Engine::Platform::Haptics> haptics,
                        std::shared_ptr<Engine::Platform::Application> application);

    void Play(Model::VibrationType type, Model::Platform platform) override;
    void PlayConstant(float amplitude, float frequency, float duration, Model::Platform platform) override;

  private:
    bool CanPlay(Model::Platform platform) const;
    bool IsValidPlatform(Model::Platform platform) const;

    std::shared_ptr<Settings::Module::ISettingsModule> _settingsModule;
    std::shared_ptr<Game::IHapticPresetCollection> _presets;
    std::shared_ptr<Engine::Platform::Haptics> _haptics;
    std::shared_ptr<Engine::Platform::Application> _application;
};

} // namespace Vantrel::Modules::Vibration::Interactor
