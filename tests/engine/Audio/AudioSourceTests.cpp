/*
 * Checks the levels and lifetimes of the voices an AudioSource component starts, both its single
 * replaceable clip and its overlapping one-shots. Fixture puts the source on an object in a real
 * scene and gives it a null device, and the tests read the device's voices to see what the source
 * did. Levels are the source volume times the clip's own level, 0.5 for the music and 0.8 for the
 * tap.
 */
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/NullAudioDevice.h"
#include "engine/Audio/SoundLibrary.h"
#include "engine/Scene/Scene.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
using namespace Engine;
using Audio::AudioClip;
using Audio::VoiceId;

struct Fixture
{
    // The device is declared before the scene, so it is destroyed after it and is still there when
    // the scene takes the source down.
    Audio::NullAudioDevice device;
    Scene::Scene scene;
    // The object and the source are references into the scene. Once the object has been destroyed
    // and flushed, neither may be used.
    Scene::GameObject& object = scene.CreateObject("speaker");
    Audio::AudioSource& source = object.AddComponent<Audio::AudioSource>(device);
    AudioClip music;
    AudioClip tap;

    Fixture()
    {
        const auto file = std::filesystem::path(VANTREL_BINARY_DIR) / "test-output" /
                          ("audio-source-" + std::to_string(::getpid()) + ".wav");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "RIFF";
        // Both clips come from the same file but need different ids from the device, since Level
        // tells them apart by id alone.
        music = {"music", device.LoadClip(file), 0.5f, "Game"};
        tap = {"tap", device.LoadClip(file), 0.8f, "UI"};
    }

    // The volume of the newest voice that plays the clip, or -1 when none plays it.
    float Level(const AudioClip& clip) const
    {
        // No real level is negative, so -1 cannot be mistaken for a muted voice at 0. Later
        // matches overwrite earlier ones, which leaves the newest.
        float level = -1.0f;
        for (const auto& [id, voice] : device.Voices())
            if (voice.Clip == clip.Id && voice.Playing)
                level = voice.Volume;
        return level;
    }
};

TEST(AudioSource, PlaysAtTheSourceVolumeTimesTheClipsLevel)
{
    Fixture f;
    f.source.SetVolume(0.5f);
    f.source.Play(f.music);
    f.source.PlayOneShot(f.tap);
    EXPECT_FLOAT_EQ(f.Level(f.music), 0.25f);
    EXPECT_FLOAT_EQ(f.Level(f.tap), 0.4f);
    EXPECT_TRUE(f.source.IsPlaying());
}

TEST(AudioSource, VolumeAndMuteReachWhatIsPlayingAndWhatComesLater)
{
    Fixture f;
    f.source.Play(f.music);
    f.source.PlayOneShot(f.tap);

    f.source.SetMuted(true);
    EXPECT_FLOAT_EQ(f.Level(f.music), 0.0f);
    EXPECT_FLOAT_EQ(f.Level(f.tap), 0.0f);
    // Level now reads this second tap, so the check covers a voice that starts while the source is
    // muted.
    f.source.PlayOneShot(f.tap);
    EXPECT_FLOAT_EQ(f.Level(f.tap), 0.0f);
    EXPECT_TRUE(f.source.IsPlaying()); // silently

    f.source.SetVolume(0.5f); // while muted: remembered
    f.source.SetMuted(false);
    EXPECT_FLOAT_EQ(f.Level(f.music), 0.25f);
    EXPECT_FLOAT_EQ(f.Level(f.tap), 0.4f);

    // Volumes are limited to 0 through 1: 3.0 becomes 1.0, which puts the music back at its own
    // 0.5, and -1.0 silences it.
    f.source.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(f.source.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(f.Level(f.music), 0.5f);
    f.source.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(f.Level(f.music), 0.0f);
}

TEST(AudioSource, PlayReplacesItsClipWhileOneShotsOverlap)
{
    Fixture f;
    f.source.Play(f.music);
    // The newest voice has the highest id, so it is the last entry. It must be read before the
    // taps add theirs.
    const VoiceId first = f.device.Voices().rbegin()->first;
    f.source.PlayOneShot(f.tap);
    f.source.PlayOneShot(f.tap);
    f.source.Play(f.music);

    EXPECT_FALSE(f.device.IsPlaying(first));
    int playing = 0;
    for (const auto& [id, voice] : f.device.Voices())
        playing += voice.Playing ? 1 : 0;
    // Four voices were started and only the first music was replaced.
    EXPECT_EQ(playing, 3); // the new music and both taps
}

TEST(AudioSource, StopsEverythingWhenStoppedOrDestroyed)
{
    Fixture f;
    f.source.Play(f.music);
    f.source.PlayOneShot(f.tap);
    f.source.Stop();
    EXPECT_FALSE(f.source.IsPlaying());

    f.source.Play(f.music);
    f.source.PlayOneShot(f.tap);
    f.scene.Destroy(f.object);
    f.scene.FlushDestroyed();
    // The source is gone after the flush, so the device is asked instead.
    for (const auto& [id, voice] : f.device.Voices())
        EXPECT_FALSE(voice.Playing) << "voice " << id;
}

TEST(AudioSource, FinishedClipsAreNotPlaying)
{
    Fixture f;
    f.source.Play(f.music);
    f.source.PlayOneShot(f.tap);
    f.device.FinishAll();
    EXPECT_FALSE(f.source.IsPlaying());
    // Volume changes after the end touch no finished voice.
    f.source.SetVolume(0.2f);
    // 0.2 × 0.5 = 0.1 is what the music's voice would show if the change had reached it.
    for (const auto& [id, voice] : f.device.Voices())
        EXPECT_NE(voice.Volume, 0.2f * 0.5f);
}
} // namespace
