#pragma once

// Sound through SDL_mixer: clips decoded into memory, one mixer channel per voice (32 of them).
// Needs a session with audio; CreateAudioDevice falls back to a NullAudioDevice when the mixer
// cannot open an output, and then releases the session's audio.

#include "engine/Audio/IAudioDevice.h"

#include <memory>
#include <vector>

struct Mix_Chunk;

namespace Engine::Backends::Sdl
{
class SdlSession;

class SdlAudioDevice final : public Audio::IAudioDevice
{
  public:
    // Throws AudioDeviceError when no output opens.
    SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    Audio::ClipId LoadClip(const std::filesystem::path& file) override;
    Audio::VoiceId Play(Audio::ClipId clip, float volume) override;
    bool IsPlaying(Audio::VoiceId voice) const override;
    void SetVolume(Audio::VoiceId voice, float volume) override;
    void Stop(Audio::VoiceId voice) override;

  private:
    // A voice is its channel and the number of plays that channel had started when it began.
    int ChannelOf(Audio::VoiceId voice) const;

    std::vector<Mix_Chunk*> _clips;
    std::vector<std::uint32_t> _channelPlays;
};

std::unique_ptr<Audio::IAudioDevice> CreateAudioDevice(SdlSession& session);
} // namespace Engine::Backends::Sdl
