/*
 * Checks the log target behind the developer console, which keeps its lines in two bounded rings:
 * the shown entries with a count for each kind, read through Snapshot, and a history, read through
 * AllEntries. A written line goes into both, either as a new entry or as one more repeat of the
 * newest. Clear empties the shown ring and its counts but not the history, while Dispose empties
 * both. Subscribers to Updated and Error are called before Write returns, so the tests can compare
 * their counters straight after a write.
 */
#include "Core/Logger/DevConsoleTarget.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace DevConsoleTargetTests
{
using Engine::Diagnostics::LogType;
using Vantrel::Core::DevTools::Overlay::ConsoleEntry;
using Vantrel::Core::DevTools::Overlay::IConsoleService;
using Vantrel::Core::DevTools::Overlay::OverlaySettings;
using Vantrel::Core::Logger::DevConsoleTarget;
using Vantrel::Core::Logger::LogLevel;
using Vantrel::Core::Logger::LogMessage;

// The capacity bounds the shown entries and the history alike. The default of 100 is more than any
// test here writes, so entries drop out only in tests that pass a smaller one, and Trace as the
// level keeps the target's own filter out of the way.
std::shared_ptr<DevConsoleTarget> Console(std::size_t capacity = 100, bool collapse = true)
{
    return std::make_shared<DevConsoleTarget>(
        std::make_shared<OverlaySettings>(OverlaySettings{collapse, capacity}), LogLevel::Trace);
}

// The time is taken anew for each line, so repeats have to collapse although their times differ.
// The logger name is the same throughout and plays no part in the results.
void Write(DevConsoleTarget& console, LogLevel level, const std::string& message,
           std::optional<std::string> stackTrace = std::nullopt)
{
    console.Write(
        LogMessage(std::chrono::system_clock::now(), level, "Test", message, std::move(stackTrace)));
}

// The part of an entry that the tests compare. Time and stack trace are left out: the first can't
// be predicted, and the second shows in whether entries collapsed.
struct Shown
{
    LogType Type;
    std::string Message;
    int Count;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Keeps the order of the entries, which the expected lists give from oldest to newest.
std::vector<Shown> ShownOf(const std::vector<ConsoleEntry>& entries)
{
    std::vector<Shown> shown;
    for (const auto& entry : entries)
    {
        shown.push_back({entry.LogType, entry.Message, entry.Count});
    }
    return shown;
}

// Found by googletest through the namespace of Shown when a comparison fails. An entry "a" with
// three repeats ends in "ax3"; without this operator the report would show raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& shown)
{
    return out << static_cast<int>(shown.Type) << ":" << shown.Message << "x" << shown.Count;
}

struct Line
{
    LogLevel Level;
    std::string Message;
    std::optional<std::string> StackTrace;
};

// Lines collapse by kind, not by level. Info and Debug are both LogType::Log, so Info, Info, Debug
// with the text "a" make one entry with a count of 3. Error and Fatal share a kind too, which
// gives the 2 in the second case. The stack trace has to match as well, and having none differs
// from having one.
TEST(DevConsoleTargetTests, RepeatsOfTheNewestLineCollapseIntoItsCount)
{
    const struct
    {
        const char* Name;
        bool Collapse;
        std::vector<Line> Lines;
        std::vector<Shown> Expected;
        int Errors, Warnings, Infos;
    } cases[] = {
        {"three times the same",
         true,
         {{LogLevel::Info, "a"}, {LogLevel::Info, "a"}, {LogLevel::Debug, "a"}},
         {{LogType::Log, "a", 3}},
         0,
         0,
         3},
        {"the same text at another kind",
         true,
         {{LogLevel::Info, "a"}, {LogLevel::Warning, "a"}, {LogLevel::Error, "a"}, {LogLevel::Fatal, "a"}},
         {{LogType::Log, "a", 1}, {LogType::Warning, "a", 1}, {LogType::Error, "a", 2}},
         2,
         1,
         1},
        {"another stack trace",
         true,
         {{LogLevel::Error, "e", "at A"},
          {LogLevel::Error, "e", "at B"},
          {LogLevel::Error, "e", "at B"},
          {LogLevel::Error, "e"}},
         {{LogType::Error, "e", 1}, {LogType::Error, "e", 2}, {LogType::Error, "e", 1}},
         4,
         0,
         0},
        {"only the newest line counts",
         true,
         {{LogLevel::Info, "a"}, {LogLevel::Info, "b"}, {LogLevel::Info, "a"}},
         {{LogType::Log, "a", 1}, {LogType::Log, "b", 1}, {LogType::Log, "a", 1}},
         0,
         0,
         3},
        {"collapsing switched off",
         false,
         {{LogLevel::Info, "a"}, {LogLevel::Info, "a"}},
         {{LogType::Log, "a", 1}, {LogType::Log, "a", 1}},
         0,
         0,
         2},
    };
    for (const auto& c : cases)
    {
        auto console = Console(100, c.Collapse);
        for (const auto& line : c.Lines)
        {
            Write(*console, line.Level, line.Message, line.StackTrace);
        }
        // Nothing has been cleared, so the history must match the shown entries, repeats included.
        const auto snapshot = console->Snapshot();
        EXPECT_EQ(ShownOf(snapshot.Entries), c.Expected) << c.Name;
        EXPECT_EQ(ShownOf(console->AllEntries()), c.Expected) << c.Name;
        // The totals count lines, not entries: the stack trace case shows three entries but four
        // errors.
        EXPECT_EQ(snapshot.ErrorCount, c.Errors) << c.Name;
        EXPECT_EQ(snapshot.WarningCount, c.Warnings) << c.Name;
        EXPECT_EQ(snapshot.InfoCount, c.Infos) << c.Name;
    }
}

// The three equal errors take up one of the three places, so the warning and the first info still
// fit. The line "j" is the fourth entry and pushes out the error with all its repeats, which takes
// the error count from 3 to 0 at once.
TEST(DevConsoleTargetTests, TheOldestEntryMakesRoomAndTakesItsRepeatsOffTheCount)
{
    auto console = Console(3);
    int errorEvents = 0;
    auto errors = console->Error([&](IConsoleService&) { ++errorEvents; });
    Write(*console, LogLevel::Error, "boom");
    Write(*console, LogLevel::Error, "boom");
    Write(*console, LogLevel::Error, "boom");
    Write(*console, LogLevel::Warning, "w");
    Write(*console, LogLevel::Info, "i");
    // Repeats raise the event although they add no entry, while the warning and the info, which
    // leave the error count alone, do not.
    EXPECT_EQ(errorEvents, 3);
    EXPECT_EQ(console->ErrorCount(), 3);

    Write(*console, LogLevel::Info, "j");
    EXPECT_EQ(
        ShownOf(console->Snapshot().Entries),
        (std::vector<Shown>{{LogType::Warning, "w", 1}, {LogType::Log, "i", 1}, {LogType::Log, "j", 1}}));
    EXPECT_EQ(console->ErrorCount(), 0) << "the dropped entry held three errors";
    EXPECT_EQ(console->WarningCount(), 1);
    EXPECT_EQ(console->InfoCount(), 2);
    EXPECT_EQ(errorEvents, 4) << "a lower error count is announced too";
}

TEST(DevConsoleTargetTests, ClearEmptiesTheShownEntriesAndKeepsTheHistory)
{
    auto console = Console(3);
    int updates = 0;
    auto updated = console->Updated([&](IConsoleService&) { ++updates; });
    Write(*console, LogLevel::Warning, "w");
    Write(*console, LogLevel::Error, "e");
    console->Clear();
    // Two writes and the Clear itself, which is announced like a new line.
    EXPECT_EQ(updates, 3);
    auto snapshot = console->Snapshot();
    EXPECT_TRUE(snapshot.Entries.empty());
    EXPECT_EQ(snapshot.ErrorCount + snapshot.WarningCount + snapshot.InfoCount, 0);
    EXPECT_EQ(ShownOf(console->AllEntries()),
              (std::vector<Shown>{{LogType::Warning, "w", 1}, {LogType::Error, "e", 1}}));

    Write(*console, LogLevel::Info, "a");
    Write(*console, LogLevel::Info, "b");
    EXPECT_EQ(ShownOf(console->Snapshot().Entries),
              (std::vector<Shown>{{LogType::Log, "a", 1}, {LogType::Log, "b", 1}}));
    // The history is a ring of its own: full now, it drops its oldest without touching the counts of
    // the shown entries.
    EXPECT_EQ(ShownOf(console->AllEntries()),
              (std::vector<Shown>{{LogType::Error, "e", 1}, {LogType::Log, "a", 1}, {LogType::Log, "b", 1}}));
    EXPECT_EQ(console->InfoCount(), 2);

    // With "c" the shown ring reaches its three places, and "d" then drops "a". Only now does the
    // info count fall, from 2 to 1, because "a" was one of the shown entries.
    Write(*console, LogLevel::Warning, "c");
    Write(*console, LogLevel::Warning, "d");
    EXPECT_EQ(
        ShownOf(console->Snapshot().Entries),
        (std::vector<Shown>{{LogType::Log, "b", 1}, {LogType::Warning, "c", 1}, {LogType::Warning, "d", 1}}));
    EXPECT_EQ(console->InfoCount(), 1);
    EXPECT_EQ(console->WarningCount(), 2);
}

// Whether a line repeats the newest one is settled for each ring. After Clear the history still
// ends in "again" with a count of 2 and goes to 3, while the shown ring is empty and starts a new
// entry at 1. The next repeat raises them to 4 and 2.
TEST(DevConsoleTargetTests, ARepeatRightAfterClearShowsOneCopyAndLaterRepeatsRaiseBoth)
{
    auto console = Console();
    Write(*console, LogLevel::Info, "again");
    Write(*console, LogLevel::Info, "again");
    console->Clear();

    Write(*console, LogLevel::Info, "again");
    EXPECT_EQ(ShownOf(console->AllEntries()), (std::vector<Shown>{{LogType::Log, "again", 3}}));
    EXPECT_EQ(ShownOf(console->Snapshot().Entries), (std::vector<Shown>{{LogType::Log, "again", 1}}));
    EXPECT_EQ(console->InfoCount(), 1);

    Write(*console, LogLevel::Info, "again");
    EXPECT_EQ(ShownOf(console->AllEntries()), (std::vector<Shown>{{LogType::Log, "again", 4}}));
    EXPECT_EQ(ShownOf(console->Snapshot().Entries), (std::vector<Shown>{{LogType::Log, "again", 2}}));
    EXPECT_EQ(console->InfoCount(), 2);
}

// The throwing handler is subscribed first, so the others run only if its exception is caught for
// each handler separately.
TEST(DevConsoleTargetTests, AThrowingHandlerLosesNoEntryAndAHandlerMayLog)
{
    auto console = Console();
    int later = 0;
    bool logged = false;
    auto throwing = console->Updated([](IConsoleService&) { throw std::runtime_error("handler failed"); });
    // Logs once from inside the notification: the console's lock is not held while handlers run.
    auto logging = console->Updated(
        [&](IConsoleService&)
        {
            // The flag is set before the nested Write. Set afterwards, the nested notification
            // would find it still false and log again without end.
            if (!std::exchange(logged, true))
            {
                Write(*console, LogLevel::Warning, "from a handler");
            }
        });
    auto counting = console->Updated([&](IConsoleService&) { ++later; });

    Write(*console, LogLevel::Info, "first");
    EXPECT_EQ(ShownOf(console->AllEntries()),
              (std::vector<Shown>{{LogType::Log, "first", 1}, {LogType::Warning, "from a handler", 1}}));
    // One call for the handler's own line, made inside the outer notification, and one for
    // "first".
    EXPECT_EQ(later, 2);

    counting.Dispose();
    Write(*console, LogLevel::Info, "second");
    EXPECT_EQ(later, 2) << "no call after the subscription ended";
    EXPECT_EQ(console->AllEntries().size(), 3u);
}

// Without a Clear both rings hold the same line; with one, the history holds "a" and "b" but the
// shown ring only "b". Dispose has to empty them in either state.
TEST(DevConsoleTargetTests, DisposeEmptiesBothRingsBeforeAndAfterAClear)
{
    for (bool cleared : {false, true})
    {
        auto console = Console();
        Write(*console, LogLevel::Info, "a");
        if (cleared)
        {
            console->Clear();
            Write(*console, LogLevel::Info, "b");
        }
        console->Dispose();
        EXPECT_TRUE(console->AllEntries().empty()) << cleared;
        EXPECT_TRUE(console->Snapshot().Entries.empty()) << cleared;
    }
}

// The level is a lower bound that includes itself: Warning passes, Info does not even reach the
// history.
TEST(DevConsoleTargetTests, TheTargetsLevelFilterApplies)
{
    auto console = std::make_shared<DevConsoleTarget>(std::make_shared<OverlaySettings>(), LogLevel::Warning);
    Write(*console, LogLevel::Info, "dropped");
    Write(*console, LogLevel::Warning, "kept");
    EXPECT_EQ(ShownOf(console->AllEntries()), (std::vector<Shown>{{LogType::Warning, "kept", 1}}));
}
} // namespace DevConsoleTargetTests
