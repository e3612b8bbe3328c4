// The audio facade: forwards to the interactor.
#pragma once

#include "Modules/Audio/Interactor/IAudioInteractor.h"
#include "Modules/Audio/Module/IAudioModule.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Audio::Module
{

// Holds no playback state of its own: the sound and the channel go unchanged to the shared
// interactor.
class AudioModule final : public IAudioModule
{
  public:
    using Dependencies = Di::Inject<Interactor::IAudioInteractor>;

    explicit AudioModule(std::shared_ptr<Interactor::IAudioInteractor> interactor)
        : _interactor(std::move(interactor))
    {
    }

    // Because of noexcept, an exception that left the interactor would end the program through
    // std::terminate instead of reaching the caller.
    void PlaySoundShot(const Model::SoundId& sound, const Model::ChannelId& channel) noexcept override
    {
        _interactor->PlaySoundShot(sound, channel);
    }

  private:
    std::shared_ptr<Interactor::IAudioInteractor> _interactor;
};

} // namespace Vantrel::Modules::Audio::Module
