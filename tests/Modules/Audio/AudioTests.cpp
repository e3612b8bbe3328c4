/*
 * Runs the audio module in a real container over a null device and checks three things it leaves
 * behind: the voices on the device, the channel objects in the scene and the lines in the log.
 * WriteResources puts a small library and channel template on disk, and AudioHarness binds the
 * services, installs the modules and resolves the audio module. A test then calls PlaySoundShot,
 * flips switches through Settings, and reads Levels, ChannelNames or Logger. The last test loads
 * the resources of the build instead of the small library.
 */
#include "Core/CoreInstaller.h"
#include "Modules/Audio/AudioModuleInstaller.h"
#include "Modules/Audio/Model/Custom/Channels.h"
#include "Modules/Audio/Model/Custom/Sounds.h"
#include "Modules/Audio/Model/SoundsLibrary.h"
#include "Modules/Audio/Module/IAudioModule.h"
#include "Modules/Settings/Interactor/SettingsInteractor.h"
#include "Modules/Settings/Module/SettingsModule.h"
#include "engine/Audio/NullAudioDevice.h"
#include "engine/Platform/Haptics.h"
#include "engine/Resources/ResourceStore.h"
#include "engine/Scene/Scene.h"
#include "runtime/Di/DiContainer.h"
#include "support/MemoryStorageModule.h"
#include "support/RecordingLogger.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using namespace Vantrel::Modules;
using Audio::Model::Custom::Channels;
using Audio::Model::Custom::Sounds;
using testing::ElementsAre;
namespace fs = std::filesystem;

// A resource folder of the test's own: the channel template at volume 0.5 and a library of two
// sounds, "tap" at level 0.8 and "flip" at 0.6, and when asked "tap" named a second time at 0.2.
fs::path WriteResources(bool tapTwice = false)
{
    // The process id keeps test processes that run side by side out of each other's files. Within
    // one process the folder is shared, so each call rewrites the library left by the call before.
    const fs::path folder =
        fs::path(VANTREL_BINARY_DIR) / "test-output" / ("audio-module-" + std::to_string(::getpid()));
    fs::create_directories(folder / "Sounds");
    // Four bytes are no playable sound, but these tests look only at levels and file names. Each
    // stream is a temporary, closed at the end of its statement, so the file is complete before a
    // harness reads it.
    std::ofstream(folder / "Sounds/tap.wav") << "RIFF";
    std::ofstream(folder / "Sounds/flip.wav") << "RIFF";
    std::ofstream(folder / "Sounds/other.wav") << "RIFF";
    // The second "tap" has its own file and level, so a test can tell which entry was played: 0.5
    // * 0.8 gives 0.4 for the first, 0.5 * 0.2 would give 0.1 for the other.
    std::ofstream(folder / "SoundsLibrary.json")
        << R"({"sounds": [
        {"id": "tap", "file": "Sounds/tap.wav", "volume": 0.8},
        {"id": "flip", "file": "Sounds/flip.wav", "volume": 0.6})"
        << (tapTwice ? R"(, {"id": "tap", "file": "Sounds/other.wav", "volume": 0.2})" : "") << "]}";
    std::ofstream(folder / "AudioChannel.json") << R"({"source": {"volume": 0.5}, "channels": []})";
    return folder;
}

