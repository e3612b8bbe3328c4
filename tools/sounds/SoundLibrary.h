#pragma once

// Writes the game's sound resources into a Resources folder:
//   Sounds/<id>.wav     16-bit mono PCM, one per sound id
//   SoundsLibrary.json  {"sounds": [{"id", "file" (relative to Resources), "channel", "volume"}]}
//   AudioChannel.json   the channel template's source settings and the channels the game plays on:
//                       {"source": {"volume", "spatialBlend", "loop", "playOnAwake", "output"},
//                        "channels": [{"name", "soundType", "playback"}]}
// The same sounds give the same bytes on every run.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Tools::Sounds
{
class SoundWriteError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

nlohmann::ordered_json MakeSoundsLibrary();
nlohmann::ordered_json MakeAudioChannels();
// The WAV files first, the two manifests last; throws SoundWriteError when a file cannot be written.
void WriteSoundResources(const std::filesystem::path& resourcesDirectory);
} // namespace Tools::Sounds
