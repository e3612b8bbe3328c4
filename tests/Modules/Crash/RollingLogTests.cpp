/*
 * Checks the rolling log by the files it leaves: when a file is full, which old one goes, how a
 * line is spelt, and what pausing, write failures and Dispose do to later writes. Most tests make
 * a RollingLogFolder and a log over it, switch tracking on, write numbered lines and read the
 * files back. The last test works the other way round: it prepares the files itself and asks
 * GetLogs for their tail.
 */
#include "Modules/Crash/RollingLogSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vantrel::Tests::Crash
{
namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;

// Counting starts at 1, so the number in the last line is also how many were written.
void WriteLines(RollingLogInteractor& log, int count, const std::string& prefix = "line ")
{
    for (int i = 1; i <= count; ++i)
    {
        log.Write(Line(prefix + std::to_string(i)));
    }
}

TEST(RollingLogTest, NothingIsWrittenOrDeletedWhileTrackingIsOff)
{
    RollingLogFolder folder;
    // Has the name of a log file, so a cleanup that ran with tracking off would show as well as a
    // write.
    std::ofstream(folder.Path() / "tavik_3.log") << "[10:00]from before\t\n";
    auto log = folder.Make();
    WriteLines(*log, 5);
    EXPECT_THAT(LogFiles(folder.Path()), ElementsAre("tavik_3.log"));
}

TEST(RollingLogTest, FilesRollAfterFiveHundredAndOneLinesAndFourAreKeptInTheTextOrderOfTheirNames)
{
    // A file takes 501 lines and a fifth file pushes one out. The one that goes is first by text,
    // not by age: at 10 * 501 + 1 lines tavik_11.log starts and tavik_10.log is removed, while the
    // older tavik_7.log to tavik_9.log stay.
    const struct
    {
        int Lines;
        std::vector<std::string> Files;
        int LinesInNewest;
    } cases[] = {
        {1, {"tavik_1.log"}, 1},
        {501, {"tavik_1.log"}, 501},
        {502, {"tavik_1.log", "tavik_2.log"}, 1},
        {4 * 501, {"tavik_1.log", "tavik_2.log", "tavik_3.log", "tavik_4.log"}, 501},
        {4 * 501 + 1, {"tavik_2.log", "tavik_3.log", "tavik_4.log", "tavik_5.log"}, 1},
        {9 * 501 + 1, {"tavik_10.log", "tavik_7.log", "tavik_8.log", "tavik_9.log"}, 1},
        {10 * 501 + 1, {"tavik_11.log", "tavik_7.log", "tavik_8.log", "tavik_9.log"}, 1},
        {11 * 501 + 1, {"tavik_12.log", "tavik_7.log", "tavik_8.log", "tavik_9.log"}, 1},
    };
    for (const auto& c : cases)
    {
        RollingLogFolder folder;
        // A leftover log must not count towards the new run: with one line written, only
        // tavik_1.log is expected beside the notes.
        std::ofstream(folder.Path() / "tavik_7.log") << "an earlier run\n";
        // Expected in every case, since only log files may be deleted.
        std::ofstream(folder.Path() / "notes.txt") << "not a log\n";
        auto log = folder.Make();
        log->SetLogTracking(true);
        WriteLines(*log, c.Lines);
        std::vector<std::string> expected = c.Files;
        expected.push_back("notes.txt");
        // The notes were appended at the end but come before the logs in the order that LogFiles
        // returns.
        std::sort(expected.begin(), expected.end());
        EXPECT_THAT(LogFiles(folder.Path()), ElementsAreArray(expected)) << c.Lines << " lines";
        // Taking one off first keeps a full file from counting as the next: 501 lines give 500 /
        // 501 + 1 = 1, and 502 give 501 / 501 + 1 = 2.
        const std::string newest = "tavik_" + std::to_string((c.Lines - 1) / 501 + 1) + ".log";
        const auto lines = ReadLines(folder.Path() / newest);
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(c.LinesInNewest)) << c.Lines << " lines";
        EXPECT_EQ(lines.back(), "[14:07]line " + std::to_string(c.Lines) + "\t");
    }
}

TEST(RollingLogTest, ALineHasItsLocalTimeAndTabsForItsLineBreaks)
{
    RollingLogFolder folder;
    // Nine hours behind, so the moment written as 14:07 in the other tests becomes 05:07 here.
    auto clock =
        std::make_shared<Engine::Core::ManualWallClock>(Reporting::TestNow(), std::chrono::hours{-9});
    auto log = folder.Make(clock);
    log->SetLogTracking(true);
    // The "\r\n" becomes a single tab, the frames are joined on by tabs, and the final line break
    // does not add a second tab to the closing one.
    log->Write(Core::Logger::LogMessage(Reporting::TestNow(), Core::Logger::LogLevel::Error, "Test",
                                        "[Error][Test] failed\r\nsecond",
                                        "frame one\nframe two\nframe three\n"));
    // A text that already ends with a tab gets no other.
    log->Write(Line("ends with a tab\t"));
    // The byte 0xff is not valid UTF-8; it is written as the replacement character, the three
    // bytes ef bf bd.
    log->Write(Line("bad \xff byte"));
    EXPECT_THAT(ReadLines(folder.Path() / "tavik_1.log"),
                ElementsAre("[05:07][Error][Test] failed\tsecond\tframe one\tframe two\tframe three\t",
                            "[05:07]ends with a tab\t", "[05:07]bad \xef\xbf\xbd byte\t"));
}

