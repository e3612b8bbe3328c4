/*
 * Plays clips through SDL_mixer, which picks a free channel for each sound. LoadClip hands out ids
 * that Play turns back into chunks, and Play hands out voice ids that the other calls resolve
 * through ChannelOf. A voice whose channel has since been given to another sound is therefore
 * ignored and cannot disturb the newer one.
 */
#include "engine/backends/sdl/SdlAudioDevice.h"

#include "engine/Audio/NullAudioDevice.h"
#include "engine/backends/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Backends::Sdl
{
namespace
{
constexpr int Channels = 32;

// Values outside 0 to 1 are clamped; with SDL_mixer's maximum of 128, 0.5 becomes 64.
int MixVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudioDevice::SdlAudioDevice()
{
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
        throw Audio::AudioDeviceError(std::string("cannot open sound output: ") + Mix_GetError());
    Mix_AllocateChannels(Channels);
    _channelPlays.assign(Channels, 0);
}

SdlAudioDevice::~SdlAudioDevice()
{
    // -1 halts every channel. The chunks may be freed only once nothing plays them, and before the
    // mixer closes.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* clip : _clips)
        Mix_FreeChunk(clip);
    Mix_CloseAudio();
}

Audio::ClipId SdlAudioDevice::LoadClip(const std::filesystem::path& file)
{
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr)
        throw Audio::AudioDeviceError("cannot load the sound " + file.string() + ": " + Mix_GetError());
    _clips.push_back(chunk);
    // An id is the index plus one, so the first clip is 1 and 0 is no clip.
    return static_cast<Audio::ClipId>(_clips.size());
}

Audio::VoiceId SdlAudioDevice::Play(Audio::ClipId clip, float volume)
{
    if (clip == 0 || clip > _clips.size())
        throw Audio::AudioDeviceError("no clip " + std::to_string(clip));
    // -1 asks for the first free channel and 0 means no repeats. With all 32 channels busy the
    // sound is dropped and the caller gets NoVoice.
    const int channel = Mix_PlayChannel(-1, _clips[clip - 1], 0);
    if (channel < 0)
        return Audio::NoVoice;
    // A channel keeps the volume of its previous sound, so it is set for each play.
    Mix_Volume(channel, MixVolume(volume));
    const std::uint32_t play = ++_channelPlays[static_cast<std::size_t>(channel)];
    // The low 8 bits hold the channel plus one, the rest its play count: the third play on channel
    // 4 gives 3 * 256 + 5 = 773.
    return (static_cast<Audio::VoiceId>(play) << 8) | static_cast<Audio::VoiceId>(channel + 1);
}

int SdlAudioDevice::ChannelOf(Audio::VoiceId voice) const
{
    // Undoes Play's packing: 773 gives channel 4 and count 3. If that channel has started a fourth
    // play since, the counts differ and the voice is over.
    const int channel = static_cast<int>(voice & 0xFF) - 1;
    if (channel < 0 || channel >= Channels ||
        _channelPlays[static_cast<std::size_t>(channel)] != (voice >> 8))
        return -1;
    return channel;
}

bool SdlAudioDevice::IsPlaying(Audio::VoiceId voice) const
{
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioDevice::SetVolume(Audio::VoiceId voice, float volume)
{
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioDevice::Stop(Audio::VoiceId voice)
{
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_HaltChannel(channel);
}

std::unique_ptr<Audio::IAudioDevice> CreateAudioDevice(SdlSession& session)
{
    if (session.HasAudio())
    {
        try
        {
            return std::make_unique<SdlAudioDevice>();
        }
        catch (const Audio::AudioDeviceError&)
        {
            session.ReleaseAudio();
        }
    }
    return std::make_unique<Audio::NullAudioDevice>();
}
} // namespace Engine::Backends::Sdl
