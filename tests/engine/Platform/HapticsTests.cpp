/*
 * Checks the record that the haptics object keeps of its requests, and the parsing of clip texts.
 * Requests are recorded even when the device cannot vibrate, so the tests compare the record with
 * requests built by hand.
 */
#include "engine/Platform/Haptics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace
{
using namespace Engine::Platform;

// Sets the preset alone, so a recorded request equals the result only if its other fields are at
// their defaults.
HapticRequest Preset(HapticPreset preset)
{
    HapticRequest request;
    request.Preset = preset;
    return request;
}

TEST(Haptics, RecordsPresetsClipsAndConstantVibrationsInOrder)
{
    Haptics haptics({.SupportsVibration = false});
    EXPECT_FALSE(haptics.SupportsVibration());
    const HapticClip clip = HapticClip::Parse(
        R"({"name": "beep3", "pulses": [{"time": 0, "duration": 0.05, "amplitude": 1, "frequency": 0.5},
                                      {"time": 0.1, "duration": 0.05, "amplitude": 0.5, "frequency": 0.5}]})",
        "test");

    haptics.PlayPreset(HapticPreset::RigidImpact);
    haptics.PlayClip(&clip);
    // A null clip is no error: it is recorded as a clip request with its other fields at their
    // defaults, the value named missing below.
    haptics.PlayClip(nullptr);
    haptics.PlayConstant(0.5f, 0.0f, 4.0f);

    // The duration reaches to the end of the second pulse, 0.1 + 0.05 = 0.15, and so includes the
    // gap between the pulses.
    HapticRequest played{.What = HapticRequest::Kind::Clip, .Clip = "beep3", .Duration = 0.15f};
    HapticRequest missing{.What = HapticRequest::Kind::Clip};
    HapticRequest constant{
        .What = HapticRequest::Kind::Constant, .Amplitude = 0.5f, .Frequency = 0.0f, .Duration = 4.0f};
    EXPECT_THAT(haptics.Requests(),
                testing::ElementsAre(Preset(HapticPreset::RigidImpact), played, missing, constant));
}

TEST(Haptics, KeepsTheNewestRequestsAndCountsAll)
{
    Haptics haptics;
    for (std::size_t i = 0; i < Haptics::RecordCapacity + 3; ++i)
    {
        // The first three requests differ from the rest. As the record is exceeded by exactly
        // three, all of them must have been pushed out, and one that stayed would fail the Each
        // check below.
        haptics.PlayPreset(i < 3 ? HapticPreset::Failure : HapticPreset::Selection);
    }
    EXPECT_EQ(haptics.RequestCount(), Haptics::RecordCapacity + 3);
    const auto requests = haptics.Requests();
    ASSERT_EQ(requests.size(), Haptics::RecordCapacity);
    EXPECT_THAT(requests, testing::Each(Preset(HapticPreset::Selection)));

    haptics.ClearRequests();
    haptics.PlayPreset(HapticPreset::SoftImpact);
    EXPECT_THAT(haptics.Requests(), testing::ElementsAre(Preset(HapticPreset::SoftImpact)));
}

TEST(HapticClip, RefusesTextsThatAreNotClips)
{
    // In turn: no JSON, no name, no pulses, a pulse without frequency, a negative time, an
    // amplitude above 1, and a pulse that is not an object.
    const char* const cases[] = {
        "not json",
        R"({"pulses": []})",
        R"({"name": "x"})",
        R"({"name": "x", "pulses": [{"time": 0, "duration": 1, "amplitude": 1}]})",
        R"({"name": "x", "pulses": [{"time": -1, "duration": 1, "amplitude": 1, "frequency": 0}]})",
        R"({"name": "x", "pulses": [{"time": 0, "duration": 1, "amplitude": 1.5, "frequency": 0}]})",
        R"({"name": "x", "pulses": [3]})",
    };
    for (const char* text : cases)
    {
        EXPECT_THROW(HapticClip::Parse(text, "test"), HapticClipError) << text;
    }
}
} // namespace
