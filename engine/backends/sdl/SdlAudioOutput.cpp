/*
 * Opens the default sound card, whose thread then calls Fill for each buffer and through it the
 * mix callback, and turns WAV files into 16-bit samples at the mixer's rate. Open and Close share
 * two pieces of state, the subsystem and the device; Close releases only what is held, so it can
 * be called repeatedly or after a failed Open. Decode uses none of that state.
 */
#include "engine/backends/sdl/SdlAudioOutput.h"

#include "engine/Audio/MixingAudioDevice.h"

#include <SDL.h>
#include <cstring>
#include <dlfcn.h>
#include <string>

namespace Engine::Backends::Sdl
{
namespace
{
// At 44.1 kHz this is about 23 ms of sound per callback.
constexpr int BufferFrames = 1024;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The ALSA library prints its failures to stderr unless told otherwise; SDL links it, so its
// handler is reached by name when it is loaded at all.
void QuietAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto* set = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        set(&IgnoreAlsaError);
}
} // namespace

SdlAudioOutput::~SdlAudioOutput()
{
    Close();
}

bool SdlAudioOutput::Open(MixCallback mix)
{
    if (!_subsystem)
    {
        // Comes first because starting the subsystem can already make ALSA complain.
        QuietAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        _subsystem = true;
    }
    // Stored before the device opens, since the card's thread calls it without a lock as soon as
    // the device runs.
    _mix = std::move(mix);
    SDL_AudioSpec wanted{};
    wanted.freq = Audio::Mixer::SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = BufferFrames;
    wanted.callback = &SdlAudioOutput::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // A null name picks the default device. The last 0 allows no deviation from the wanted format,
    // so Fill can rely on 16-bit stereo and obtained is not read.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0)
    {
        Close();
        return false;
    }
    // SDL opens devices paused; the callback starts only now.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioOutput::Close()
{
    if (_device != 0)
    {
        // SDL lets a running callback finish before this returns, so _mix is not called
        // afterwards. The device closes before its subsystem.
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    // The subsystem goes too: some drivers keep a thread that looks for new cards every second.
    if (_subsystem)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystem = false;
    }
}

// Runs on SDL's audio thread. The length is in bytes, the span in samples: 1024 stereo frames are
// 4096 bytes and 2048 samples, left and right in turn.
void SdlAudioOutput::Fill(void* self, std::uint8_t* stream, int length)
{
    auto* output = static_cast<SdlAudioOutput*>(self);
    output->_mix(std::span(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 2));
}

Audio::ClipSamples SdlAudioOutput::Decode(const std::filesystem::path& file)
{
    SDL_AudioSpec spec{};
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    if (SDL_LoadWAV(file.string().c_str(), &spec, &data, &length) == nullptr)
        throw Audio::AudioDeviceError("cannot load the sound " + file.string() + ": " + SDL_GetError());
    // Mono stays mono; files with more than two channels are brought down to stereo.
    const int channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                          static_cast<std::uint8_t>(channels), Audio::Mixer::SampleRate) < 0)
    {
        SDL_FreeWAV(data);
        throw Audio::AudioDeviceError("cannot convert the sound " + file.string() + ": " + SDL_GetError());
    }
    // SDL converts in place, and the data may grow on the way, by up to len_mult times. The vector
    // owns the memory, so the throw below leaks nothing.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(length) *
                                     static_cast<std::size_t>(convert.len_mult));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed != 0 && SDL_ConvertAudio(&convert) != 0)
        throw Audio::AudioDeviceError("cannot convert the sound " + file.string() + ": " + SDL_GetError());
    // When no conversion was needed len_cvt does not apply, and the file's own length counts.
    const std::size_t bytes = convert.needed != 0 ? static_cast<std::size_t>(convert.len_cvt) : length;
    Audio::ClipSamples clip;
    clip.Channels = channels;
    // Two bytes per sample; an odd last byte is dropped.
    clip.Samples.resize(bytes / 2);
    std::memcpy(clip.Samples.data(), buffer.data(), clip.Samples.size() * 2);
    return clip;
}

std::unique_ptr<Audio::IAudioDevice> CreateAudioDevice()
{
    return std::make_unique<Audio::MixingAudioDevice>(std::make_unique<SdlAudioOutput>());
}
} // namespace Engine::Backends::Sdl
