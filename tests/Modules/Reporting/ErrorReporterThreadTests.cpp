/*
 * Logs errors from six threads while the main thread steps the loop, and checks that none is lost
 * or reported twice on the way to the main thread.
 */
#include "Modules/Reporting/support/ReportingHarness.h"

#include <gtest/gtest.h>
#include <thread>

namespace Vantrel::Tests::Reporting
{
namespace
{
TEST(ErrorReporterThreadTest, ErrorsLoggedOnManyThreadsAtOnceEachBecomeOneEventOnTheMainThread)
{
    ReportingHarness harness;
    harness.Initialize();
    constexpr int Threads = 6;
    constexpr int ErrorsEach = 20;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
    {
        // t is copied because the loop changes it while the threads run; harness is shared and
        // outlives them through the joins below.
        threads.emplace_back(
            [&harness, t]
            {
                for (int i = 0; i < ErrorsEach; ++i)
                {
                    harness.EngineLog->LogError("worker " + std::to_string(t) + " failed " +
                                                std::to_string(i));
                }
            });
    }
    // The main thread keeps running frames meanwhile.
    for (int frame = 0; frame < 50; ++frame)
    {
        harness.Loop.Step(0.0);
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    // Picks up errors logged after the last of the fifty frames.
    harness.Loop.Step(0.0);
    const auto traces = harness.Reporting->Log->At(Core::Logger::LogLevel::Trace);
    // Compares whole lines, so a longer trace would not count.
    const auto reported = std::count(traces.begin(), traces.end(), "Try Report BI event: error");
    EXPECT_EQ(reported, Threads * ErrorsEach);
}
} // namespace
} // namespace Vantrel::Tests::Reporting
