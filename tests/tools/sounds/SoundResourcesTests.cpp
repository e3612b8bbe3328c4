/*
 * Checks the generated sound resources by writing them to a temporary folder and reading them
 * back, and checks the synthesis and WAV encoding directly in memory. The fixture writes the files
 * once for its whole suite and keeps the two parsed JSON files in static members, which its tests
 * only read. Load goes from a sound id through the library entry to the file on disk, so a wrong
 * file name in the library fails there too. The WAV bytes are decoded by a separate parser kept
 * here, so that the encoder is not judged by its own code.
 */
#include "tools/sounds/SoundBank.h"
#include "tools/sounds/SoundLibrary.h"
#include "tools/sounds/Wav.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>

namespace
{
using nlohmann::json;

// Every sound id the audio module can be asked for.
const std::vector<std::string> GameSoundIds{
    "ui_button_tap",
    "game_hint",
    "game_flip_card",
    "game_deal_cards",
    "game_shuffle_cards",
    "game_move_to_foundation_1",
    "game_move_to_foundation_2",
    "game_move_to_foundation_3",
    "game_move_to_foundation_4",
    "game_move_to_foundation_5",
    "game_wrong_move",
    "win_game",
};

struct WavFile
{
    int Format = 0;
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;
    std::vector<std::int16_t> Samples;

    // Counts one sample per moment, so the length holds for mono sounds only.
    double Seconds() const { return static_cast<double>(Samples.size()) / SampleRate; }
};

// Puts the lowest byte first, for up to four bytes. The bytes 44 AC 00 00 in hex give 68 + 172 *
// 256 = 44100. Reading past the end throws, because at() checks the index.
std::uint32_t ReadLe(const std::vector<std::uint8_t>& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
    {
        value |= static_cast<std::uint32_t>(bytes.at(at + i)) << (8 * i);
    }
    return value;
}

// A reader of RIFF/WAVE that walks the chunks rather than trusting a fixed header layout.
std::optional<WavFile> ParseWav(const std::vector<std::uint8_t>& bytes)
{
    // The length test must come first, since the others read the first 12 bytes. The stored size
    // leaves out the 8 bytes before its own count begins: a file of 52 bytes stores 44.
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE" ||
        ReadLe(bytes, 4, 4) + 8 != bytes.size())
    {
        return std::nullopt;
    }
    WavFile wav;
    bool haveFormat = false;
    bool haveData = false;
    // The loop needs a full 8-byte chunk header to go on, so a shorter tail is ignored.
    for (std::size_t at = 12; at + 8 <= bytes.size();)
    {
        const std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                             bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4);
        const std::uint32_t size = ReadLe(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than the file holds is refused before its body is read.
        if (body + size > bytes.size())
        {
            return std::nullopt;
        }
        if (id == "fmt ")
        {
            wav.Format = static_cast<int>(ReadLe(bytes, body, 2));
            wav.Channels = static_cast<int>(ReadLe(bytes, body + 2, 2));
            wav.SampleRate = static_cast<int>(ReadLe(bytes, body + 4, 4));
            const auto byteRate = ReadLe(bytes, body + 8, 4);
            const auto blockAlign = ReadLe(bytes, body + 12, 2);
            wav.BitsPerSample = static_cast<int>(ReadLe(bytes, body + 14, 2));
            // The derived header fields must agree with the basic ones. Mono at 16 bits gives a
            // block of 1 * 16 / 8 = 2 bytes, and at 44100 samples a second the byte rate must be
            // 88200.
            if (blockAlign != static_cast<std::uint32_t>(wav.Channels * wav.BitsPerSample / 8) ||
                byteRate != blockAlign * static_cast<std::uint32_t>(wav.SampleRate))
            {
                return std::nullopt;
            }
            // Sample data is accepted only after this, because the bit depth decides how it is
            // read. Data that comes earlier, or has another depth, is skipped and the file is
            // refused at the end.
            haveFormat = true;
        }
        else if (id == "data" && haveFormat && wav.BitsPerSample == 16)
        {
            for (std::size_t i = 0; i + 1 < size; i += 2)
            {
                // The cast restores the sign: 0xFFFF is read as 65535 and becomes -1.
                wav.Samples.push_back(static_cast<std::int16_t>(ReadLe(bytes, body + i, 2)));
            }
            haveData = true;
        }
        // RIFF chunks start on even offsets, so a body of 5 bytes is followed by one padding byte
        // that its size does not count.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData)
    {
        return std::nullopt;
    }
    return wav;
}

// A file that cannot be opened gives an empty vector, which ParseWav then refuses as too short.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The resources as the build writes them, read back from disk.
class SoundResourceFiles : public ::testing::Test
{
  protected:
    // Runs once before the first test of the suite. The files must be written before the two JSON
    // files can be parsed.
    static void SetUpTestSuite()
    {
        Directory = std::filesystem::path(::testing::TempDir()) /
                    ("tavik_sound_resources_" + std::to_string(::getpid()));
        std::filesystem::remove_all(Directory);
        Tools::Sounds::WriteSoundResources(Directory);
        std::ifstream library(Directory / "SoundsLibrary.json");
        Library = json::parse(library);
        std::ifstream channels(Directory / "AudioChannel.json");
        Channels = json::parse(channels);
    }

