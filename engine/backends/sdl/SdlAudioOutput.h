#pragma once

// The sound card through SDL's own audio (no mixer library): 16-bit stereo at 44.1 kHz, SDL
// converting to what the card wants. Nothing of SDL's audio runs outside Open and Close (on the
// device's control thread): Open starts the audio subsystem, quietly (the sound library's
// complaints about a missing card are not printed), and the card's thread; Close, and an Open that
// fails, stop both, since some drivers keep a thread that looks for new cards every second.
// Decoding reads WAV files with SDL and needs no audio subsystem. Needs a live SdlSession.

#include "engine/Audio/IAudioDevice.h"
#include "engine/Audio/IAudioOutput.h"

#include <cstdint>
#include <memory>

namespace Engine::Backends::Sdl
{
class SdlAudioOutput final : public Audio::IAudioOutput
{
  public:
    SdlAudioOutput() = default;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    ~SdlAudioOutput() override;

    bool Open(MixCallback mix) override;
    void Close() override;
    Audio::ClipSamples Decode(const std::filesystem::path& file) override;

  private:
    static void Fill(void* self, std::uint8_t* stream, int length);

    MixCallback _mix;
    std::uint32_t _device = 0;
    bool _subsystem = false;
};

// The sound of a desktop game: SdlAudioOutput behind a MixingAudioDevice.
std::unique_ptr<Audio::IAudioDevice> CreateAudioDevice();
} // namespace Engine::Backends::Sdl
