#pragma once

// The voices one player has started, under one volume and one mute. A voice plays at the group's
// volume times its clip's level, or silently while the group is muted; changing either reaches the
// voices still playing at once. The group has one main voice (Play replaces it) and any number of
// one-shots beside it. Destroying the group stops its voices; the device must outlive the group.

#include "engine/Audio/IAudioDevice.h"

#include <vector>

namespace Engine::Audio
{
struct AudioClip;

class VoiceGroup
{
  public:
    explicit VoiceGroup(IAudioDevice& device) : _device(&device) {}
    VoiceGroup(const VoiceGroup&) = delete;
    VoiceGroup& operator=(const VoiceGroup&) = delete;
    ~VoiceGroup();

    float Volume() const noexcept { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool IsMuted() const noexcept { return _muted; }
    void SetMuted(bool muted);

    // Stops the main voice and starts the clip in its place.
    void Play(const AudioClip& clip);
    // Plays the clip once beside whatever plays.
    void PlayOneShot(const AudioClip& clip);
    void Stop();
    bool IsPlaying() const;

  private:
    struct Playing
    {
        VoiceId Voice = NoVoice;
        float ClipVolume = 1.0f;
    };

    float Level(float clipVolume) const noexcept { return _muted ? 0.0f : _volume * clipVolume; }
    void Apply();
    void Prune();

    IAudioDevice* _device;
    float _volume = 1.0f;
    bool _muted = false;
    Playing _main;
    std::vector<Playing> _shots;
};
} // namespace Engine::Audio
