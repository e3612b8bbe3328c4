/*
 * Keeps each voice together with its clip's own level, so that the device volume can be worked out
 * afresh whenever the group's volume or mute changes. One-shots that have ended are dropped
 * lazily, on the next change or the next one-shot, while the main voice stays recorded until Play
 * replaces it or Stop clears it.
 */
#include "engine/Audio/VoiceGroup.h"

#include "engine/Audio/SoundLibrary.h"

#include <algorithm>

namespace Engine::Audio
{
VoiceGroup::~VoiceGroup()
{
    Stop();
}

void VoiceGroup::Prune()
{
    std::erase_if(_shots, [this](const Playing& shot) { return !_device->IsPlaying(shot.Voice); });
}

void VoiceGroup::Apply()
{
    Prune();
    if (_main.Voice != NoVoice)
        _device->SetVolume(_main.Voice, Level(_main.ClipVolume));
    for (const Playing& shot : _shots)
        _device->SetVolume(shot.Voice, Level(shot.ClipVolume));
}

void VoiceGroup::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Apply();
}

void VoiceGroup::SetMuted(bool muted)
{
    // _volume is left alone, so unmuting brings back the earlier level.
    _muted = muted;
    Apply();
}

void VoiceGroup::Play(const AudioClip& clip)
{
    if (_main.Voice != NoVoice)
        _device->Stop(_main.Voice);
    // A group volume of 0.5 and a clip level of 0.8 start the voice at 0.4.
    _main = {_device->Play(clip.Id, Level(clip.Volume)), clip.Volume};
}

void VoiceGroup::PlayOneShot(const AudioClip& clip)
{
    Prune();
    const VoiceId voice = _device->Play(clip.Id, Level(clip.Volume));
    if (voice != NoVoice)
        _shots.push_back({voice, clip.Volume});
}

void VoiceGroup::Stop()
{
    if (_main.Voice != NoVoice)
        _device->Stop(_main.Voice);
    _main = {};
    for (const Playing& shot : _shots)
        _device->Stop(shot.Voice);
    _shots.clear();
}

bool VoiceGroup::IsPlaying() const
{
    if (_main.Voice != NoVoice && _device->IsPlaying(_main.Voice))
        return true;
    return std::any_of(_shots.begin(), _shots.end(),
                       [this](const Playing& s) { return _device->IsPlaying(s.Voice); });
}
} // namespace Engine::Audio
