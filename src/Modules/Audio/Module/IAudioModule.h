// Plays the game's short sounds. A sound plays once on its channel, beside whatever else plays
// there; the channel is silent while the sounds switch is off. Playing never throws: a sound the
// library does not have is logged and nothing plays.
#pragma once

#include "Modules/Audio/Model/ChannelId.h"
#include "Modules/Audio/Model/SoundId.h"

namespace Vantrel::Modules::Audio::Module
{

class IAudioModule
{
  public:
    virtual ~IAudioModule() = default;

    virtual void PlaySoundShot(const Model::SoundId& sound, const Model::ChannelId& channel) noexcept = 0;
};

} // namespace Vantrel::Modules::Audio::Module
