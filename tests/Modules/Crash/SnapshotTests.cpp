/*
 * Checks the device and game details that go with a crash report: how sizes are put into words,
 * and the exact JSON text an event is stored as. The second test fills the engine's objects with
 * known values, builds the event through SnapshotFactory, writes it with StoredValue and reads it
 * back.
 */
#include "Modules/Crash/Model/CrashEventJson.h"
#include "Modules/Crash/Model/CrashEventStoredValue.h"
#include "Modules/Crash/Model/SnapshotFactory.h"
#include "Modules/Reporting/support/ReportingRoot.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Screen.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::Crash
{
namespace
{
using Modules::Crash::Model::SnapshotFactory;

TEST(SnapshotTest, SizesAreWrittenInTheLargestUnitTheyReach)
{
    constexpr std::int64_t MB = 1048576;
    // Units step by 1024 and at most three decimals are shown: 3742 / 1024 = 3.6543 gives "3.654
    // GB", while 1.5 keeps one and whole numbers none. A negative size keeps its sign, and 2^62
    // bytes are 4 * 2^60, so "4 EB".
    const struct
    {
        std::int64_t Bytes;
        const char* Text;
    } cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1536, "1.5 KB"},
        {512 * MB, "512 MB"},
        {2048 * MB, "2 GB"},
        {3742 * MB, "3.654 GB"},
        {-2048 * MB, "-2 GB"},
        {std::int64_t{1} << 62, "4 EB"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(SnapshotFactory::SizeText(c.Bytes), c.Text) << c.Bytes;
    }
}

TEST(SnapshotTest, TheSnapshotReadsTheEngineAndKeepsItsJsonShapeInTheStore)
{
    Engine::Platform::DeviceInfo device = Reporting::TestDevice();
    device.Graphics.MaxTextureSize = 8192;
    Engine::Platform::Screen screen;
    screen.SetSize(1080, 2340);
    screen.SetDpi(420.5f);
    Engine::Platform::Application application(Engine::Platform::Application::Settings{.Version = "2.4.1"});
    Engine::Core::ManualWallClock wallClock;
    Engine::Core::Time time(wallClock);
    // Nothing else moves the time, so both play times are expected as 60.0.
    time.Advance(60.0);

    Modules::Crash::Model::CrashEvent crash;
    crash.AppId = "tavik";
    crash.Application = SnapshotFactory::CreateApplicationInfo(device, screen, application);
    crash.Game = Modules::Crash::Model::GameInfo{
        "user", "session", std::nullopt, SnapshotFactory::CreateRuntimeInfo(device, application, time, true)};
    const std::string text =
        Modules::Storage::StoredValue<Modules::Crash::Model::CrashEvent>::Write(crash, wallClock);
    // 61 is the length of the expected text; the two must change together. The comparison also
    // fixes the order of the first keys.
    EXPECT_EQ(text.substr(0, 61), "{\"AppId\":\"tavik\",\"Application\":{\"System\":{\"ProcessorCount\":8,");
    // The orientation is not set anywhere here: it follows from a screen higher than it is wide.
    EXPECT_NE(
        text.find("\"Screen\":{\"Orientation\":\"Portrait\",\"Dpi\":420.5,\"Resolution\":\"1080x2340\"}"),
        std::string::npos);
    EXPECT_NE(text.find("\"SupportsStencil\":1,"), std::string::npos);
    // These keys are part of the stored shape exactly as spelt, so renaming one changes the text
    // and fails here.
    EXPECT_NE(
        text.find("\"Ssupports3DTextures\":false,\"SupportsRenderTextures\":true,\"MmaxTextureSize\":8192,"),
        std::string::npos);
    // Absent logs are written as null rather than left out.
    EXPECT_NE(text.find("\"Game\":{\"ClientId\":\"user\",\"Sid\":\"session\",\"Logs\":null,\"Runtime\":"),
              std::string::npos);
    EXPECT_NE(text.find("\"LevelPlayTime\":60.0,\"PlayTime\":60.0,\"SystemMemorySize\":\"2 GB\","
                        "\"GraphicsMemorySize\":\"0 B\",\"IsFocused\":true,\"IsLowMemoryCaution\":true}"),
              std::string::npos);

    const auto read = Modules::Storage::StoredValue<Modules::Crash::Model::CrashEvent>::FromJson(
        nlohmann::json::parse(text), wallClock);
    // Writing the event that was read must give the same text again, so a field lost on either way
    // would show.
    EXPECT_EQ(Modules::Storage::StoredValue<Modules::Crash::Model::CrashEvent>::Write(read, wallClock), text);
    // Parts missing from the text come back unset instead of making the read fail.
    const auto partial = Modules::Storage::StoredValue<Modules::Crash::Model::CrashEvent>::FromJson(
        nlohmann::json::parse(R"({"AppId":"tavik","Game":{"Sid":"s"}})"), wallClock);
    EXPECT_FALSE(partial.Application.has_value());
    EXPECT_FALSE(partial.Game->Runtime.has_value());
}
} // namespace
} // namespace Vantrel::Tests::Crash
