#pragma once

// A scene object's sound player. Play makes the clip the source's own and starts it from the
// beginning (a clip it was playing stops); PlayOneShot plays a clip once beside whatever plays.
// Volume and mute apply at once to everything the source is playing, and to what it plays later;
// a muted source still plays its clips, silently. The device must outlive the source.

#include "engine/Audio/VoiceGroup.h"
#include "engine/Scene/Component.h"

namespace Engine::Audio
{
class AudioSource : public Scene::Component
{
  public:
    explicit AudioSource(IAudioDevice& device) : _voices(device) {}

    float Volume() const noexcept { return _voices.Volume(); }
    void SetVolume(float volume) { _voices.SetVolume(volume); }
    bool IsMuted() const noexcept { return _voices.IsMuted(); }
    void SetMuted(bool muted) { _voices.SetMuted(muted); }

    void Play(const AudioClip& clip) { _voices.Play(clip); }
    void PlayOneShot(const AudioClip& clip) { _voices.PlayOneShot(clip); }
    void Stop() { _voices.Stop(); }
    bool IsPlaying() const { return _voices.IsPlaying(); }

  private:
    VoiceGroup _voices;
};
} // namespace Engine::Audio
