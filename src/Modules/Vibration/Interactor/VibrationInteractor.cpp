/*
 * Both operations pass through CanPlay, which asks for the vibration switch and the runtime
 * platform anew each time. Nothing is remembered between requests, so a changed switch counts from
 * the next request on and does not touch an effect already started.
 */
#include "Modules/Vibration/Interactor/VibrationInteractor.h"

#include "Extensions/ArgumentErrors.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Haptics.h"

#include <string>

namespace Vantrel::Modules::Vibration::Interactor
{

VibrationInteractor::VibrationInteractor(std::shared_ptr<Settings::Module::ISettingsModule> settingsModule,
                                         std::shared_ptr<Game::IHapticPresetCollection> presets,
                                         std::shared_ptr<Engine::Platform::Haptics> haptics,
                                         std::shared_ptr<Engine::Platform::Application> application)
    : _settingsModule(std::move(settingsModule)), _presets(std::move(presets)), _haptics(std::move(haptics)),
      _application(std::move(application))
{
}

void VibrationInteractor::Play(Model::VibrationType type, Model::Platform platform)
{
    if (!CanPlay(platform))
    {
        return;
    }
    using Engine::Platform::HapticPreset;
    switch (type)
    {
    case Model::VibrationType::Soft:
        _haptics->PlayPreset(HapticPreset::SoftImpact);
        return;
    case Model::VibrationType::Selection:
        _haptics->PlayPreset(HapticPreset::Selection);
        return;
    case Model::VibrationType::LightImpact:
        _haptics->PlayPreset(HapticPreset::LightImpact);
        return;
    case Model::VibrationType::Failure:
        _haptics->PlayPreset(HapticPreset::Failure);
        return;
    case Model::VibrationType::Rigid:
        _haptics->PlayPreset(HapticPreset::RigidImpact);
        return;
    // Beep3, Button3 and Hover2 arrive here, and so does a value outside the enumeration, which
    // the collection's Get has to deal with. A newly added type also lands here unless it gets its
    // own case.
    default:
        _haptics->PlayClip(_presets->Get(type));
        return;
    }
}

void VibrationInteractor::PlayConstant(float amplitude, float frequency, float duration,
                                       Model::Platform platform)
{
    if (CanPlay(platform))
    {
        // The three values are handed on as given; no range is checked here.
        _haptics->PlayConstant(amplitude, frequency, duration);
    }
}

bool VibrationInteractor::CanPlay(Model::Platform platform) const
{
    // The switch is tested first, so while vibration is off an unknown platform is never examined
    // and does not throw.
    return _settingsModule->IsVibrationEnabled().Value() && IsValidPlatform(platform);
}

bool VibrationInteractor::IsValidPlatform(Model::Platform platform) const
{
    using Engine::Platform::RuntimePlatform;
    // Without a default case, compilers can warn when a new platform is not handled.
    switch (platform)
    {
    case Model::Platform::Both:
        return true;
    case Model::Platform::IOS:
        // An IOS request on an Android device compares false and is dropped; on a platform that is
        // neither of the two, only Both passes.
        return _application->Platform() == RuntimePlatform::IPhonePlayer;
    case Model::Platform::Android:
        return _application->Platform() == RuntimePlatform::Android;
    }
    // Reached only by a value cast from outside the enumeration: 7 gives "Unknown platform 7".
    throw Extensions::ArgumentOutOfRangeError("platform", "Unknown platform " +
                                                              std::to_string(static_cast<int>(platform)));
}

} // namespace Vantrel::Modules::Vibration::Interactor
