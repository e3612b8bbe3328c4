#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A designed haptic effect: pulses at given times, each with a length in seconds and an amplitude
// and a frequency from 0 to 1. Its text form is JSON:
//   {"name": "beep3", "pulses": [{"time": 0.0, "duration": 0.04, "amplitude": 0.9, "frequency": 0.7}]}

namespace Engine::Platform
{
class HapticClipError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

struct HapticPulse
{
    float Time = 0.0f;
    float Duration = 0.0f;
    float Amplitude = 0.0f;
    float Frequency = 0.0f;
};

struct HapticClip
{
    std::string Name;
    std::vector<HapticPulse> Pulses;

    // The end of the last pulse.
    float Duration() const noexcept;

    // Throws HapticClipError for a text that is not a clip: no name, a pulse without its four
    // numbers, a negative time or length, an amplitude or frequency outside 0..1. `origin` names
    // the text in errors.
    static HapticClip Parse(std::string_view json, const std::string& origin);
    // The same from a value already read (a member of a larger document).
    static HapticClip FromJson(const nlohmann::json& document, const std::string& origin);
};
} // namespace Engine::Platform
