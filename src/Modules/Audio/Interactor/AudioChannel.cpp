/*
 * Wraps one audio source and its scene object behind the channel interface. The pool's spawn gives
 * the channel its identity, and the playback type set there decides how Play starts a clip. Calls
 * go to the source while it exists and fall back to stored values once the scene has destroyed the
 * object.
 */
#include "Modules/Audio/Interactor/AudioChannel.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

#include <string>

namespace Vantrel::Modules::Audio::Interactor
{

AudioChannel::AudioChannel(Engine::Scene::Scene& scene, Engine::Scene::GameObject& object,
                           Engine::Audio::AudioSource& source)
    : _object(&object), _source(&source), _volume(source.Volume()), _muted(source.IsMuted())
{
    // The handler captures this, so the channel must stay at one address while the subscription
    // lives.
    _objectDestroyed = scene.SubscribeDestroyed(
        [this](Engine::Scene::GameObject& destroyed)
        {
            // The scene reports every destroyed object, hence the comparison. Both pointers are
            // cleared together, since the source is a component of that object.
            if (&destroyed == _object)
            {
                _object = nullptr;
                _source = nullptr;
            }
        });
}

float AudioChannel::Volume() const
{
    return _source != nullptr ? _source->Volume() : _volume;
}

void AudioChannel::SetVolume(float volume)
{
    // Stored even while the source exists, so that Volume can still answer after it is gone.
    _volume = volume;
    if (_source != nullptr)
    {
        _source->SetVolume(volume);
    }
}

bool AudioChannel::IsMuted() const
{
    return _source != nullptr ? _source->IsMuted() : _muted;
}

void AudioChannel::SetMuted(bool muted)
{
    _muted = muted;
    if (_source != nullptr)
    {
        _source->SetMuted(muted);
    }
}

void AudioChannel::Play(const Engine::Audio::AudioClip& clip)
{
    if (_source == nullptr)
    {
        return;
    }
    if (_playback == Model::PlaybackType::Overlap)
    {
        _source->PlayOneShot(clip);
    }
    else
    {
        _source->Play(clip);
    }
}

void AudioChannel::OnSpawned(const Model::ChannelId& id, Model::SoundType soundType,
                             Model::PlaybackType playback)
{
    _id = id;
    _soundType = soundType;
    _playback = playback;
    if (_object != nullptr)
    {
        std::string name(Model::NameOf(soundType));
        name += '/';
        name += id.Name;
        name += '/';
        name += Model::NameOf(playback);
        _object->SetName(std::move(name));
    }
}

// Only the name is reset: volume and mute carry over to the next spawn, so the spawner has to set
// the mute itself.
void AudioChannel::OnDespawned()
{
    if (_object != nullptr)
    {
        _object->SetName(IdleName);
    }
}

} // namespace Vantrel::Modules::Audio::Interactor
