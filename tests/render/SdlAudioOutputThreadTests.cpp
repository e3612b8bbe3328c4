#include "engine/Audio/MixingAudioDevice.h"
#include "engine/backends/sdl/SdlAudioOutput.h"
#include "engine/backends/sdl/SdlSession.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{
using Engine::Backends::Sdl::SdlAudioOutput;

const std::filesystem::path Sounds = std::filesystem::path(VANTREL_BINARY_DIR) / "assets/Resources/Sounds";

TEST(SdlAudioOutputThreads, DecodesTheShippedSoundsTo44100HzSamples)
{
    Engine::Backends::Sdl::SdlSession session;
    SdlAudioOutput output;
    // 16-bit mono at 44.1 kHz already: one sample per two bytes of the data chunk.
    const auto file = Sounds / "game_flip_card.wav";
    const auto clip = output.Decode(file);
    EXPECT_EQ(clip.Channels, 1);
    const auto bytes = std::filesystem::file_size(file);
    EXPECT_NEAR(static_cast<double>(clip.Samples.size()), static_cast<double>(bytes - 44) / 2.0, 8.0);
    EXPECT_THROW(output.Decode(Sounds / "no_such_sound.wav"), Engine::Audio::AudioDeviceError);
}

TEST(SdlAudioOutputThreads, OpensOnSdlsDummyDriverAndClosesAgain)
{
    Engine::Backends::Sdl::SdlSession session; // offscreen: the dummy audio driver
    SdlAudioOutput output;
    ASSERT_TRUE(output.Open([](std::span<std::int16_t>) {}));
    output.Close();
    output.Close(); // a second close does nothing
    ASSERT_TRUE(output.Open([](std::span<std::int16_t>) {})) << "it opens again after a close";
}
} // namespace
