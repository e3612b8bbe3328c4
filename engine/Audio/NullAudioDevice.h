#pragma once

// An audio device that plays nothing but keeps account: which clips were loaded, and every voice
// started with its current volume. A voice "plays" until Finish() or Stop(), so tests can check a
// volume change reaching a clip that is still playing.

#include "engine/Audio/IAudioDevice.h"

#include <map>
#include <string>
#include <vector>

namespace Engine::Audio
{
class NullAudioDevice final : public IAudioDevice
{
  public:
    struct Voice
    {
        ClipId Clip = 0;
        float Volume = 0.0f;
        bool Playing = true;
    };

    // The file must exist; its contents are not read.
    ClipId LoadClip(const std::filesystem::path& file) override;
    VoiceId Play(ClipId clip, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;

    // Ends every voice, as if the clips had run out.
    void FinishAll();
    const std::map<VoiceId, Voice>& Voices() const noexcept { return _voices; }
    const std::filesystem::path& ClipFile(ClipId clip) const { return _clips.at(clip - 1); }

  private:
    std::vector<std::filesystem::path> _clips;
    std::map<VoiceId, Voice> _voices;
    VoiceId _nextVoice = 1;
};
} // namespace Engine::Audio
