// Plays clips of the sound library on channels made on first use. PlaySoundShot plays on the
// channel's overlap channel, PlaySound on its replace channel; both are foreground channels.
#pragma once

#include "Modules/Audio/Model/ChannelId.h"
#include "Modules/Audio/Model/SoundId.h"

namespace Vantrel::Modules::Audio::Interactor
{

class IAudioInteractor
{
  public:
    virtual ~IAudioInteractor() = default;

    virtual void PlaySound(const Model::SoundId& sound, const Model::ChannelId& channel) noexcept = 0;
    virtual void PlaySoundShot(const Model::SoundId& sound, const Model::ChannelId& channel) noexcept = 0;
};

} // namespace Vantrel::Modules::Audio::Interactor
