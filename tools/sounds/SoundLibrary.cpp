/*
 * Turns the sound list into WAV files and two JSON manifests. WriteSoundResources makes the
 * folder, then synthesizes, encodes and writes one sound at a time, and finally writes the
 * documents built by the two Make functions. FileOf supplies both the path written to and the path
 * listed in the library, so the two cannot drift apart.
 */
#include "tools/sounds/SoundLibrary.h"

#include "tools/sounds/SoundBank.h"
#include "tools/sounds/Wav.h"

#include <fstream>
#include <string>

namespace Tools::Sounds
{
namespace
{
constexpr const char* SoundsFolder = "Sounds";

// Joined as text with a forward slash, so the manifest reads the same on every platform: game_hint
// gives Sounds/game_hint.wav.
std::string FileOf(std::string_view id)
{
    return std::string(SoundsFolder) + "/" + std::string(id) + ".wav";
}

void WriteFile(const std::filesystem::path& path, const char* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    out.close();
    // One test covers opening, writing and closing, because a stream that failed to open stays
    // failed through the later calls.
    if (!out)
    {
        throw SoundWriteError("cannot write " + path.string());
    }
}

void WriteJson(const std::filesystem::path& path, const nlohmann::ordered_json& document)
{
    const std::string text = document.dump(2) + "\n";
    WriteFile(path, text.data(), text.size());
}
} // namespace

nlohmann::ordered_json MakeSoundsLibrary()
{
    // Made an array explicitly, so that an empty list would be written as [] and not as null.
    nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
    for (const SoundSpec& spec : SoundSpecs())
    {
        sounds.push_back(
            {{"id", spec.Id}, {"file", FileOf(spec.Id)}, {"channel", spec.Channel}, {"volume", spec.Volume}});
    }
    return {{"sounds", std::move(sounds)}};
}

nlohmann::ordered_json MakeAudioChannels()
{
    // Plain 2D sources to the master output; each play is a one-shot, so sounds of one channel overlap.
    nlohmann::ordered_json source{{"volume", 1.0},
                                  {"spatialBlend", 0.0},
                                  {"loop", false},
                                  {"playOnAwake", false},
                                  {"output", "Master"}};
    nlohmann::ordered_json channels = nlohmann::ordered_json::array();
    // Uses the same constants as the sound list, so each channel named by a sound is described
    // here.
    for (std::string_view name : {UiChannel, GameChannel})
    {
        channels.push_back({{"name", name}, {"soundType", "Foreground"}, {"playback", "Overlap"}});
    }
    return {{"source", std::move(source)}, {"channels", std::move(channels)}};
}

void WriteSoundResources(const std::filesystem::path& resourcesDirectory)
{
    std::error_code error;
    // A folder that already exists is no error, so the resources can be written again over an
    // earlier run.
    std::filesystem::create_directories(resourcesDirectory / SoundsFolder, error);
    if (error)
    {
        throw SoundWriteError("cannot create " + (resourcesDirectory / SoundsFolder).string() + ": " +
                              error.message());
    }
    for (const SoundSpec& spec : SoundSpecs())
    {
        const std::vector<std::uint8_t> wav = EncodeWav(Synthesize(spec.Id));
        WriteFile(resourcesDirectory / FileOf(spec.Id), reinterpret_cast<const char*>(wav.data()),
                  wav.size());
    }
    WriteJson(resourcesDirectory / "SoundsLibrary.json", MakeSoundsLibrary());
    WriteJson(resourcesDirectory / "AudioChannel.json", MakeAudioChannels());
}
} // namespace Tools::Sounds
