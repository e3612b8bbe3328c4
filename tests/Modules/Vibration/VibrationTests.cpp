/*
 * Checks which haptic requests come out of the vibration module for a given running platform,
 * requested platform and vibration type. A harness builds the module in a real container around a
 * recording haptics device and real settings, so a Play call passes through the settings and
 * platform checks before it is recorded. The tests then compare the recorded requests, or their
 * absence, with what is expected. The last test reads the clip collection directly from small JSON
 * texts.
 */
#include "Extensions/ArgumentErrors.h"
#include "Game/HapticPresetCollection.h"
#include "Modules/Settings/Interactor/SettingsInteractor.h"
#include "Modules/Settings/Module/SettingsModule.h"
#include "Modules/Vibration/Interactor/VibrationInteractor.h"
#include "Modules/Vibration/Module/IVibrationModule.h"
#include "Modules/Vibration/VibrationModuleInstaller.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Haptics.h"
#include "engine/Resources/ResourceStore.h"
#include "runtime/Di/DiContainer.h"
#include "support/MemoryStorageModule.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using namespace Vantrel::Modules;
using Engine::Platform::HapticPreset;
using Engine::Platform::HapticRequest;
using Engine::Platform::RuntimePlatform;
using testing::ElementsAre;
using testing::IsEmpty;
using Vibration::Model::Platform;
using Vibration::Model::VibrationType;

// The vibration module in a root container, on the shipped haptic presets, a device that can
// vibrate or not, and a runtime platform.
class VibrationHarness
{
  public:
    // Settings and module share one haptics object, so a device that cannot vibrate is seen by
    // both. The container is given its instances first, then the installer runs, then Initialize,
    // and the module is resolved last.
    explicit VibrationHarness(RuntimePlatform platform, bool canVibrate = true)
        : Haptics(
              std::make_shared<Engine::Platform::Haptics>(Engine::Platform::Haptics::Settings{canVibrate}))
    {
        auto model = std::make_shared<Settings::Model::SettingsModel>(
            std::make_shared<TestSupport::MemoryStorageModule>(), Haptics);
        Settings = std::make_shared<Settings::Interactor::SettingsInteractor>(model);
        _application->SetPlatform(platform);
        _root.Bind<Settings::Module::ISettingsModule>().FromInstance(
            std::make_shared<Settings::Module::SettingsModule>(Settings));
        _root.Bind<Engine::Platform::Haptics>().FromInstance(Haptics);
        _root.Bind<Engine::Platform::Application>().FromInstance(_application);
        // Clips are read from the built assets, so the names and durations the tests expect must
        // change together with those files.
        _root.Bind<Engine::Resources::ResourceStore>().FromInstance(
            std::make_shared<Engine::Resources::ResourceStore>(std::filesystem::path(VANTREL_BINARY_DIR) /
                                                               "assets/Resources"));
        Vibration::VibrationModuleInstaller::Install(_root);
        _root.Initialize();
        Module = _root.Resolve<Vibration::Module::IVibrationModule>();
    }
    ~VibrationHarness()
    {
        // The container is shut down explicitly in its two stages while the public members still
        // hold the haptics, settings and module.
        _root.Dispose();
        _root.LateDispose();
    }

    std::shared_ptr<Engine::Platform::Haptics> Haptics;
    std::shared_ptr<Settings::Interactor::SettingsInteractor> Settings;
    std::shared_ptr<Vibration::Module::IVibrationModule> Module;

  private:
    std::shared_ptr<Engine::Platform::Application> _application =
        std::make_shared<Engine::Platform::Application>(Engine::Platform::Application::Settings{});
    // Declared last and therefore destroyed first, before the application and the other objects
    // bound into it.
    Di::DiContainer _root;
};

// Fields not named here keep their defaults. The comparison reads Clip and Duration too, so a
// preset request that carried clip data would fail.
HapticRequest Preset(HapticPreset preset)
{
    return {.What = HapticRequest::Kind::Preset, .Preset = preset};
}

