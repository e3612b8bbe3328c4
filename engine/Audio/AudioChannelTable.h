#pragma once

// The channels sounds play on, read from the channel resource written by the sound tool:
//   {"source": {"volume", ...}, "channels": [{"name", "soundType", "playback"}]}
// "source" describes the sound source every channel is made with; of it only "volume" (0 to 1, the
// level a new channel starts at) means something here: the other settings (2D, no loop, master
// output) are the only ones this backend plays. A foreground channel carries the game's sounds, a
// background one music; a Replace channel plays one clip at a time, an Overlap one lets its clips
// sound together.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Audio
{
enum class ChannelSoundType
{
    Foreground,
    Background
};

enum class ChannelPlayback
{
    Replace,
    Overlap
};

struct ChannelSpec
{
    std::string Name;
    ChannelSoundType SoundType = ChannelSoundType::Foreground;
    ChannelPlayback Playback = ChannelPlayback::Overlap;
};

class AudioChannelError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

struct AudioChannelTable
{
    float SourceVolume = 1.0f;
    std::vector<ChannelSpec> Channels;

    // Throws AudioChannelError for a text that is not such a table, an unknown sound type or
    // playback, a volume outside 0..1, or a channel named twice. `origin` names the text in errors.
    static AudioChannelTable Parse(std::string_view json, const std::string& origin);
    static AudioChannelTable Load(const std::filesystem::path& file);

    // Null when no channel has that name (letter case counts).
    const ChannelSpec* Find(std::string_view name) const;
};
} // namespace Engine::Audio
