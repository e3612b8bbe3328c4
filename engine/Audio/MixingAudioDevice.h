#pragma once

#include "engine/Audio/IAudioDevice.h"
#include "engine/Audio/IAudioOutput.h"
#include "engine/Audio/Mixer.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// Sound through a Mixer into an output that is open only while there is something to hear. Nothing
// opens when the device is made: the first Play starts a control thread, which opens the output
// (the sound starts as soon as it is open), and closes it again once the mix has been silent for
// IdleSeconds; the next Play opens it again. An output that does not open is not tried again: its
// voices end at once and later plays give NoVoice, so a machine without a sound card plays
// nothing and costs nothing. Main thread only, apart from the output's mixing.

namespace Engine::Audio
{
class MixingAudioDevice final : public IAudioDevice
{
  public:
    static constexpr double IdleSeconds = 3.0;

    explicit MixingAudioDevice(std::unique_ptr<IAudioOutput> output);
    MixingAudioDevice(const MixingAudioDevice&) = delete;
    MixingAudioDevice& operator=(const MixingAudioDevice&) = delete;
    // Closes the output and ends the control thread.
    ~MixingAudioDevice() override;

    ClipId LoadClip(const std::filesystem::path& file) override;
    VoiceId Play(ClipId clip, float volume) override;
    bool IsPlaying(VoiceId voice) const override { return _mixer.IsPlaying(voice); }
    void SetVolume(VoiceId voice, float volume) override { _mixer.SetVolume(voice, volume); }
    void Stop(VoiceId voice) override { _mixer.Stop(voice); }

    // Whether the output is open now; false after it failed to open (thread-safe).
    bool IsOutputOpen() const;
    bool IsOutputUnavailable() const;

  private:
    void Control(std::stop_token stop);
    void OnMixed();

    std::unique_ptr<IAudioOutput> _output;
    Mixer _mixer;
    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    bool _wantOpen = false;
    bool _open = false;
    bool _unavailable = false;
    // Last: started by the first Play, once everything it uses exists.
    std::jthread _control;
};
} // namespace Engine::Audio
