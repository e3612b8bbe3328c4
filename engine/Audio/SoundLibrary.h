#pragma once

// The game's sounds by name, from the library manifest written by the sound tool:
// {"sounds": [{"id", "file" (relative to the resources folder), "channel", "volume"}]}. Every clip is
// loaded into the device when the library is made. Names compare exactly (letter case counts). A name
// given twice keeps both entries in Clips(), in manifest order; TryGet finds the first.

#include "engine/Audio/IAudioDevice.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine::Audio
{
struct AudioClip
{
    std::string Name;
    ClipId Id = 0;
    float Volume = 1.0f; // the library's level for this clip
    std::string Channel; // the channel the library suggests
};

class SoundLibraryError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class SoundLibrary
{
  public:
    // Throws SoundLibraryError for a manifest that is not one, and AudioDeviceError for a file that
    // cannot be loaded.
    static SoundLibrary Load(const std::filesystem::path& manifest, const std::filesystem::path& resources,
                             IAudioDevice& device);

    const AudioClip* TryGet(std::string_view name) const;
    const std::vector<AudioClip>& Clips() const noexcept { return _clips; }

  private:
    std::vector<AudioClip> _clips;
    std::unordered_map<std::string, std::size_t> _byName;
};
} // namespace Engine::Audio
