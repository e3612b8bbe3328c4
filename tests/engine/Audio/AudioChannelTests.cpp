/*
 * Checks how clip levels, channel volume and mute combine, and which channel tables are accepted.
 * A small library and table are written or parsed by Speakers, sounds go through AudioChannels
 * onto a null device, and the results are read back from the device's voices rather than from the
 * channels. The parameterized suites take their rows from the arrays beside them. One test instead
 * reads the generated table and library from the build tree, so those must be built before it
 * runs.
 */
#include "engine/Audio/AudioChannels.h"
#include "engine/Audio/NullAudioDevice.h"
#include "engine/Audio/SoundLibrary.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
using namespace Engine::Audio;
namespace fs = std::filesystem;

const fs::path Resources = fs::path(VANTREL_BINARY_DIR) / "assets/Resources";

constexpr const char* TwoChannels = R"({"source": {"volume": 1.0},
  "channels": [{"name": "UI", "soundType": "Foreground", "playback": "Overlap"},
               {"name": "Game", "soundType": "Foreground", "playback": "Replace"}]})";

// A library of two clips at known levels, and the channels UI (overlapping) and Game (one clip at
// a time), on the null device.
struct Speakers
{
    // Members are constructed in this order: the library is loaded through the device, and the
    // channels are built from both. Moving the device down would hand an unconstructed object to
    // the other two.
    NullAudioDevice device;
    SoundLibrary library;
    AudioChannels channels;

    explicit Speakers(const char* table = TwoChannels)
        : library(MakeLibrary(device)),
          channels(AudioChannelTable::Parse(table, "test table"), library, device)
    {
    }

    // Static because it runs in the constructor's initializer list, while the object is still
    // being built.
    static SoundLibrary MakeLibrary(NullAudioDevice& device)
    {
        // The process id keeps test processes that run side by side from writing over each other's
        // files.
        const fs::path folder =
            fs::path(VANTREL_BINARY_DIR) / "test-output" / ("audio-channels-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // Each stream is a temporary that closes at the end of its statement, so the contents are
        // on disk before Load reads them. Both library entries share this four-byte file and
        // differ only in id and level.
        std::ofstream(folder / "tap.wav") << "RIFF";
        std::ofstream(folder / "library.json")
            << R"({"sounds": [{"id": "tap", "file": "tap.wav", "volume": 0.8},
                              {"id": "flip", "file": "tap.wav", "volume": 0.5}]})";
        return SoundLibrary::Load(folder / "library.json", folder, device);
    }

    // Volumes of the voices still playing, oldest first.
    std::vector<float> Playing() const
    {
        std::vector<float> levels;
        // Voices that have ended are skipped by their Playing flag. The tests compare the result
        // by position, so they rely on the device listing its voices in the order they started.
        for (const auto& [id, voice] : device.Voices())
            if (voice.Playing)
                levels.push_back(voice.Volume);
        return levels;
    }
};

struct LevelCase
{
    const char* Name;
    float ChannelVolume;
    bool Muted;
    float Expected; // of the clip "tap", whose level is 0.8
};

class ChannelLevels : public testing::TestWithParam<LevelCase>
{
};

// Volume and mute are set before Play here, so this checks the level a voice starts with; changes
// to a sounding voice are tested separately below.
TEST_P(ChannelLevels, AreTheChannelVolumeTimesTheClipsLevel)
{
    const LevelCase& c = GetParam();
    Speakers s;
    AudioChannel& ui = s.channels.Get("UI");
    ui.SetVolume(c.ChannelVolume);
    ui.SetMuted(c.Muted);
    ASSERT_TRUE(s.channels.Play("tap", "UI"));
    EXPECT_THAT(s.Playing(), testing::ElementsAre(testing::FloatEq(c.Expected)));
}

