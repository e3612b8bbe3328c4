/*
 * Keeps loaded clips in a growing list and playing voices in a fixed array of slots, where a slot
 * is free when it holds no clip. Play fills a free slot and returns an id that SlotOf later checks
 * and turns back into the slot. Mix advances the voices, frees those that reach their end and
 * counts silent frames.
 */
#include "engine/Audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Audio
{
ClipId Mixer::AddClip(ClipSamples clip)
{
    // Mix divides by the channel count, so 0 must not get in.
    if (clip.Channels != 1 && clip.Channels != 2)
        throw AudioDeviceError("a clip must have one or two channels, not " + std::to_string(clip.Channels));
    auto shared = std::make_shared<const ClipSamples>(std::move(clip));
    std::lock_guard lock(_mutex);
    _clips.push_back(std::move(shared));
    // Ids are the index plus one, so 0 names no clip.
    return static_cast<ClipId>(_clips.size());
}

VoiceId Mixer::Play(ClipId clip, float volume)
{
    std::lock_guard lock(_mutex);
    if (clip == 0 || clip > _clips.size())
        throw AudioDeviceError("no clip " + std::to_string(clip));
    for (std::size_t slot = 0; slot < _voices.size(); ++slot)
    {
        Voice& voice = _voices[slot];
        if (voice.Clip)
            continue;
        voice.Clip = _clips[clip - 1];
        voice.Frame = 0;
        voice.Volume = std::clamp(volume, 0.0f, 1.0f);
        ++voice.Plays;
        _silentFrames.store(0);
        // The low byte holds the slot plus one, which keeps ids apart from NoVoice; the play count
        // sits above it. The third play in slot 0 gets 3 * 256 + 1 = 769.
        return (static_cast<VoiceId>(voice.Plays) << 8) | static_cast<VoiceId>(slot + 1);
    }
    return NoVoice;
}

int Mixer::SlotOf(VoiceId voice) const
{
    const int slot = static_cast<int>(voice & 0xFF) - 1;
    if (slot < 0 || slot >= VoiceCount)
        return -1;
    const Voice& found = _voices[static_cast<std::size_t>(slot)];
    // 769 gives slot 0 and count 3; once the slot has started a fourth play the counts differ and
    // the old id finds nothing.
    return found.Clip && found.Plays == (voice >> 8) ? slot : -1;
}

bool Mixer::IsPlaying(VoiceId voice) const
{
    std::lock_guard lock(_mutex);
    return SlotOf(voice) >= 0;
}

void Mixer::SetVolume(VoiceId voice, float volume)
{
    std::lock_guard lock(_mutex);
    if (const int slot = SlotOf(voice); slot >= 0)
        _voices[static_cast<std::size_t>(slot)].Volume = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::Stop(VoiceId voice)
{
    std::lock_guard lock(_mutex);
    if (const int slot = SlotOf(voice); slot >= 0)
        _voices[static_cast<std::size_t>(slot)].Clip.reset();
}

void Mixer::StopAll()
{
    std::lock_guard lock(_mutex);
    for (Voice& voice : _voices)
        voice.Clip.reset();
}

bool Mixer::HasVoices() const
{
    std::lock_guard lock(_mutex);
    return std::any_of(_voices.begin(), _voices.end(),
                       [](const Voice& voice) { return voice.Clip != nullptr; });
}

void Mixer::Mix(std::span<std::int16_t> stereo)
{
    const std::size_t frames = stereo.size() / 2;
    std::lock_guard lock(_mutex);
    _sum.assign(frames * 2, 0.0f);
    bool sounded = false;
    for (Voice& voice : _voices)
    {
        if (!voice.Clip)
            continue;
        sounded = true;
        const ClipSamples& clip = *voice.Clip;
        const std::size_t clipFrames = clip.Samples.size() / static_cast<std::size_t>(clip.Channels);
        // A held voice's Frame is not past the clip's end, so this cannot wrap. At frame 900 of
        // 1000, a 512-frame buffer gets 100 frames; an empty clip gets none and ends below.
        const std::size_t count = std::min(frames, clipFrames - voice.Frame);
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::size_t at = (voice.Frame + i) * static_cast<std::size_t>(clip.Channels);
            const float left = clip.Samples[at];
            const float right = clip.Channels == 2 ? clip.Samples[at + 1] : left;
            _sum[2 * i] += left * voice.Volume;
            _sum[2 * i + 1] += right * voice.Volume;
        }
        voice.Frame += count;
        if (voice.Frame >= clipFrames)
            voice.Clip.reset();
    }
    // Clamped only after all voices are added: 30000 + 10000 becomes 32767 instead of wrapping to
    // a negative sample.
    for (std::size_t i = 0; i < frames * 2; ++i)
        stereo[i] = static_cast<std::int16_t>(std::clamp(std::lround(_sum[i]), -32768L, 32767L));
    // A buffer in which a voice ends still counts as sounding.
    if (!sounded)
        _silentFrames.fetch_add(frames);
}
} // namespace Engine::Audio