HapticRequest Clip(const char* name, float duration)
{
    return {.What = HapticRequest::Kind::Clip, .Clip = name, .Duration = duration};
}

TEST(VibrationModule, PlaysEachTypeOnlyOnThePlatformItNames)
{
    // One call and its expected outcome: the platform the program runs on, the type and platform
    // passed to Play, and the request recorded, or nullopt when nothing may be played.
    struct Case
    {
        RuntimePlatform Running;
        VibrationType Type;
        Platform For;
        std::optional<HapticRequest> Played;
    };
    // Both plays on whatever platform is running, Linux included, while Android and IOS play just
    // on their own. For example, Rigid for IOS is silent on Android, and Button3 for IOS is silent
    // on Linux. Impact and selection types become presets; the hover, beep and button types become
    // named clips with a length.
    const std::vector<Case> cases{
        {RuntimePlatform::Android, VibrationType::Rigid, Platform::Both, Preset(HapticPreset::RigidImpact)},
        {RuntimePlatform::Android, VibrationType::Rigid, Platform::IOS, std::nullopt},
        {RuntimePlatform::Android, VibrationType::Selection, Platform::Android,
         Preset(HapticPreset::Selection)},
        {RuntimePlatform::IPhonePlayer, VibrationType::Soft, Platform::Android, std::nullopt},
        {RuntimePlatform::IPhonePlayer, VibrationType::Soft, Platform::IOS, Preset(HapticPreset::SoftImpact)},
        {RuntimePlatform::IPhonePlayer, VibrationType::LightImpact, Platform::IOS,
         Preset(HapticPreset::LightImpact)},
        {RuntimePlatform::IPhonePlayer, VibrationType::Failure, Platform::IOS, Preset(HapticPreset::Failure)},
        {RuntimePlatform::IPhonePlayer, VibrationType::Hover2, Platform::IOS, Clip("hover2", 0.14f)},
        {RuntimePlatform::LinuxPlayer, VibrationType::Beep3, Platform::Both, Clip("beep3", 0.215f)},
        {RuntimePlatform::LinuxPlayer, VibrationType::Button3, Platform::IOS, std::nullopt},
        {RuntimePlatform::Android, VibrationType::Button3, Platform::Both, Clip("button3", 0.08f)},
    };
    for (const Case& c : cases)
    {
        // A new harness for each case keeps the recorded requests to that case's single call.
        VibrationHarness vibration(c.Running);
        vibration.Module->Play(c.Type, c.For);
        const auto requests = vibration.Haptics->Requests();
        // Labels a failure with the case, since the enum values would otherwise not be visible in
        // the loop's output.
        const std::string name = std::string(Engine::Platform::NameOf(c.Running)) + " type " +
                                 std::to_string(static_cast<int>(c.Type)) + " for " +
                                 std::to_string(static_cast<int>(c.For));
        if (c.Played)
        {
            // An assertion rather than an expectation, because the lines below index the first
            // request.
            ASSERT_EQ(requests.size(), 1u) << name;
            EXPECT_EQ(requests[0].What, c.Played->What) << name;
            EXPECT_EQ(requests[0].Preset, c.Played->Preset) << name;
            EXPECT_EQ(requests[0].Clip, c.Played->Clip) << name;
            EXPECT_FLOAT_EQ(requests[0].Duration, c.Played->Duration) << name;
        }
        else
        {
            EXPECT_THAT(requests, IsEmpty()) << name;
        }
    }
}

TEST(VibrationModule, AConstantVibrationPlaysOnTheNamedPlatform)
{
    VibrationHarness iphone(RuntimePlatform::IPhonePlayer);
    iphone.Module->PlayConstant(0.5f, 0.0f, 4.0f, Platform::IOS);
    // The whole request is compared, so with 0.0 as the second argument the fields not listed here
    // must equal their defaults.
    EXPECT_THAT(iphone.Haptics->Requests(),
                ElementsAre(HapticRequest{
                    .What = HapticRequest::Kind::Constant, .Amplitude = 0.5f, .Duration = 4.0f}));

    VibrationHarness android(RuntimePlatform::Android);
    android.Module->PlayConstant(0.5f, 0.0f, 4.0f, Platform::IOS);
    EXPECT_THAT(android.Haptics->Requests(), IsEmpty());
}

