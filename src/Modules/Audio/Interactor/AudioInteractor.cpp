/*
 * Turns a sound id and a channel id into a clip playing on a matching channel. Both public play
 * calls go through Play, which looks up the clip, finds or creates the channel and logs failures.
 * The channel list is shared with the settings subscriptions, which change the mute of channels
 * already made.
 */
#include "Modules/Audio/Interactor/AudioInteractor.h"

#include "Extensions/ArgumentErrors.h"

#include <exception>
#include <string>

namespace Vantrel::Modules::Audio::Interactor
{

AudioInteractor::AudioInteractor(std::shared_ptr<Core::Logger::IULogger> logger,
                                 std::shared_ptr<AudioSourcePool> pool,
                                 std::shared_ptr<Model::ISoundLibrary> library,
                                 std::shared_ptr<Settings::Module::ISettingsModule> settingsModule)
    : _logger(std::move(logger)), _pool(std::move(pool)), _library(std::move(library)),
      _settingsModule(std::move(settingsModule))
{
}

void AudioInteractor::Initialize()
{
    const auto sounds = _settingsModule->IsSoundsEnabled();
    // Applies the current value to channels made before this call; the subscription then handles
    // changes.
    MuteChannels(Model::SoundType::Foreground, sounds.Value());
    _soundsSubscription =
        sounds.Subscribe([this](bool enabled) { MuteChannels(Model::SoundType::Foreground, enabled); });
    const auto music = _settingsModule->IsMusicEnabled();
    MuteChannels(Model::SoundType::Background, music.Value());
    _musicSubscription =
        music.Subscribe([this](bool enabled) { MuteChannels(Model::SoundType::Background, enabled); });
}

// Ends the callbacks that capture this. Existing channels keep the mute they had last.
void AudioInteractor::Dispose()
{
    _soundsSubscription.Dispose();
    _musicSubscription.Dispose();
}

void AudioInteractor::PlaySound(const Model::SoundId& sound, const Model::ChannelId& channel) noexcept
{
    Play(sound, channel, Model::PlaybackType::Replace);
}

void AudioInteractor::PlaySoundShot(const Model::SoundId& sound, const Model::ChannelId& channel) noexcept
{
    Play(sound, channel, Model::PlaybackType::Overlap);
}

void AudioInteractor::Play(const Model::SoundId& sound, const Model::ChannelId& channel,
                           Model::PlaybackType playback) noexcept
{
    // The method is noexcept, so an exception leaving it would end the program.
    try
    {
        const Engine::Audio::AudioClip* clip = _library->TryGet(sound);
        // Checked before the channel is requested, so an unknown sound creates no channel.
        if (clip == nullptr)
        {
            _logger->Error("There is no sound with id {0} in sound library.", sound.Id);
            return;
        }
        GetOrCreateChannel(channel, Model::SoundType::Foreground, playback).Play(*clip);
    }
    catch (const std::exception& error)
    {
        // A sound is never worth more than the move or the button it accompanies.
        _logger->Error(error, "The sound {0} could not be played on {1}.", sound.Id, channel.Name);
    }
}

IAudioChannel& AudioInteractor::GetOrCreateChannel(const Model::ChannelId& channel,
                                                   Model::SoundType soundType, Model::PlaybackType playback)
{
    // All three fields must match: PlaySound and PlaySoundShot on "UI" use two separate channels,
    // because their playback types differ.
    for (IAudioChannel* existing : _channels)
    {
        if (existing->Id() == channel && existing->Playback() == playback &&
            existing->SoundType() == soundType)
        {
            return *existing;
        }
    }
    // Rejected before Spawn, so a bad type takes nothing from the pool.
    if (soundType != Model::SoundType::Foreground && soundType != Model::SoundType::Background)
    {
        throw Extensions::ArgumentOutOfRangeError(
            "soundType", "Unknown sound type " + std::to_string(static_cast<int>(soundType)));
    }
    AudioChannel& created = _pool->Spawn(channel, soundType, playback);
    // A new channel is not in the list yet and has missed earlier switch changes, so it reads the
    // current setting here.
    created.SetMuted(!IsEnabled(soundType));
    // The list holds plain pointers and nothing here gives a channel back to the pool, so a found
    // entry can be reused for later sounds.
    _channels.push_back(&created);
    return created;
}

void AudioInteractor::MuteChannels(Model::SoundType soundType, bool enabled)
{
    for (IAudioChannel* channel : _channels)
    {
        if (channel->SoundType() == soundType)
        {
            // The switch says enabled while the channel stores muted, hence the negation.
            channel->SetMuted(!enabled);
        }
    }
}

bool AudioInteractor::IsEnabled(Model::SoundType soundType) const
{
    // Everything other than Foreground reads the music switch; GetOrCreateChannel has already
    // ruled out unknown types.
    return soundType == Model::SoundType::Foreground ? _settingsModule->IsSoundsEnabled().Value()
                                                     : _settingsModule->IsMusicEnabled().Value();
}

} // namespace Vantrel::Modules::Audio::Interactor
