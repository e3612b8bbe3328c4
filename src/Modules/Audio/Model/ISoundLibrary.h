// The clips the game can play, by id.
#pragma once

#include "Modules/Audio/Model/SoundId.h"

namespace Engine::Audio
{
struct AudioClip;
}

namespace Vantrel::Modules::Audio::Model
{

class ISoundLibrary
{
  public:
    virtual ~ISoundLibrary() = default;

    // Null when the library has no clip of that name (letter case counts).
    virtual const Engine::Audio::AudioClip* TryGet(const SoundId& id) = 0;
};

} // namespace Vantrel::Modules::Audio::Model
