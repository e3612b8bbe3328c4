#pragma once

#include "engine/Platform/HapticClip.h"

#include <cstddef>
#include <string>
#include <vector>

// The device's haptics: five ready-made effects, a player of haptic clips and a constant
// vibration. This build has no vibration motor, so the player records what it is asked to play, in
// order (the newest RecordCapacity requests, and a count of all), for the tests and the developer
// tools. Whether the device can vibrate is a setting; a device that cannot feels nothing, but the
// requests that reach it are still recorded. Main thread only.

namespace Engine::Platform
{
enum class HapticPreset
{
    SoftImpact,
    Selection,
    LightImpact,
    Failure,
    RigidImpact,
};

struct HapticRequest
{
    enum class Kind
    {
        Preset,
        Clip,
        Constant,
    };

    Kind What = Kind::Preset;
    HapticPreset Preset = HapticPreset::SoftImpact;
    // The clip's name; empty for a missing clip.
    std::string Clip;
    float Amplitude = 0.0f;
    float Frequency = 0.0f;
    float Duration = 0.0f;

    friend bool operator==(const HapticRequest&, const HapticRequest&) = default;
};

class Haptics
{
  public:
    static constexpr std::size_t RecordCapacity = 256;

    struct Settings
    {
        bool SupportsVibration = true;
    };

    Haptics();
    explicit Haptics(Settings settings);

    bool SupportsVibration() const noexcept { return _settings.SupportsVibration; }

    void PlayPreset(HapticPreset preset);
    // A null clip (one missing from its asset) plays nothing; it is recorded with an empty name.
    void PlayClip(const HapticClip* clip);
    // Amplitude and frequency from 0 to 1, duration in seconds.
    void PlayConstant(float amplitude, float frequency, float duration);

    // The recorded requests, oldest first.
    std::vector<HapticRequest> Requests() const;
    std::size_t RequestCount() const noexcept { return _count; }
    void ClearRequests() noexcept;

  private:
    void Record(HapticRequest request);

    Settings _settings;
    // A ring of RecordCapacity requests, allocated once, so playing allocates nothing.
    std::vector<HapticRequest> _ring;
    std::size_t _count = 0;
    std::size_t _recorded = 0;
};

constexpr const char* NameOf(HapticPreset preset) noexcept
{
    switch (preset)
    {
    case HapticPreset::SoftImpact:
        return "SoftImpact";
    case HapticPreset::Selection:
        return "Selection";
    case HapticPreset::LightImpact:
        return "LightImpact";
    case HapticPreset::Failure:
        return "Failure";
    case HapticPreset::RigidImpact:
        return "RigidImpact";
    }
    return "Unknown";
}
} // namespace Engine::Platform