    static void TearDownTestSuite() { std::filesystem::remove_all(Directory); }

    static WavFile Load(const std::string& id)
    {
        for (const json& sound : Library.at("sounds"))
        {
            if (sound.at("id") == id)
            {
                auto wav = ParseWav(ReadBytes(Directory / sound.at("file").get<std::string>()));
                if (!wav)
                {
                    // An exception is used because a fatal assertion cannot leave a function that
                    // returns a value; the test framework reports it as a failure of the calling
                    // test.
                    throw std::runtime_error(id + " is not a readable WAV file");
                }
                return *wav;
            }
        }
        throw std::out_of_range("no sound " + id);
    }

    static inline std::filesystem::path Directory;
    static inline json Library;
    static inline json Channels;
};

TEST_F(SoundResourceFiles, LibraryListsEverySoundOnceWithAFileAndAKnownChannel)
{
    // Collected first, since every sound below must name one of these channels.
    std::set<std::string> channelNames;
    for (const json& channel : Channels.at("channels"))
    {
        channelNames.insert(channel.at("name").get<std::string>());
        EXPECT_EQ(channel.at("soundType"), "Foreground");
        EXPECT_EQ(channel.at("playback"), "Overlap");
    }
    EXPECT_EQ(channelNames, (std::set<std::string>{"UI", "Game"}));

    std::map<std::string, int> seen;
    for (const json& sound : Library.at("sounds"))
    {
        const std::string id = sound.at("id");
        ++seen[id];
        const auto file = sound.at("file").get<std::string>();
        EXPECT_FALSE(std::filesystem::path(file).is_absolute()) << id;
        EXPECT_TRUE(std::filesystem::is_regular_file(Directory / file)) << id << ": " << file;
        EXPECT_TRUE(channelNames.contains(sound.at("channel").get<std::string>())) << id;
        const double volume = sound.at("volume").get<double>();
        EXPECT_GT(volume, 0.0) << id;
        EXPECT_LE(volume, 1.0) << id;
        EXPECT_EQ(sound.at("channel"), id.starts_with("ui_") ? "UI" : "Game") << id;
    }
    for (const std::string& id : GameSoundIds)
    {
        // Indexing adds a missing id with a count of 0, so an absent sound fails here, as does one
        // listed twice. After the loop the map holds all the expected ids, and the size check
        // below can fail only on an id that is not in the list.
        EXPECT_EQ(seen[id], 1) << id;
    }
    EXPECT_EQ(seen.size(), GameSoundIds.size());
}

TEST_F(SoundResourceFiles, EverySoundIsAnAudibleUnclippedMonoPcmWav)
{
    for (const std::string& id : GameSoundIds)
    {
        const WavFile wav = Load(id);
        EXPECT_EQ(wav.Format, 1) << id;
        EXPECT_EQ(wav.Channels, 1) << id;
        EXPECT_EQ(wav.SampleRate, 44100) << id;
        EXPECT_EQ(wav.BitsPerSample, 16) << id;
        ASSERT_FALSE(wav.Samples.empty()) << id;
        int peak = 0;
        int clipped = 0;
        for (std::int16_t sample : wav.Samples)
        {
            // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
            clipped += std::abs(static_cast<int>(sample)) >= 32767 ? 1 : 0;
        }
        // The loudest sample must pass 8191, a quarter of full scale.
        EXPECT_GT(peak, 32767 / 4) << id << " is close to silent";
        EXPECT_EQ(clipped, 0) << id;
        // Starting or stopping away from zero is heard as a click.
        EXPECT_LT(std::abs(wav.Samples.front()), 500) << id;
        EXPECT_LT(std::abs(wav.Samples.back()), 500) << id;
    }
}

TEST_F(SoundResourceFiles, TapsAndFlipsAreShortAndTheFanfareIsLong)
{
    // Each row gives the shortest and longest length in seconds, both ends included.
    const std::vector<std::tuple<std::string, double, double>> cases{
        {"ui_button_tap", 0.01, 0.1},     {"game_flip_card", 0.05, 0.25},
        {"game_wrong_move", 0.1, 0.6},    {"game_move_to_foundation_3", 0.2, 1.0},
        {"game_shuffle_cards", 0.4, 1.5}, {"win_game", 1.0, 3.0},
    };
    for (const auto& [id, shortest, longest] : cases)
    {
        const double seconds = Load(id).Seconds();
        EXPECT_GE(seconds, shortest) << id;
        EXPECT_LE(seconds, longest) << id;
    }
}

TEST_F(SoundResourceFiles, FoundationChimesRiseWithTheStreak)
{
    // Pitch by zero crossings over the ringing part of each chime.
    std::vector<int> crossings;
    for (int step = 1; step <= 5; ++step)
    {
        const WavFile wav = Load("game_move_to_foundation_" + std::to_string(step));
        // The window skips the attack and runs from 0.01 to 0.15 seconds, about samples 441 to
        // 6615 at 44100 a second. Each chime has to last at least that long, because the samples
        // are indexed without a check.
        const std::size_t begin = static_cast<std::size_t>(0.01 * wav.SampleRate);
        const std::size_t end = static_cast<std::size_t>(0.15 * wav.SampleRate);
        int count = 0;
        for (std::size_t i = begin + 1; i < end; ++i)
        {
            // A steady tone crosses zero twice per cycle, so 1000 Hz would give about 280
            // crossings in these 0.14 seconds. A sample of exactly zero counts as positive.
            count += (wav.Samples[i - 1] < 0) != (wav.Samples[i] < 0) ? 1 : 0;
        }
        crossings.push_back(count);
    }
    for (std::size_t i = 1; i < crossings.size(); ++i)
    {
        EXPECT_GT(crossings[i], crossings[i - 1]) << "chime " << i + 1 << " is not higher than chime " << i;
    }
}

TEST(SoundBank, SynthesisGivesTheSameBytesEveryTime)
{
    for (const auto& spec : Tools::Sounds::SoundSpecs())
    {
        // Both sides are made from scratch in the same process, so noise drawn from a generator
        // that kept its state between calls would show up as a difference.
        EXPECT_EQ(Tools::Sounds::EncodeWav(Tools::Sounds::Synthesize(spec.Id)),
                  Tools::Sounds::EncodeWav(Tools::Sounds::Synthesize(spec.Id)))
            << spec.Id;
    }
}

TEST(SoundBank, UnknownIdsAreRefused)
{
    // The numbered ids lie just outside the valid steps 1 to 5, and "Win_Game" shows that case
    // matters.
    for (const char* id : {"", "game_move_to_foundation_0", "game_move_to_foundation_6", "Win_Game"})
    {
        EXPECT_THROW(Tools::Sounds::Synthesize(id), std::invalid_argument) << id;
    }
}

TEST(Wav, SamplesBeyondFullScaleAreClippedNotWrapped)
{
    const auto bytes = Tools::Sounds::EncodeWav({0.0f, 1.5f, -1.5f, 0.5f});
    const auto wav = ParseWav(bytes);
    ASSERT_TRUE(wav.has_value());
    // Full scale is 32767 on both sides. Without clipping, 1.5 would come to about 49151 and wrap
    // to -16385; 0.5 gives 16383.5, which rounds to 16384.
    EXPECT_EQ(wav->Samples, (std::vector<std::int16_t>{0, 32767, -32767, 16384}));
}
} // namespace
