/*
 * Makes one channel per table entry and finds them by scanning their names in table order. Play
 * joins the two lookups, channel and library sound, and hands the clip to the channel.
 */
#include "engine/Audio/AudioChannels.h"

#include "engine/Audio/SoundLibrary.h"

namespace Engine::Audio
{
AudioChannels::AudioChannels(const AudioChannelTable& table, const SoundLibrary& library,
                             IAudioDevice& device)
    : _library(library)
{
    // Each channel has its own allocation, so growing the vector does not move it.
    for (const ChannelSpec& spec : table.Channels)
        _channels.push_back(std::make_unique<AudioChannel>(spec, table.SourceVolume, device));
}

AudioChannel* AudioChannels::TryGet(std::string_view name)
{
    for (const auto& channel : _channels)
        if (channel->Id() == name)
            return channel.get();
    return nullptr;
}

AudioChannel& AudioChannels::Get(std::string_view name)
{
    if (AudioChannel* channel = TryGet(name))
        return *channel;
    // Builds the list for the message, such as "music, effects", or "none" for an empty set.
    std::string known;
    for (const auto& channel : _channels)
        known += (known.empty() ? "" : ", ") + channel->Id();
    throw AudioChannelError("there is no audio channel \"" + std::string(name) +
                            "\" (the channels are: " + (known.empty() ? std::string("none") : known) + ")");
}

bool AudioChannels::Play(std::string_view sound, std::string_view channel)
{
    // The channel comes first, so an unknown one throws even when the sound is missing too.
    AudioChannel& target = Get(channel);
    const AudioClip* clip = _library.TryGet(sound);
    if (clip == nullptr)
        return false;
    target.Play(*clip);
    return true;
}
} // namespace Engine::Audio
