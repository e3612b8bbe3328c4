#pragma once

#include "engine/Audio/IAudioDevice.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

// Mixes up to VoiceCount voices of 16-bit clips at 44.1 kHz into interleaved 16-bit stereo frames,
// for an output that asks for buffers from a thread of its own. A voice plays its clip once at its
// volume (0 to 1) and ends by itself; a mono clip sounds on both sides. Sums are clipped.
//
// AddClip, Play, IsPlaying, SetVolume, Stop and StopAll run on the main thread, Mix on the
// output's; one mutex guards the voices and the clips, held by Mix only while it mixes one buffer.

namespace Engine::Audio
{
struct ClipSamples
{
    std::vector<std::int16_t> Samples; // interleaved when stereo
    int Channels = 1;                  // 1 or 2
};

class Mixer
{
  public:
    static constexpr int SampleRate = 44100;
    static constexpr int VoiceCount = 32;

    // Throws AudioDeviceError for a clip of other than one or two channels.
    ClipId AddClip(ClipSamples clip);
    // NoVoice when every voice is busy; throws AudioDeviceError for an unknown clip.
    VoiceId Play(ClipId clip, float volume);
    bool IsPlaying(VoiceId voice) const;
    void SetVolume(VoiceId voice, float volume);
    void Stop(VoiceId voice);
    void StopAll();
    bool HasVoices() const;

    // Output thread: fills `stereo` (left, right, left, ...) with the next frames.
    void Mix(std::span<std::int16_t> stereo);
    // Frames mixed since the last voice ended (0 while one plays, or before anything was mixed
    // after a Play). Thread-safe.
    std::uint64_t SilentFrames() const noexcept { return _silentFrames.load(); }

  private:
    struct Voice
    {
        std::shared_ptr<const ClipSamples> Clip;
        std::size_t Frame = 0;
        float Volume = 1.0f;
        std::uint32_t Plays = 0; // plays the slot started, so an old id no longer reaches a new voice
    };

    // The slot of a voice id that is still playing, or -1; under the lock.
    int SlotOf(VoiceId voice) const;

    mutable std::mutex _mutex;
    std::vector<std::shared_ptr<const ClipSamples>> _clips;
    std::array<Voice, VoiceCount> _voices{};
    std::vector<float> _sum;
    std::atomic<std::uint64_t> _silentFrames{0};
};
} // namespace Engine::Audio
