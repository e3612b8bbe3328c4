// The pool of audio channels, spawned with their id, sound type and playback.
#pragma once

#include "Modules/Audio/Interactor/AudioChannel.h"
#include "runtime/Di/MemoryPool.h"

namespace Vantrel::Modules::Audio::Interactor
{

class AudioSourcePool final
    : public Di::MemoryPool<AudioChannel, Model::ChannelId, Model::SoundType, Model::PlaybackType>
{
  protected:
    void OnSpawned(AudioChannel& channel, const Model::ChannelId& id, const Model::SoundType& soundType,
                   const Model::PlaybackType& playback) override
    {
        channel.OnSpawned(id, soundType, playback);
    }
    void OnDespawned(AudioChannel& channel) override { channel.OnDespawned(); }
};

} // namespace Vantrel::Modules::Audio::Interactor
