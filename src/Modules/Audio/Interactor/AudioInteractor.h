// The audio operations: channels are made on first use, one per channel id, sound type and
// playback, kept for the application's lifetime and muted by the switches: foreground channels
// while sounds are off, background ones while music is off (also those already playing). A sound
// the library does not have is logged and plays nothing; no error of playing leaves the call.
#pragma once

#include "Core/Logger/IULogger.h"
#include "Modules/Audio/Interactor/AudioSourcePool.h"
#include "Modules/Audio/Interactor/IAudioInteractor.h"
#include "Modules/Audio/Model/ISoundLibrary.h"
#include "Modules/Settings/Module/ISettingsModule.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/Inject.h"
#include "runtime/Lifetime/IDisposable.h"
#include "runtime/Lifetime/Subscription.h"

#include <memory>
#include <vector>

namespace Vantrel::Modules::Audio::Interactor
{

class AudioInteractor final : public IAudioInteractor, public Di::IInitializable, public Lifetime::IDisposable
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger, AudioSourcePool, Model::ISoundLibrary,
                                    Settings::Module::ISettingsModule>;

    AudioInteractor(std::shared_ptr<Core::Logger::IULogger> logger, std::shared_ptr<AudioSourcePool> pool,
                    std::shared_ptr<Model::ISoundLibrary> library,
                    std::shared_ptr<Settings::Module::ISettingsModule> settingsModule);

    void Initialize() override;
    void Dispose() override;

    void PlaySound(const Model::SoundId& sound, const Model::ChannelId& channel) noexcept override;
    void PlaySoundShot(const Model::SoundId& sound, const Model::ChannelId& channel) noexcept override;

    // The channels made so far, in creation order.
    const std::vector<IAudioChannel*>& Channels() const noexcept { return _channels; }

  private:
    void Play(const Model::SoundId& sound, const Model::ChannelId& channel,
              Model::PlaybackType playback) noexcept;
    IAudioChannel& GetOrCreateChannel(const Model::ChannelId& channel, Model::SoundType soundType,
                                      Model::PlaybackType playback);
    void MuteChannels(Model::SoundType soundType, bool enabled);
    bool IsEnabled(Model::SoundType soundType) const;

    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<AudioSourcePool> _pool;
    std::shared_ptr<Model::ISoundLibrary> _library;
    std::shared_ptr<Settings::Module::ISettingsModule> _settingsModule;
    std::vector<IAudioChannel*> _channels;
    Lifetime::Subscription _soundsSubscription;
    Lifetime::Subscription _musicSubscription;
};

} // namespace Vantrel::Modules::Audio::Interactor
