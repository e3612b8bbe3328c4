/*
 * Plays through a Mixer while one control thread opens and closes the output, so that Play does
 * not wait for the sound card. Play raises _wantOpen and wakes the thread; the output's callback
 * mixes and wakes it again after enough silence. The flags are shared under _mutex.
 */
#include "engine/Audio/MixingAudioDevice.h"

namespace Engine::Audio
{
namespace
{
constexpr std::uint64_t IdleFrames =
    static_cast<std::uint64_t>(MixingAudioDevice::IdleSeconds * Mixer::SampleRate);
} // namespace

MixingAudioDevice::MixingAudioDevice(std::unique_ptr<IAudioOutput> output) : _output(std::move(output)) {}

MixingAudioDevice::~MixingAudioDevice()
{
    // The thread exists only once a sound has started. It is joined here, while the members it
    // uses are still alive.
    if (_control.joinable())
    {
        _control.request_stop();
        _changed.notify_all();
        _control.join();
    }
}

ClipId MixingAudioDevice::LoadClip(const std::filesystem::path& file)
{
    return _mixer.AddClip(_output->Decode(file));
}

VoiceId MixingAudioDevice::Play(ClipId clip, float volume)
{
    {
        std::lock_guard lock(_mutex);
        // A failed open is final: later calls start nothing and do not try again.
        if (_unavailable)
        {
            return NoVoice;
        }
    }
    // The voice is started before the output is asked for; it waits at its first frame until
    // mixing begins.
    const VoiceId voice = _mixer.Play(clip, volume);
    if (voice == NoVoice)
    {
        return voice;
    }
    std::lock_guard lock(_mutex);
    if (!_open)
    {
        _wantOpen = true;
        if (!_control.joinable())
        {
            _control = std::jthread([this](std::stop_token stop) { Control(std::move(stop)); });
        }
        _changed.notify_all();
    }
    return voice;
}

bool MixingAudioDevice::IsOutputOpen() const
{
    std::lock_guard lock(_mutex);
    return _open;
}

bool MixingAudioDevice::IsOutputUnavailable() const
{
    std::lock_guard lock(_mutex);
    return _unavailable;
}

void MixingAudioDevice::OnMixed()
{
    if (_mixer.SilentFrames() >= IdleFrames)
    {
        // The lock orders the notice after the control thread began to wait or saw the silence.
        std::lock_guard lock(_mutex);
        _changed.notify_all();
    }
}

void MixingAudioDevice::Control(std::stop_token stop)
{
    std::unique_lock lock(_mutex);
    for (;;)
    {
        _changed.wait(lock, stop,
                      [this]
                      { return (!_open && _wantOpen) || (_open && _mixer.SilentFrames() >= IdleFrames); });
        if (stop.stop_requested())
        {
            break;
        }
        if (!_open)
        {
            _wantOpen = false;
            // Released because the callback takes this mutex in OnMixed and could run before Open
            // returns.
            lock.unlock();
            const bool opened = _output->Open(
                [this](std::span<std::int16_t> stereo)
                {
                    _mixer.Mix(stereo);
                    OnMixed();
                });
            lock.lock();
            _open = opened;
            if (!opened)
            {
                _unavailable = true;
                // Without an output nothing would mix these voices, so they would count as playing
                // forever.
                _mixer.StopAll();
                break;
            }
        }
        else
        {
            // Cleared before unlocking, so a Play during Close sees a closed output and asks for
            // it.
            _open = false;
            lock.unlock();
            _output->Close();
            lock.lock();
            // A sound that started while the output closed opens it again.
            _wantOpen = _mixer.HasVoices();
        }
    }
    if (_open)
    {
        _open = false;
        lock.unlock();
        _output->Close();
    }
}
} // namespace Engine::Audio