// Expected is 0.8 times the volume after limiting it: 0.5 gives 0.4, while 4.0 counts as 1.0 and
// gives 0.8. Mute wins over any volume.
const LevelCase LevelCases[] = {
    {"FullVolume", 1.0f, false, 0.8f},
    {"HalfVolume", 0.5f, false, 0.4f},
    {"Silent", 0.0f, false, 0.0f},
    {"Muted", 0.5f, true, 0.0f},
    {"LouderThanFullIsFull", 4.0f, false, 0.8f},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ChannelLevels, testing::ValuesIn(LevelCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AudioChannel, MuteAndVolumeReachVoicesAlreadyPlaying)
{
    Speakers s;
    AudioChannel& ui = s.channels.Get("UI");
    s.channels.Play("tap", "UI");
    s.channels.Play("flip", "UI"); // overlaps the tap
    s.channels.Play("flip", "Game");
    // At volume 1.0 the product is the clip's level exactly, so plain float comparison is enough;
    // the scaled levels further down need FloatEq.
    EXPECT_THAT(s.Playing(), testing::ElementsAre(0.8f, 0.5f, 0.5f));

    ui.SetMuted(true);
    EXPECT_THAT(s.Playing(), testing::ElementsAre(0.0f, 0.0f, 0.5f)) << "only the UI channel is muted";
    EXPECT_TRUE(ui.IsPlaying()) << "a muted channel still plays, silently";

    // After the unmute, the new volume must show on both UI voices: 0.5 × 0.8 = 0.4 and 0.5 × 0.5
    // = 0.25. The Game voice keeps 0.5.
    ui.SetVolume(0.5f); // while muted: kept for the unmute
    ui.SetMuted(false);
    EXPECT_THAT(s.Playing(), testing::ElementsAre(testing::FloatEq(0.4f), testing::FloatEq(0.25f), 0.5f));
}

TEST(AudioChannel, ReplaceChannelStopsItsClipWhileOverlapChannelKeepsThemAll)
{
    Speakers s;
    s.channels.Play("tap", "Game");
    s.channels.Play("flip", "Game");
    s.channels.Play("tap", "UI");
    s.channels.Play("tap", "UI");
    // The tap on Game was cut off by the flip, so the oldest voice left is the flip at 0.5,
    // followed by the two overlapping taps.
    EXPECT_THAT(s.Playing(), testing::ElementsAre(0.5f, 0.8f, 0.8f));

    // The clips end on the device, without a call to the channels, so IsPlaying has to reflect the
    // device's state.
    s.device.FinishAll();
    EXPECT_FALSE(s.channels.Get("UI").IsPlaying());
    EXPECT_FALSE(s.channels.Get("Game").IsPlaying());
}

TEST(AudioChannels, RefuseAnUnknownChannelByNameAndPlayNothingForAnUnknownSound)
{
    Speakers s;
    // "ui" shows that channel names are case-sensitive, and "" that an empty name is refused like
    // any other unknown one.
    for (const char* name : {"Music", "ui", ""})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(s.channels.TryGet(name), nullptr);
        try
        {
            s.channels.Play("tap", name);
            // Reached only when Play returns without throwing. It records the failure and lets the
            // loop go on to the next name.
            ADD_FAILURE() << "played on an unknown channel";
        }
        catch (const AudioChannelError& error)
        {
            // The quotes matter for the empty name: the message must then contain a pair of
            // quotes, whereas a bare empty string would be found in any message.
            EXPECT_THAT(error.what(), testing::HasSubstr("\"" + std::string(name) + "\""));
            EXPECT_THAT(error.what(), testing::HasSubstr("UI, Game"));
        }
    }
    // An unknown sound is reported by a false result and not by an exception, unlike an unknown
    // channel. Sound ids are case-sensitive too.
    EXPECT_FALSE(s.channels.Play("no_such_sound", "UI"));
    EXPECT_FALSE(s.channels.Play("TAP", "UI"));
    EXPECT_TRUE(s.Playing().empty());
}

