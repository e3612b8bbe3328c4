#pragma once

#include "engine/Audio/Mixer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

// A sound card as MixingAudioDevice drives it: opened when a sound starts and closed when sound
// has been silent a while, so that nothing of it runs at rest. Open and Close are called from the
// device's control thread, never at once.

namespace Engine::Audio
{
class IAudioOutput
{
  public:
    using MixCallback = std::function<void(std::span<std::int16_t> stereo)>;

    virtual ~IAudioOutput() = default;
    // Starts asking `mix` for interleaved 16-bit stereo frames at Mixer::SampleRate, from a thread
    // of its own, until Close returns. False when no output opens; that prints nothing.
    virtual bool Open(MixCallback mix) = 0;
    virtual void Close() = 0;
    // Reads a sound file into 16-bit samples at Mixer::SampleRate, mono or stereo (main thread,
    // whether or not the output is open). Throws AudioDeviceError when it cannot.
    virtual ClipSamples Decode(const std::filesystem::path& file) = 0;
};
} // namespace Engine::Audio
