/*
 * Four threads each log 200 lines through a logger of their own into one shared target, and once
 * all have been joined the recorded lines are checked for count, text, level and repeats.
 */
#include "Core/Logger/support/LoggerTestSupport.h"

#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace LoggerThreadTests
{
using namespace LoggerTests;

TEST_F(LoggerFixture, LinesFromManyThreadsArriveWholeAndOnce)
{
    auto target = std::make_shared<RecordingTarget>();
    ULogger::AddTarget(target);
    ULogger::SetMinStackTraceLevel(LogLevel::Error);
    constexpr int Threads = 4;
    constexpr int LinesPerThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
    {
        threads.emplace_back(
            [t]
            {
                ULogger logger("T" + std::to_string(t));
                for (int i = 0; i < LinesPerThread; ++i)
                {
                    // i = 0, 50, 100 and 150 become errors, so both sides of the stack trace check
                    // below occur in every thread.
                    if (i % 50 == 0)
                    {
                        logger.Error("line {0} of {1}", i, t);
                    }
                    else
                    {
                        logger.Info("line {0} of {1}", i, t);
                    }
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    const auto lines = target->Lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(Threads * LinesPerThread));
    std::set<std::string> distinct;
    for (const auto& line : lines)
    {
        // A line logged by T2 must end in " of 2" and a newline; another digit would mean that one
        // thread's text was recorded under another's name.
        const std::string expectedEnd = " of " + line.LoggerName.substr(1) + "\n";
        ASSERT_TRUE(line.Message.ends_with(expectedEnd)) << line.Message;
        ASSERT_EQ(line.StackTrace.has_value(), line.Level == LogLevel::Error);
        distinct.insert(line.Message);
    }
    // Each pair of i and t gives its own text, so a line delivered twice would shrink the set
    // below 800.
    EXPECT_EQ(distinct.size(), lines.size());
}
} // namespace LoggerThreadTests
