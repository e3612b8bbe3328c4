#pragma once

// One named channel sounds play on. Its volume and mute apply to every voice playing on it, also
// to voices already playing; a voice plays at the channel's volume times its clip's level. A Replace
// channel stops the clip it was playing when a new one starts; an Overlap channel plays every clip
// once beside the others. The device must outlive the channel; destroying it stops its voices.

#include "engine/Audio/AudioChannelTable.h"
#include "engine/Audio/VoiceGroup.h"

#include <string>

namespace Engine::Audio
{
class AudioChannel
{
  public:
    AudioChannel(ChannelSpec spec, float volume, IAudioDevice& device);

    const std::string& Id() const noexcept { return _spec.Name; }
    ChannelSoundType SoundType() const noexcept { return _spec.SoundType; }
    ChannelPlayback Playback() const noexcept { return _spec.Playback; }

    float Volume() const noexcept { return _voices.Volume(); }
    void SetVolume(float volume) { _voices.SetVolume(volume); }
    bool IsMuted() const noexcept { return _voices.IsMuted(); }
    void SetMuted(bool muted) { _voices.SetMuted(muted); }

    void Play(const AudioClip& clip);
    void Stop() { _voices.Stop(); }
    bool IsPlaying() const { return _voices.IsPlaying(); }

  private:
    ChannelSpec _spec;
    VoiceGroup _voices;
};
} // namespace Engine::Audio