// The settings and audio modules in a root container over the null device.
class AudioHarness
{
  public:
    // The default argument is evaluated at each construction, so a harness made without arguments
    // gets the two-sound library written afresh.
    explicit AudioHarness(fs::path resources = WriteResources())
        : _resources(std::make_shared<Engine::Resources::ResourceStore>(std::move(resources)))
    {
        // The storage is new for each harness, so a switch flipped in one test does not carry over
        // to the next.
        auto storage = std::make_shared<TestSupport::MemoryStorageModule>();
        auto model = std::make_shared<Settings::Model::SettingsModel>(
            storage, std::make_shared<Engine::Platform::Haptics>());
        // Kept as a member too, so that a test flips switches on the same interactor that the
        // bound settings module was built with.
        Settings = std::make_shared<Settings::Interactor::SettingsInteractor>(model);
        _root.Bind<Settings::Module::ISettingsModule>().FromInstance(
            std::make_shared<Settings::Module::SettingsModule>(Settings));
        _root.Bind<Vantrel::Core::Logger::IULogger>().FromInstance(Logger);
        // The empty owner makes this a pointer that never deletes: the scene is a member of the
        // harness, and the container must not free it.
        _root.Bind<Engine::Scene::Scene>().FromInstance(
            std::shared_ptr<Engine::Scene::Scene>(std::shared_ptr<void>(), &Scene));
        _root.Bind<Engine::Audio::IAudioDevice>().FromInstance(Device);
        _root.Bind<Engine::Resources::ResourceStore>().FromInstance(_resources);
        // The installers run on a container that already holds the settings, logger, scene, device
        // and resources. The module is resolved only after Initialize.
        Vantrel::Core::CoreInstaller::Install(_root);
        Audio::AudioModuleInstaller::Install(_root);
        _root.Initialize();
        Module = _root.Resolve<Audio::Module::IAudioModule>();
    }
    ~AudioHarness()
    {
        // The container is shut down here, in the destructor's body, while the scene and the
        // device still exist.
        _root.Dispose();
        _root.LateDispose();
    }

    // The levels of the voices started so far, oldest first (0 while muted).
    std::vector<float> Levels() const
    {
        std::vector<float> levels;
        for (const auto& [id, voice] : Device->Voices())
        {
            levels.push_back(voice.Volume);
        }
        return levels;
    }
    std::vector<std::string> ChannelNames() const
    {
        std::vector<std::string> names;
        // The group is absent until a channel has been made, in which case the list is empty.
        if (const Engine::Scene::GameObject* group = Scene.Find("AudioSourcePool"))
        {
            for (const Engine::Scene::Transform* child : group->GetTransform().Children())
            {
                names.push_back(child->GetGameObject().Name());
            }
        }
        return names;
    }

    // The device outlives the scene, whose audio sources play on it.
    std::shared_ptr<Engine::Audio::NullAudioDevice> Device =
        std::make_shared<Engine::Audio::NullAudioDevice>();
    Engine::Scene::Scene Scene;
    std::shared_ptr<TestSupport::RecordingLogger> Logger = std::make_shared<TestSupport::RecordingLogger>();
    std::shared_ptr<Settings::Interactor::SettingsInteractor> Settings;
    std::shared_ptr<Audio::Module::IAudioModule> Module;

  private:
    std::shared_ptr<Engine::Resources::ResourceStore> _resources;
    // Declared last and so destroyed first, before the scene that it points to without owning.
    Di::DiContainer _root;
};

TEST(AudioModule, AChannelIsMadeOnFirstUseAndReusedAfterwards)
{
    AudioHarness audio;
    // The first shot makes the UI channel, the second finds it there, and the third makes the Game
    // channel: three voices but two names.
    audio.Module->PlaySoundShot("tap", Channels::UI);
    audio.Module->PlaySoundShot("flip", Channels::UI);
    audio.Module->PlaySoundShot("flip", Channels::Game);

    EXPECT_THAT(audio.ChannelNames(), ElementsAre("Foreground/UI/Overlap", "Foreground/Game/Overlap"));
    // Each voice plays at the template's volume times its clip's level; the shots overlap.
    EXPECT_THAT(audio.Levels(), ElementsAre(0.4f, 0.3f, 0.3f));
}

