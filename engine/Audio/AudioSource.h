#pragma once

// A scene object's sound player. Play makes the clip the source's own and starts it from the
// beginning (a clip it was playing stops); PlayOneShot plays a clip once beside whatever plays.
// Volume and mute apply at once to everything the source is playing, and to what it plays later;
// a muted source still plays its clips, silently. The device must outlive the source.

#include "engine/Audio/IAudioDevice.h"
#include "engine/Scene/Component.h"

#include <vector>

namespace Engine::Audio
{
struct AudioClip;

class AudioSource : public Scene::Component
{
public:
    explicit AudioSource(IAudioDevice& device) : _device(&device) {}
    ~AudioSource() override;

    float Volume() const noexcept { return _volume; }
    void SetVolume(float volume);
    bool IsMuted() const noexcept { return _muted; }
    void SetMuted(bool muted);

    void Play(const AudioClip& clip);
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