TEST(AudioChannels, StartAtTheSourceVolumeOfTheTable)
{
    // The source volume becomes the channel's starting volume, so a tap sounds at 0.5 × 0.8 = 0.4
    // with no call to SetVolume.
    Speakers s(R"({"source": {"volume": 0.5}, "channels": [{"name": "UI", "soundType": "Background",
                   "playback": "Overlap"}]})");
    const AudioChannel& ui = s.channels.Get("UI");
    EXPECT_FLOAT_EQ(ui.Volume(), 0.5f);
    EXPECT_EQ(ui.SoundType(), ChannelSoundType::Background);
    s.channels.Play("tap", "UI");
    EXPECT_THAT(s.Playing(), testing::ElementsAre(testing::FloatEq(0.4f)));
}

TEST(AudioChannelTable, GeneratedTableLoadsWithAChannelForEverySoundOfTheLibrary)
{
    const fs::path file = Resources / "AudioChannel.json";
    ASSERT_TRUE(fs::exists(file)) << file << " is generated by the sound tool; build it first";
    const AudioChannelTable table = AudioChannelTable::Load(file);
    ASSERT_EQ(table.Channels.size(), 2u);
    for (const char* name : {"UI", "Game"})
    {
        // Find gives null for a missing name, so the check has to stop the test before the pointer
        // is used.
        const ChannelSpec* spec = table.Find(name);
        ASSERT_NE(spec, nullptr) << name;
        EXPECT_EQ(spec->SoundType, ChannelSoundType::Foreground) << name;
        EXPECT_EQ(spec->Playback, ChannelPlayback::Overlap) << name;
    }

    NullAudioDevice device;
    const SoundLibrary library = SoundLibrary::Load(Resources / "SoundsLibrary.json", Resources, device);
    // The library and the table are separate files; a clip naming a channel that the table lacks
    // would show up here.
    for (const AudioClip& clip : library.Clips())
        EXPECT_NE(table.Find(clip.Channel), nullptr) << clip.Name << " suggests the channel " << clip.Channel;

    AudioChannels channels(table, library, device);
    ASSERT_TRUE(channels.Play("ui_button_tap", "UI"));
    ASSERT_EQ(device.Voices().size(), 1u);
    // The single voice is compared with the clip's own level, so for an audible clip the generated
    // table must start its channels at full volume.
    EXPECT_FLOAT_EQ(device.Voices().begin()->second.Volume, library.TryGet("ui_button_tap")->Volume);
}

struct BadTable
{
    const char* Name;
    const char* Json;
};

// In NameTwice the two entries differ in type and playback, so the repeated name alone is the
// clash. SourceVolumeAboveOne shows that a table's volume is refused when out of range, whereas
// SetVolume limits it.
const BadTable BadTables[] = {
    {"NotJson", R"({"channels": [)"},
    {"NoChannelsArray", R"({"source": {}})"},
    {"ChannelWithoutName", R"({"channels": [{"soundType": "Foreground", "playback": "Overlap"}]})"},
    {"UnknownSoundType", R"({"channels": [{"name": "UI", "soundType": "Music", "playback": "Overlap"}]})"},
    {"UnknownPlayback", R"({"channels": [{"name": "UI", "soundType": "Foreground", "playback": "Loop"}]})"},
    {"NameTwice", R"({"channels": [{"name": "UI", "soundType": "Foreground", "playback": "Overlap"},
                                   {"name": "UI", "soundType": "Background", "playback": "Replace"}]})"},
    {"SourceVolumeAboveOne", R"({"source": {"volume": 1.5}, "channels": []})"},
};

class ChannelTables : public testing::TestWithParam<BadTable>
{
};

TEST_P(ChannelTables, AreRefused)
{
    EXPECT_THROW(AudioChannelTable::Parse(GetParam().Json, "test table"), AudioChannelError);
}

INSTANTIATE_TEST_SUITE_P(Tables, ChannelTables, testing::ValuesIn(BadTables),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AudioChannelTable, MissingFileIsRefused)
{
    // A file that cannot be found gives the same error type as a malformed table, so a caller
    // needs one handler for both.
    EXPECT_THROW(AudioChannelTable::Load(Resources / "NoSuchTable.json"), AudioChannelError);
}
} // namespace
