/*
 * Builds a HapticClip from JSON and rejects the whole clip at the first thing wrong with it. Parse
 * turns text into a document and hands it to FromJson, which checks the structure and has Number
 * check each value of a pulse. Every failure leaves as a HapticClipError that names the origin.
 */
#include "engine/Platform/HapticClip.h"

#include "engine/Resources/JsonReader.h"

#include <algorithm>

namespace Engine::Platform
{
namespace
{
float Number(const nlohmann::json& pulse, const char* key, float low, float high, const std::string& origin)
{
    const auto found = pulse.find(key);
    if (found == pulse.end() || !found->is_number())
    {
        throw HapticClipError("a pulse of the haptic clip " + origin + " has no number \"" + key + "\"");
    }
    const float value = found->get<float>();
    // Written as a negated range test so that a NaN, which fails every comparison, is rejected
    // too.
    if (!(value >= low && value <= high))
    {
        throw HapticClipError("the \"" + std::string(key) + "\" of a pulse of the haptic clip " + origin +
                              " is out of range: " + found->dump());
    }
    return value;
}
} // namespace

float HapticClip::Duration() const noexcept
{
    float end = 0.0f;
    for (const HapticPulse& pulse : Pulses)
    {
        // Pulses may overlap or come in any order, so the latest end counts, not the last entry:
        // pulses at 0.0 for 0.5 s and at 0.1 for 0.1 s give 0.5. Without pulses the result is 0.
        end = std::max(end, pulse.Time + pulse.Duration);
    }
    return end;
}

HapticClip HapticClip::Parse(std::string_view json, const std::string& origin)
{
    std::string error;
    const std::optional<nlohmann::json> document =
        Resources::TryReadJson(json, "the haptic clip " + origin, {}, &error);
    if (!document)
    {
        throw HapticClipError(error);
    }
    return FromJson(*document, origin);
}

HapticClip HapticClip::FromJson(const nlohmann::json& document, const std::string& origin)
{
    if (!document.is_object())
    {
        throw HapticClipError("the haptic clip " + origin + " is not a JSON object");
    }
    const auto name = document.find("name");
    // The type is tested before get_ref, which throws the JSON library's own error on a value that
    // is not a string.
    if (name == document.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
    {
        throw HapticClipError("the haptic clip " + origin + " has no \"name\"");
    }
    const auto pulses = document.find("pulses");
    if (pulses == document.end() || !pulses->is_array())
    {
        throw HapticClipError("the haptic clip " + origin + " has no \"pulses\" array");
    }
    // An empty "pulses" array passes and gives a clip of length 0.
    HapticClip clip;
    clip.Name = name->get<std::string>();
    constexpr float Unbounded = 3.4e38f;
    for (const nlohmann::json& pulse : *pulses)
    {
        if (!pulse.is_object())
        {
            throw HapticClipError("a pulse of the haptic clip " + origin + " is not an object");
        }
        // Braces evaluate their items from left to right, so a pulse with several bad values is
        // reported for the first in this order.
        clip.Pulses.push_back({Number(pulse, "time", 0.0f, Unbounded, origin),
                               Number(pulse, "duration", 0.0f, Unbounded, origin),
                               Number(pulse, "amplitude", 0.0f, 1.0f, origin),
                               Number(pulse, "frequency", 0.0f, 1.0f, origin)});
    }
    return clip;
}
} // namespace Engine::Platform
