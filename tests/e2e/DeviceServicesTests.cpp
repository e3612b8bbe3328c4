#include "Assets/Scripts/Game/Utils/NativePopup/AndroidNativeDialog.h"
#include "Core/Model/IModelRegistry.h"
#include "Modules/Audio/Model/Custom/Channels.h"
#include "Modules/Audio/Model/Custom/Sounds.h"
#include "Modules/Audio/Module/IAudioModule.h"
#include "Modules/Settings/Model/SettingsModel.h"
#include "Modules/Settings/Module/ISettingsModule.h"
#include "Modules/Vibration/Module/IVibrationModule.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Storage/PlayerPrefs.h"
#include "support/E2eHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace Vantrel::Tests::E2e
{
namespace
{
using Assets::Scripts::Game::Utils::NativePopup::AndroidNativeDialog;
using Modules::Settings::Model::SettingsModel;
using Modules::Settings::Module::ISettingsModule;

// The settings model the running game keeps (the one the settings popup writes through).
std::shared_ptr<SettingsModel> SettingsOf(App::GameHost& host)
{
    for (const auto& model : host.Container().Resolve<Core::Model::IModelRegistry>()->GetModels())
    {
        // The static cast below checks nothing itself and relies on this exact type match.
        if (model.Type == Di::TypeId::Of<SettingsModel>())
        {
            return std::static_pointer_cast<SettingsModel>(model.Instance);
        }
    }
    return nullptr;
}

TEST(DeviceServicesTests, SoundsHapticsAndTheQuitDialogReachTheHostsStandIns)
{
    E2eHost game;
    App::GameHost& host = game.Host();

    host.Container().Resolve<Modules::Audio::Module::IAudioModule>()->PlaySoundShot(
        Modules::Audio::Model::Custom::Sounds::Game::FlipCard, Modules::Audio::Model::Custom::Channels::Game);
    ASSERT_EQ(game.Backend().NullAudio().Voices().size(), 1u);
    EXPECT_GT(game.Backend().NullAudio().Voices().begin()->second.Volume, 0.0f);

    using Modules::Vibration::Model::Platform;
    using Modules::Vibration::Model::VibrationType;
    auto vibration = host.Container().Resolve<Modules::Vibration::Module::IVibrationModule>();
    vibration->Play(VibrationType::Rigid, Platform::Both);
    vibration->Play(VibrationType::Selection, Platform::IOS);
    // Two plays leave one request: the iOS-only Selection adds none, so entry 0 is the Rigid one.
    ASSERT_EQ(host.Haptics().RequestCount(), 1u);
    EXPECT_EQ(host.Haptics().Requests()[0].Preset, Engine::Platform::HapticPreset::RigidImpact);

    // The answer has to be queued before the dialog is shown. Answer 0 is the first button, "Yes",
    // which turns into true once a frame has run.
    host.Dialogs().QueueAnswer(0);
    Async::Task<bool> quit =
        AndroidNativeDialog::Show({}, "Quit", "Are you sure you want to quit?", "Yes", "No");
    EXPECT_FALSE(quit.IsCompleted());
    game.Frames(1);
    ASSERT_TRUE(quit.IsCompletedSuccessfully());
    EXPECT_TRUE(quit.GetResult());
    EXPECT_EQ(host.Dialogs().Shown().size(), 1u);
}

TEST(DeviceServicesTests, TheSwitchesReachTheDiskAtPauseAndAtQuitAndSurviveARestart)
{
    ScratchFolder data;
    // Opens the preferences afresh on each call, so the value comes from the folder and not from
    // the running host's memory. The "none" default tells a missing key from a stored "false".
    const auto storedMusic = [&]
    {
        Engine::Diagnostics::EngineLog log;
        const Engine::Storage::PlayerPrefs prefs(data.Path(), log);
        return prefs.GetString("SettingsModel.IsMusicEnabled", "none");
    };
    {
        E2eHost first({}, data.Path());
        const auto settings = SettingsOf(first.Host());
        ASSERT_NE(settings, nullptr);
        settings->SetIsMusicEnabled(false);
        first.Backend().Pause(true);
        first.Frames(1);
        EXPECT_EQ(storedMusic(), "false") << "saved when the game paused";

        first.Backend().Pause(false);
        first.Frames(1);
        // These two change after the save at the pause and no frame follows, so only the host's
        // shutdown at the end of the scope can put them on disk.
        settings->SetIsSoundsEnabled(false);
        settings->SetIsVibrationEnabled(false);
    } // an orderly quit

    E2eHost second({}, data.Path());
    const auto module = second.Host().Container().Resolve<ISettingsModule>();
    EXPECT_FALSE(module->IsMusicEnabled().Value());
    EXPECT_FALSE(module->IsSoundsEnabled().Value());
    EXPECT_FALSE(module->IsVibrationEnabled().Value());
}
} // namespace
} // namespace Vantrel::Tests::E2e
