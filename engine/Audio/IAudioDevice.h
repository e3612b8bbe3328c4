#pragma once

// What sound needs of a backend: clips loaded from files, and voices (one playing of a clip) whose
// volume changes while they play. The SDL backend mixes with SDL_mixer; NullAudioDevice stands in
// where there is no sound card, and for tests.

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace Engine::Audio
{
using ClipId = std::uint32_t;
using VoiceId = std::uint64_t;
inline constexpr VoiceId NoVoice = 0;

class AudioDeviceError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class IAudioDevice
{
  public:
    virtual ~IAudioDevice() = default;
    // Throws AudioDeviceError when the file cannot be read as a sound.
    virtual ClipId LoadClip(const std::filesystem::path& file) = 0;
    // Starts the clip once at the volume (0 to 1); NoVoice when no voice is free.
    virtual VoiceId Play(ClipId clip, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
};
} // namespace Engine::Audio
