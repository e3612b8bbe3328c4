#pragma once

// The channels of a channel table, made once at the table's source volume, and sounds of the sound
// library played on them by name. Channels keep their address for the set's lifetime. The device
// and the library must outlive the set.

#include "engine/Audio/AudioChannel.h"
#include "engine/Audio/AudioChannelTable.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine::Audio
{
class SoundLibrary;

class AudioChannels
{
  public:
    AudioChannels(const AudioChannelTable& table, const SoundLibrary& library, IAudioDevice& device);

    // Throws AudioChannelError naming the channel and the ones there are.
    AudioChannel& Get(std::string_view name);
    AudioChannel* TryGet(std::string_view name);
    const std::vector<std::unique_ptr<AudioChannel>>& All() const noexcept { return _channels; }

    // Plays the library's sound on the channel; false, playing nothing, when the library has no
    // such sound. An unknown channel throws as Get does.
    bool Play(std::string_view sound, std::string_view channel);

  private:
    const SoundLibrary& _library;
    std::vector<std::unique_ptr<AudioChannel>> _channels;
};
} // namespace Engine::Audio