TEST(RollingLogTest, WhilePausedTwentyOneLinesAreTakenUntilALineArrivesWhileRunning)
{
    RollingLogFolder folder;
    auto log = folder.Make();
    log->SetLogTracking(true);
    log->OnAppPause(true);
    // One line more than is taken during a pause: "paused 22" is dropped, not held back, as the
    // file goes on with "running".
    WriteLines(*log, 22, "paused ");
    log->OnAppPause(false);
    // This line starts the count anew, so the second pause again takes 21 lines.
    log->Write(Line("running"));
    log->OnAppPause(true);
    WriteLines(*log, 22, "again ");
    const auto lines = ReadLines(folder.Path() / "tavik_1.log");
    ASSERT_EQ(lines.size(), 21u + 1u + 21u);
    EXPECT_EQ(lines[20], "[14:07]paused 21\t");
    EXPECT_EQ(lines[21], "[14:07]running\t");
    EXPECT_EQ(lines.back(), "[14:07]again 21\t");
}

TEST(RollingLogTest, TheEleventhWriteFailureStopsWritingForTheRunAndTenDoNot)
{
    // The two sides of the limit: after ten failures the log still tries, after eleven it has
    // given up.
    for (const int failures : {10, 11})
    {
        RollingLogFolder folder;
        // A plain file stands where the log expects its folder, so writes fail until it is
        // replaced below.
        const std::filesystem::path notAFolder = folder.Path() / "data";
        std::ofstream(notAFolder) << "a file where the folder should be";
        auto log = std::make_unique<RollingLogInteractor>(folder.Log, notAFolder,
                                                          std::make_shared<Engine::Core::ManualWallClock>(),
                                                          Core::Logger::LogLevel::Trace);
        log->SetLogTracking(true);
        WriteLines(*log, failures, "lost ");
        std::filesystem::remove(notAFolder);
        std::filesystem::create_directories(notAFolder);
        log->Write(Line("after the failures"));
        // The folder is usable by now, so one more write creates a file after 10 failures and
        // nothing after 11.
        EXPECT_EQ(LogFiles(notAFolder).size(), failures == 10 ? 1u : 0u) << failures << " failures";
    }
}

TEST(RollingLogTest, DisposeClosesTheLogForGood)
{
    RollingLogFolder folder;
    auto log = folder.Make();
    log->SetLogTracking(true);
    WriteLines(*log, 2);
    log->Dispose();
    // Neither an error nor a new line is expected from writes after Dispose; tracking was never
    // switched off.
    WriteLines(*log, 2, "late ");
    EXPECT_EQ(ReadLines(folder.Path() / "tavik_1.log").size(), 2u);
}

TEST(RollingLogTest, TheTailIsTheTextAfterTheNthLineBreakFromTheEndOfTheNewestNonEmptyFile)
{
    // Each line is padded with dots to the given width and then gets "\t\n", so a width of 157
    // makes lines of 159 bytes.
    const auto fileOf = [](int lines, std::size_t width)
    {
        std::string text;
        for (int i = 1; i <= lines; ++i)
        {
            std::string line = "[12:00]line " + std::to_string(i) + " ";
            line.resize(width, '.');
            text += line + "\t\n";
        }
        return text;
    };
    // A plain reference for the tail: splits the whole text at its line feeds and joins the last
    // count lines, or all when there are fewer.
    const auto lastLines = [](const std::string& text, std::size_t count)
    {
        std::vector<std::string> lines;
        std::string line;
        for (char c : text)
        {
            if (c == '\n')
            {
                lines.push_back(line + "\n");
                line.clear();
            }
            else
            {
                line += c;
            }
        }
        std::string tail;
        for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        {
            tail += lines[i];
        }
        return tail;
    };
    // Asking for 200 gives 199 lines because the break that ends the file counts as the first: the
    // text after the 200th break from the end holds 199 lines. With 150 lines there is no 200th
    // break, so the whole file is returned. Lines of 159 bytes do not divide 20000, so some lie
    // across a chunk's edge.
    const struct
    {
        const char* Name;
        int Lines;
        std::size_t Width;
        int Asked;
        std::size_t ExpectedLines;
    } cases[] = {
        {"1000 lines", 1000, 40, 200, 199},
        {"150 lines", 150, 40, 200, 150},
        {"lines across 20000-byte chunks", 1000, 157, 200, 199},
        {"the whole of a long file", 400, 157, 1000, 400},
        {"none asked", 50, 40, 0, 0},
    };
    for (const auto& c : cases)
    {
        RollingLogFolder folder;
        const std::string text = fileOf(c.Lines, c.Width);
        std::ofstream(folder.Path() / "tavik_2.log", std::ios::binary) << text;
        std::ofstream(folder.Path() / "tavik_1.log", std::ios::binary) << "[11:00]older\t\n";
        // Write times are set an hour apart, since files created in quick succession could have
        // times too close to order them.
        std::filesystem::last_write_time(folder.Path() / "tavik_1.log",
                                         std::filesystem::last_write_time(folder.Path() / "tavik_2.log") -
                                             std::chrono::hours{1});
        // Empty but the newest, so GetLogs has to pass it over and read tavik_2.log.
        std::ofstream(folder.Path() / "tavik_3.log");
        std::filesystem::last_write_time(folder.Path() / "tavik_3.log",
                                         std::filesystem::last_write_time(folder.Path() / "tavik_2.log") +
                                             std::chrono::hours{1});
        // Tracking stays off here: reading the tail does not need it.
        auto log = folder.Make();
        EXPECT_EQ(log->GetLogs(c.Asked), lastLines(text, c.ExpectedLines)) << c.Name;
    }

    RollingLogFolder empty;
    // With nothing to read the result is an empty text, not an error.
    EXPECT_EQ(empty.Make()->GetLogs(200), "") << "no files";
    std::ofstream(empty.Path() / "tavik_1.log");
    EXPECT_EQ(empty.Make()->GetLogs(200), "") << "only empty files";
}
} // namespace
} // namespace Vantrel::Tests::Crash