TEST(AudioModule, TheSoundsSwitchMutesEveryChannelAtOnceAndTheMusicSwitchNone)
{
    AudioHarness audio;
    audio.Module->PlaySoundShot("tap", Channels::UI);
    // Sounds start switched on, so the first toggle turns them off, for the voice already playing
    // as well as for the shots that follow.
    audio.Settings->ToggleSounds(); // off
    audio.Module->PlaySoundShot("flip", Channels::UI);
    audio.Module->PlaySoundShot("flip", Channels::Game); // a channel made while sounds are off
    // Three zeros rather than one: a shot played while sounds are off still starts a voice, only
    // at level 0.
    EXPECT_THAT(audio.Levels(), ElementsAre(0.0f, 0.0f, 0.0f));

    audio.Settings->ToggleSounds(); // on, while all three still play
    // Each voice returns to its own level, including the two that were started while muted.
    EXPECT_THAT(audio.Levels(), ElementsAre(0.4f, 0.3f, 0.3f));
    audio.Settings->ToggleMusic();
    EXPECT_THAT(audio.Levels(), ElementsAre(0.4f, 0.3f, 0.3f));
}

TEST(AudioModule, AnUnknownSoundIsLoggedAndMakesNoChannel)
{
    AudioHarness audio;
    // "TAP" differs from the library's "tap" only in case, so this also pins that ids are matched
    // case-sensitively.
    for (const char* id : {"TAP", "missing"})
    {
        audio.Module->PlaySoundShot(id, Channels::UI);
    }
    EXPECT_TRUE(audio.Device->Voices().empty());
    // No group means that the failed lookup left no channel behind, not even an empty one.
    EXPECT_EQ(audio.Scene.Find("AudioSourcePool"), nullptr);
    EXPECT_THAT(audio.Logger->Lines(),
                ElementsAre(testing::Pair(Vantrel::Core::Logger::LogLevel::Error,
                                          "There is no sound with id TAP in sound library."),
                            testing::Pair(Vantrel::Core::Logger::LogLevel::Error,
                                          "There is no sound with id missing in sound library.")));
}

TEST(AudioModule, AClipNamedTwiceIsLoggedOnceAndTheFirstIsPlayed)
{
    AudioHarness audio(WriteResources(true));
    for (int i = 0; i < 3; ++i)
    {
        audio.Module->PlaySoundShot("tap", Channels::Game);
    }
    EXPECT_THAT(audio.Levels(), ElementsAre(0.4f, 0.4f, 0.4f));
    EXPECT_EQ(audio.Device->ClipFile(audio.Device->Voices().begin()->second.Clip).filename(), "tap.wav");
    // Three shots but one line: the duplicate is not reported again on each play. The assertion
    // stops the test before the index below could read an empty list.
    ASSERT_EQ(audio.Logger->Lines().size(), 1u);
    EXPECT_THAT(audio.Logger->Lines()[0].second, testing::HasSubstr("more than one clip named tap"));
}

TEST(AudioModule, EverySoundOfTheGameIsInTheGeneratedLibrary)
{
    // This is the library produced by the build, so the test depends on the assets having been
    // generated first.
    AudioHarness audio(fs::path(VANTREL_BINARY_DIR) / "assets/Resources");
    for (const Audio::Model::SoundId& id :
         {Sounds::UI::ButtonTap, Sounds::Game::Hint, Sounds::Game::FlipCard, Sounds::Game::DealCards,
          Sounds::Game::ShuffleCards, Sounds::Game::MoveToFoundation1, Sounds::Game::MoveToFoundation2,
          Sounds::Game::MoveToFoundation3, Sounds::Game::MoveToFoundation4, Sounds::Game::MoveToFoundation5,
          Sounds::Game::WrongMove, Sounds::Game::WinGame})
    {
        audio.Module->PlaySoundShot(id, Channels::Game);
    }
    // An unknown id logs an error, so an empty log means that each id in the list was found.
    EXPECT_THAT(audio.Logger->Lines(), testing::IsEmpty());
    // One voice for each of the twelve ids above; the number has to change along with the list.
    EXPECT_EQ(audio.Device->Voices().size(), 12u);
}
} // namespace
