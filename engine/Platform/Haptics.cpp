/*
 * Turns each play call into a HapticRequest and stores it through Record in a ring of fixed size.
 * _count is the number of requests since the last clear and picks the next slot; _recorded is how
 * many of them the ring still holds.
 */
#include "engine/Platform/Haptics.h"

#include <algorithm>

namespace Engine::Platform
{
Haptics::Haptics() : Haptics(Settings{}) {}

Haptics::Haptics(Settings settings) : _settings(settings), _ring(RecordCapacity) {}

void Haptics::PlayPreset(HapticPreset preset)
{
    HapticRequest request;
    request.What = HapticRequest::Kind::Preset;
    request.Preset = preset;
    Record(std::move(request));
}

void Haptics::PlayClip(const HapticClip* clip)
{
    HapticRequest request;
    request.What = HapticRequest::Kind::Clip;
    if (clip != nullptr)
    {
        request.Clip = clip->Name;
        request.Duration = clip->Duration();
    }
    Record(std::move(request));
}

void Haptics::PlayConstant(float amplitude, float frequency, float duration)
{
    HapticRequest request;
    request.What = HapticRequest::Kind::Constant;
    request.Amplitude = amplitude;
    request.Frequency = frequency;
    request.Duration = duration;
    Record(std::move(request));
}

void Haptics::Record(HapticRequest request)
{
    // Assigning into the slot reuses its text's buffer.
    HapticRequest& slot = _ring[_count % RecordCapacity];
    // Every field is overwritten, since a reused slot still holds an older request.
    slot.What = request.What;
    slot.Preset = request.Preset;
    slot.Clip.assign(request.Clip);
    slot.Amplitude = request.Amplitude;
    slot.Frequency = request.Frequency;
    slot.Duration = request.Duration;
    ++_count;
    _recorded = std::min(_recorded + 1, RecordCapacity);
}

std::vector<HapticRequest> Haptics::Requests() const
{
    std::vector<HapticRequest> requests;
    requests.reserve(_recorded);
    // After 300 requests _recorded is 256, so i runs from 44 to 299: slots 44 to 255 and then 0 to
    // 43, oldest first.
    for (std::size_t i = _count - _recorded; i < _count; ++i)
    {
        requests.push_back(_ring[i % RecordCapacity]);
    }
    return requests;
}

void Haptics::ClearRequests() noexcept
{
    // The slots keep their old contents, but with both counters at 0 Requests reads none of them.
    _count = 0;
    _recorded = 0;
}
} // namespace Engine::Platform
