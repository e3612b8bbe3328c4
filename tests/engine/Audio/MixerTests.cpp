/*
 * Feeds short runs of 16-bit samples to a Mixer and compares the mixed stereo output number by
 * number. Clips are added first and played by the id that AddClip returns; each call to Mix then
 * moves the voices forward by the number of frames asked for. No audio device or thread takes
 * part, so the results are exact.
 */
#include "engine/Audio/Mixer.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using Engine::Audio::AudioDeviceError;
using Engine::Audio::ClipSamples;
using Engine::Audio::Mixer;
using Engine::Audio::NoVoice;
using Samples = std::vector<std::int16_t>;

// A stereo frame is two samples, left then right, so the buffer holds twice the frame count.
Samples Mix(Mixer& mixer, std::size_t frames)
{
    Samples stereo(frames * 2);
    mixer.Mix(stereo);
    return stereo;
}

TEST(Mixer, AVoicePlaysItsClipOnceAtItsVolumeAndEnds)
{
    const struct
    {
        const char* Name;
        ClipSamples Clip;
        float Volume;
        Samples Expected; // four stereo frames
    } cases[] = {
        {"mono on both sides", {{1000, 2000, -3000}, 1}, 0.5f, {500, 500, 1000, 1000, -1500, -1500, 0, 0}},
        {"stereo keeps its sides", {{100, -100, 200, -200}, 2}, 1.0f, {100, -100, 200, -200, 0, 0, 0, 0}},
        {"a volume above 1 is taken as 1", {{300}, 1}, 4.0f, {300, 300, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        Mixer mixer;
        const auto voice = mixer.Play(mixer.AddClip(c.Clip), c.Volume);
        ASSERT_NE(voice, NoVoice) << c.Name;
        EXPECT_TRUE(mixer.IsPlaying(voice)) << c.Name;
        EXPECT_EQ(Mix(mixer, 4), c.Expected) << c.Name;
        EXPECT_FALSE(mixer.IsPlaying(voice)) << c.Name;
        EXPECT_EQ(Mix(mixer, 2), Samples(4, 0)) << c.Name << ": once only";
    }
}

TEST(Mixer, VoicesAddUpAndTheSumIsClipped)
{
    Mixer mixer;
    const auto loud = mixer.AddClip({{30000, -30000, 1000}, 1});
    mixer.Play(loud, 1.0f);
    mixer.Play(loud, 1.0f);
    // 30000 + 30000 = 60000 is held at 32767, and the negative sum at -32768. The last pair still
    // adds to 2000, so limiting is done per sample and does not scale the rest.
    EXPECT_EQ(Mix(mixer, 3), (Samples{32767, 32767, -32768, -32768, 2000, 2000}));
}

TEST(Mixer, AVoiceSpansBuffersAndFollowsItsVolume)
{
    Mixer mixer;
    const auto voice = mixer.Play(mixer.AddClip({{1000, 1000, 1000, 1000}, 1}), 1.0f);
    EXPECT_EQ(Mix(mixer, 2), (Samples{1000, 1000, 1000, 1000}));
    mixer.SetVolume(voice, 0.25f);
    // Two of the four samples went into the first buffer. The other two follow at a quarter of
    // their level, then one silent frame.
    EXPECT_EQ(Mix(mixer, 3), (Samples{250, 250, 250, 250, 0, 0}));
}

TEST(Mixer, AStoppedVoicesIdNeverReachesTheNextVoiceInItsPlace)
{
    Mixer mixer;
    const auto clip = mixer.AddClip({{1000, 1000, 1000}, 1});
    const auto first = mixer.Play(clip, 1.0f);
    mixer.Stop(first);
    EXPECT_FALSE(mixer.IsPlaying(first));
    const auto second = mixer.Play(clip, 1.0f);
    EXPECT_NE(second, first);
    // Calls with the old id must do nothing: if they reached the second voice, it would be silent
    // or stopped below.
    mixer.SetVolume(first, 0.0f);
    mixer.Stop(first);
    EXPECT_TRUE(mixer.IsPlaying(second));
    EXPECT_EQ(Mix(mixer, 1), (Samples{1000, 1000}));
}

TEST(Mixer, EveryVoiceBusyGivesNoVoice)
{
    Mixer mixer;
    const auto clip = mixer.AddClip({{1}, 1});
    // Fills the mixer to its limit; the next Play reports NoVoice instead of cutting off a voice
    // that sounds.
    for (int i = 0; i < Mixer::VoiceCount; ++i)
        ASSERT_NE(mixer.Play(clip, 1.0f), NoVoice) << i;
    EXPECT_EQ(mixer.Play(clip, 1.0f), NoVoice);
    mixer.StopAll();
    EXPECT_FALSE(mixer.HasVoices());
    EXPECT_NE(mixer.Play(clip, 1.0f), NoVoice);
}

TEST(Mixer, CountsTheSilenceSinceTheLastVoiceEnded)
{
    Mixer mixer;
    const auto clip = mixer.AddClip({{5, 5, 5}, 1});
    mixer.Play(clip, 1.0f);
    Mix(mixer, 2);
    EXPECT_EQ(mixer.SilentFrames(), 0u) << "a voice sounded";
    // One sample was left, so three of these four frames are silent, yet a buffer in which a voice
    // sounded counts as zero.
    Mix(mixer, 4);
    EXPECT_EQ(mixer.SilentFrames(), 0u) << "the voice ended in this buffer";
    Mix(mixer, 100);
    EXPECT_EQ(mixer.SilentFrames(), 100u);
    // Starting a voice resets the count at once, before anything is mixed.
    mixer.Play(clip, 1.0f);
    EXPECT_EQ(mixer.SilentFrames(), 0u);
}

TEST(Mixer, RefusesUnknownClipsAndClipsOfMoreThanTwoChannels)
{
    Mixer mixer;
    // No clip was added, so no id is valid yet.
    EXPECT_THROW(mixer.Play(1, 1.0f), AudioDeviceError);
    EXPECT_THROW(mixer.AddClip({{1, 2, 3}, 3}), AudioDeviceError);
}
} // namespace
