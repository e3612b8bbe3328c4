// One channel sounds play on, as the audio interactor sees it.
#pragma once

#include "Modules/Audio/Model/ChannelId.h"
#include "Modules/Audio/Model/PlaybackType.h"
#include "Modules/Audio/Model/SoundType.h"

namespace Engine::Audio
{
struct AudioClip;
}

namespace Vantrel::Modules::Audio::Interactor
{

class IAudioChannel
{
  public:
    virtual ~IAudioChannel() = default;

    virtual const Model::ChannelId& Id() const = 0;
    virtual Model::SoundType SoundType() const = 0;
    virtual Model::PlaybackType Playback() const = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool IsMuted() const = 0;
    virtual void SetMuted(bool muted) = 0;
    // Overlap: plays the clip once beside whatever plays. Replace: the clip becomes the channel's
    // own and starts from the beginning, stopping the one it was playing.
    virtual void Play(const Engine::Audio::AudioClip& clip) = 0;
};

} // namespace Vantrel::Modules::Audio::Interactor
