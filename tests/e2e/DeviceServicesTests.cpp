#include "Assets/Scripts/Game/Utils/NativePopup/AndroidNativeDialog.h"
#include "Modules/Audio/Model/Custom/Channels.h"
#include "Modules/Audio/Model/Custom/Sounds.h"
#include "Modules/Audio/Module/IAudioModule.h"
#include "Modules/Vibration/Module/IVibrationModule.h"
#include "support/E2eHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace Vantrel::Tests::E2e
{
namespace
{
using Assets::Scripts::Game::Utils::NativePopup::AndroidNativeDialog;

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
    ASSERT_EQ(host.Haptics().RequestCount(), 1u);
    EXPECT_EQ(host.Haptics().Requests()[0].Preset, Engine::Platform::HapticPreset::RigidImpact);

    host.Dialogs().QueueAnswer(0);
    Async::Task<bool> quit =
        AndroidNativeDialog::Show({}, "Quit", "Are you sure you want to quit?", "Yes", "No");
    EXPECT_FALSE(quit.IsCompleted());
    game.Frames(1);
    ASSERT_TRUE(quit.IsCompletedSuccessfully());
    EXPECT_TRUE(quit.GetResult());
    EXPECT_EQ(host.Dialogs().Shown().size(), 1u);
}

} // namespace
} // namespace Vantrel::Tests::E2e
