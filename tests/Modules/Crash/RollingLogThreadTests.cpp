/*
 * Lets eight threads write through one log at the same time, across several changes of file, then
 * checks each remaining line against a pattern and counts them, so that a torn, mixed or lost line
 * would show.
 */
#include "Modules/Crash/RollingLogSupport.h"

#include <gtest/gtest.h>
#include <regex>
#include <thread>

namespace Vantrel::Tests::Crash
{
namespace
{
TEST(RollingLogThreadTest, EightThreadsWritingAtOnceNeverMixTheirLines)
{
    RollingLogFolder folder("rolling-threads");
    auto log = folder.Make();
    log->SetLogTracking(true);
    constexpr int Threads = 8;
    constexpr int LinesEach = 300;
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t)
    {
        // The log is shared by reference, but t is copied because the loop changes it while the
        // threads run.
        writers.emplace_back(
            [&log, t]
            {
                for (int i = 0; i < LinesEach; ++i)
                {
                    log->Write(Line("writer " + std::to_string(t) + " line " + std::to_string(i) +
                                    " with a text long enough to need more than one write of the buffer"));
                }
            });
    }
    // The files are read only after all writers have finished.
    for (std::thread& writer : writers)
    {
        writer.join();
    }
    // 2400 lines: files 1 to 5, of which 2 to 5 remain; every one of their lines is whole.
    const std::regex whole(
        R"(\[14:07\]writer [0-7] line [0-9]+ with a text long enough to need more than one )"
        R"(write of the buffer\t)");
    std::size_t lines = 0;
    for (const std::string& name : LogFiles(folder.Path()))
    {
        for (const std::string& line : ReadLines(folder.Path() / name))
        {
            EXPECT_TRUE(std::regex_match(line, whole)) << name << ": " << line;
            ++lines;
        }
    }
    EXPECT_EQ(LogFiles(folder.Path()).size(), 4u);
    // File 1, with 501 lines, was removed; three full files and 2400 - 4 * 501 = 396 lines remain.
    EXPECT_EQ(lines, 2400u - 501u);
}
} // namespace
} // namespace Vantrel::Tests::Crash
