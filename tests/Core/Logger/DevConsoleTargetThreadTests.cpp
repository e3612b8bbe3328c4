/*
 * Logs from four threads into one DevConsoleTarget while the main thread keeps taking snapshots of
 * it. An Updated handler sets a flag, and the main thread reads the console only when it finds the
 * flag set, until all 1200 lines have been seen. Once the threads are joined, the totals show
 * whether a line was lost, doubled or announced more than once.
 */
#include "Core/Logger/DevConsoleTarget.h"
#include "Core/Logger/support/LoggerTestSupport.h"

#include <atomic>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace DevConsoleTargetThreadTests
{
using namespace LoggerTests;
using Vantrel::Core::DevTools::Overlay::IConsoleService;
using Vantrel::Core::DevTools::Overlay::OverlaySettings;
using Vantrel::Core::Logger::DevConsoleTarget;

TEST_F(LoggerFixture, TheConsoleTakesLinesFromManyThreadsWhileTheMainThreadReadsIt)
{
    constexpr int Threads = 4;
    constexpr int LinesPerThread = 300;
    // Room for 10000 entries is far above the 1200 lines, so none is dropped. Collapsing is on but
    // finds nothing to do, as no two lines have the same text.
    auto console = std::make_shared<DevConsoleTarget>(
        std::make_shared<OverlaySettings>(OverlaySettings{true, 10000}), LogLevel::Trace);
    ULogger::AddTarget(console);
    // Atomic because the handler runs during a write, on whichever thread is logging.
    std::atomic<int> updates{0};
    std::atomic<bool> changed{false};
    // The overlay's kind of handler: it only notes the change.
    auto subscription = console->Updated(
        [&](IConsoleService&)
        {
            changed = true;
            ++updates;
        });
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
    {
        threads.emplace_back(
            [t]
            {
                ULogger logger("T" + std::to_string(t));
                for (int i = 0; i < LinesPerThread; ++i)
                {
                    if (i % 3 == 0)
                    {
                        logger.Warning("warning {0} of {1}", i, t);
                    }
                    else
                    {
                        logger.Info("line {0} of {1}", i, t);
                    }
                }
            });
    }
    std::size_t seen = 0;
    while (seen < static_cast<std::size_t>(Threads * LinesPerThread))
    {
        // The flag is taken down before the snapshot, not after it. A line that arrives in between
        // sets it again and causes another round; cleared afterwards, the last change could be
        // lost and the loop would never end.
        if (changed.exchange(false))
        {
            const auto snapshot = console->Snapshot();
            ASSERT_EQ(snapshot.Entries.size(),
                      static_cast<std::size_t>(snapshot.InfoCount + snapshot.WarningCount))
                << "entries and counts are taken together";
            seen = snapshot.Entries.size();
        }
        std::this_thread::yield();
    }
    for (auto& thread : threads)
    {
        thread.join();
    }

    const auto all = console->AllEntries();
    std::set<std::string> distinct;
    for (const auto& entry : all)
    {
        distinct.insert(entry.Message);
        EXPECT_EQ(entry.Count, 1);
    }
    // Each text holds both the line's number and the thread's, so 1200 distinct texts mean that
    // every line arrived intact.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(Threads * LinesPerThread));
    EXPECT_EQ(updates.load(), Threads * LinesPerThread);
    // Multiples of 3 from 0 to 297 give 100 warnings a thread, 400 in total.
    EXPECT_EQ(console->WarningCount(), Threads * LinesPerThread / 3);
}
} // namespace DevConsoleTargetThreadTests
