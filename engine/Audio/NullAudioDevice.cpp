/*
 * Clip ids are one-based positions in the list of loaded paths, and voice ids count up from 1. An
 * ended voice keeps its record in the map, so its last volume stays readable. Unknown clip ids
 * throw, whereas unknown voice ids are ignored.
 */
#include "engine/Audio/NullAudioDevice.h"

namespace Engine::Audio
{
ClipId NullAudioDevice::LoadClip(const std::filesystem::path& file)
{
    if (!std::filesystem::is_regular_file(file))
        throw AudioDeviceError("no sound file " + file.string());
    _clips.push_back(file);
    // The size after the push is the id, so 0 is never given out and Play can reject it.
    return static_cast<ClipId>(_clips.size());
}

VoiceId NullAudioDevice::Play(ClipId clip, float volume)
{
    if (clip == 0 || clip > _clips.size())
        throw AudioDeviceError("no clip " + std::to_string(clip));
    const VoiceId id = _nextVoice++;
    _voices.emplace(id, Voice{clip, volume, true});
    return id;
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const
{
    const auto it = _voices.find(voice);
    return it != _voices.end() && it->second.Playing;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume)
{
    if (auto it = _voices.find(voice); it != _voices.end() && it->second.Playing)
        it->second.Volume = volume;
}

void NullAudioDevice::Stop(VoiceId voice)
{
    if (auto it = _voices.find(voice); it != _voices.end())
        it->second.Playing = false;
}

void NullAudioDevice::FinishAll()
{
    for (auto& [id, voice] : _voices)
        voice.Playing = false;
}
} // namespace Engine::Audio
