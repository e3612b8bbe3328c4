// A channel: a scene object with an audio source, lent by AudioSourcePool. Spawned with its id,
// sound type and playback, the object is named "<sound type>/<channel>/<playback>"
// ("Foreground/UI/Overlap"); given back, "AudioSource". A channel whose object the scene has
// destroyed (at the end of the application) plays nothing and keeps its last volume and mute.
#pragma once

#include "Modules/Audio/Interactor/IAudioChannel.h"
#include "runtime/Lifetime/Subscription.h"

namespace Engine::Audio
{
class AudioSource;
}
namespace Engine::Scene
{
class GameObject;
class Scene;
} // namespace Engine::Scene

namespace Vantrel::Modules::Audio::Interactor
{

class AudioChannel final : public IAudioChannel
{
  public:
    static constexpr const char* IdleName = "AudioSource";

    AudioChannel(Engine::Scene::Scene& scene, Engine::Scene::GameObject& object,
                 Engine::Audio::AudioSource& source);

    const Model::ChannelId& Id() const override { return _id; }
    Model::SoundType SoundType() const override { return _soundType; }
    Model::PlaybackType Playback() const override { return _playback; }
    float Volume() const override;
    void SetVolume(float volume) override;
    bool IsMuted() const override;
    void SetMuted(bool muted) override;
    void Play(const Engine::Audio::AudioClip& clip) override;

    void OnSpawned(const Model::ChannelId& id, Model::SoundType soundType, Model::PlaybackType playback);
    void OnDespawned();

    Engine::Scene::GameObject* Object() const noexcept { return _object; }

  private:
    Engine::Scene::GameObject* _object;
    Engine::Audio::AudioSource* _source;
    Lifetime::Subscription _objectDestroyed;
    Model::ChannelId _id;
    Model::SoundType _soundType = Model::SoundType::Foreground;
    Model::PlaybackType _playback = Model::PlaybackType::Overlap;
    float _volume = 1.0f;
    bool _muted = false;
};

} // namespace Vantrel::Modules::Audio::Interactor