TEST(VibrationModule, NothingReachesTheHapticsWhileVibrationIsOffWhateverTheRequest)
{
    VibrationHarness vibration(RuntimePlatform::IPhonePlayer);
    // Vibration starts switched on with empty storage and a device that can vibrate, so one toggle
    // turns it off.
    vibration.Settings->ToggleVibration();
    // The ranges run on to type 8 and platform 3, which the next test shows are refused with an
    // error while vibration is on. No exception here means the switch is checked before the
    // arguments.
    for (int type = 0; type <= 8; ++type)
    {
        for (int platform = 0; platform <= 3; ++platform)
        {
            vibration.Module->Play(static_cast<VibrationType>(type), static_cast<Platform>(platform));
        }
    }
    vibration.Module->PlayConstant(1.0f, 1.0f, 1.0f, Platform::Both);
    EXPECT_EQ(vibration.Haptics->RequestCount(), 0u);

    // A device without vibration has the same effect as the switch: the call returns quietly and
    // records nothing.
    VibrationHarness cannotVibrate(RuntimePlatform::Android, false);
    cannotVibrate.Module->Play(VibrationType::Rigid, Platform::Both);
    EXPECT_EQ(cannotVibrate.Haptics->RequestCount(), 0u);
}

TEST(VibrationModule, AnUnknownPlatformOrTypeIsRefusedWhileVibrationIsOn)
{
    VibrationHarness vibration(RuntimePlatform::Android);
    try
    {
        // The type is valid, so the error can come from the platform alone; the second block swaps
        // the roles. ParamName tells the two apart.
        vibration.Module->Play(VibrationType::Rigid, static_cast<Platform>(3));
        // ADD_FAILURE records the problem and carries on, so the type check below still runs.
        ADD_FAILURE() << "an unknown platform played";
    }
    catch (const Extensions::ArgumentOutOfRangeError& error)
    {
        EXPECT_EQ(error.ParamName(), "platform");
    }
    try
    {
        vibration.Module->Play(static_cast<VibrationType>(8), Platform::Both);
        ADD_FAILURE() << "an unknown type played";
    }
    catch (const Extensions::ArgumentOutOfRangeError& error)
    {
        EXPECT_EQ(error.ParamName(), "type");
    }
    // Neither refused call may leave a request behind.
    EXPECT_EQ(vibration.Haptics->RequestCount(), 0u);
}

TEST(HapticPresetCollection, AMissingClipIsNullAndADamagedOneIsRefused)
{
    // One clip is present, one is null and Button3 has no key at all. The last two both read as
    // null, so an incomplete collection still loads, and an empty pulse list is accepted.
    const Vantrel::Game::HapticPresetCollection partial(
        R"({"_beep3": {"name": "b", "pulses": []}, "_hover2": null})", "test");
    EXPECT_EQ(partial.Get(VibrationType::Beep3)->Name, "b");
    EXPECT_EQ(partial.Get(VibrationType::Button3), nullptr);
    EXPECT_EQ(partial.Get(VibrationType::Hover2), nullptr);
    // Rigid is played as a preset and has no clip, so asking for one is an error rather than a
    // null result.
    EXPECT_THROW(partial.Get(VibrationType::Rigid), Extensions::ArgumentOutOfRangeError);

    // A top-level array and a clip without a name are both rejected by the constructor, so damaged
    // data fails at loading and not at the first Get.
    for (const char* text : {"[]", R"({"_button3": {"pulses": []}})"})
    {
        EXPECT_THROW(Vantrel::Game::HapticPresetCollection(text, "test"), Engine::Platform::HapticClipError)
            << text;
    }
}
} // namespace
