/*
 * Passes clips to one voice group, replacing or overlapping as the spec says; the group starts at
 * the given volume.
 */
#include "engine/Audio/AudioChannel.h"

namespace Engine::Audio
{
AudioChannel::AudioChannel(ChannelSpec spec, float volume, IAudioDevice& device)
    : _spec(std::move(spec)), _voices(device)
{
    _voices.SetVolume(volume);
}

void AudioChannel::Play(const AudioClip& clip)
{
    if (_spec.Playback == ChannelPlayback::Replace)
        _voices.Play(clip);
    else
        _voices.PlayOneShot(clip);
}
} // namespace Engine::Audio
