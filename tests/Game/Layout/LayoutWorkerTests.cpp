/*
 * Checks that a layout provider which reads presets on a background worker ends with the same
 * layout and log lines as one that reads them within the call. Both providers share one catalogue
 * and one scripted random source, but each writes to its own log, so a test can compare the two
 * outcomes directly. A worker-backed task is still open when the call returns, and frames have to
 * be drained on the main thread until it ends. The last test resolves the provider from a
 * container instead, once with a worker bound and once without.
 */
#include "Game/Layout/LayoutProvider.h"
#include "Game/Layout/UniqueEasyLayoutIdGenerator.h"
#include "runtime/Async/BackgroundWorker.h"
#include "runtime/Async/FrameScheduler.h"
#include "runtime/Di/DiContainer.h"
#include "support/LayoutFakes.h"

#include <gtest/gtest.h>
#include <map>
#include <thread>

namespace Vantrel::Tests::LayoutWorker
{
namespace
{

namespace M = Modules::Match::Model;
using namespace Game::Layout;
using LayoutSupport::RecordingLog;
using LayoutSupport::ScriptedRandom;

// Read from the worker thread while the main thread waits in its drain loop.
class MemoryResources final : public ILayoutResources
{
  public:
    // A path without an entry gives nullopt; the random deal test relies on this for a preset that
    // is drawn but has no file.
    std::optional<std::string> LoadText(std::string_view path) const override
    {
        const auto found = Files.find(std::string(path));
        return found == Files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::map<std::string, std::string> Files;
};

class NoStore final : public IIntListStore
{
  public:
    bool TryGet(std::string_view, std::vector<int>&) const override { return false; }
    void Set(std::string_view, const std::vector<int>&) override {}
};

// A valid preset whose desk 0 holds the King of `deskSuit`; the other three Kings open desks 1 to 3.
std::string Preset(const std::string& rawId, int deskSuit = 0)
{
    std::string desks = "[";
    int other = 0;
    for (int d = 0; d < 7; ++d)
    {
        desks += d == 0 ? "" : ",";
        int suit = -1;
        if (d == 0)
        {
            suit = deskSuit;
        }
        else if (d < 4)
        {
            // `other` runs through the suits and steps over the one desk 0 took. With deskSuit 2,
            // desks 1 to 3 get 0, 1 and 3; with deskSuit 0 they get 1, 2 and 3. Desks 4 to 6 keep
            // suit -1 and stay empty.
            suit = other == deskSuit ? ++other : other;
            ++other;
        }
        desks += suit < 0 ? "[]" : "[{\"Suit\":" + std::to_string(suit) + ",\"Rank\":0,\"IsOpened\":true}]";
    }
    desks += "]";
    std::string foundations = "[";
    for (int f = 0; f < 4; ++f)
    {
        foundations += f == 0 ? "[" : ",[";
        // Ranks 12 down to 1 put twelve cards on a foundation. With the four rank 0 cards on the
        // desks that makes 4 * 12 + 4 = 52, each card once, so waste and stock can be empty.
        for (int rank = 12; rank >= 1; --rank)
        {
            foundations += (rank == 12 ? "" : ",") + std::string("{\"Suit\":") + std::to_string(f) +
                           ",\"Rank\":" + std::to_string(rank) + ",\"IsOpened\":true}";
        }
        foundations += "]";
    }
    foundations += "]";
    return "{\"Id\":\"" + rawId + "\",\"CardsAtWaste\":[],\"CardsAtStock\":[],\"CardsAtTableaus\":" + desks +
           ",\"CardsAtFoundation\":" + foundations + "}";
}

struct Table
{
    Table()
        : Easy(Store, Random), Config(LayoutCounts{2, 10, 5}, Resources, Random, Easy),
          Synchronous(Config, SynchronousLog), OnWorker(Config, Log, {}, &Worker)
    {
        Resources.Files["LayoutPresets/Debug/debug_1"] = Preset("raw_debug_1", 2);
        Resources.Files["LayoutPresets/Regular/regular_3"] = Preset("raw_regular_3", 3);
        // This entry has a file but no card lists, so it stands for a preset that is found and
        // cannot be used, unlike easy_77, which has no entry.
        Resources.Files["LayoutPresets/Easy/easy_2"] = "{\"Id\":\"broken\"}";
        // ScriptedRandom answers 3 for every bound above 3, which makes regular_3 the random
        // fallback.
        Random.Next = 3;
    }

    // Drains frames until the task ends; the worker needs at most a few round trips.
    void RunUntilEnded(const Async::Task<M::CardsLayout>& task)
    {
        for (int frame = 0; frame < 1'000'000 && !task.IsCompleted(); ++frame)
        {
            Scheduler.AdvanceTime(0.016, 0.016);
            Scheduler.DrainPosted();
            std::this_thread::yield();
        }
        // A failed ASSERT leaves only this helper, not the test that called it, so the callers
        // check the state of the task again.
        ASSERT_TRUE(task.IsCompleted());
    }

    Async::FrameScheduler Scheduler;
    MemoryResources Resources;
    ScriptedRandom Random;
    NoStore Store;
    UniqueEasyLayoutIdGenerator Easy;
    LayoutConfig Config;
    RecordingLog SynchronousLog;
    RecordingLog Log;
    // Declared after the scheduler and the catalogue: it stops before they go.
    Async::BackgroundWorker Worker;
    LayoutProvider Synchronous;
    LayoutProvider OnWorker;
};

std::vector<std::string> Describe(const M::CardsLayout& layout)
{
    std::vector<std::string> lines{layout.Id, layout.RawId};
    for (const auto& desk : layout.Desks)
    {
        std::string line = "desk";
        for (const auto& card : desk)
        {
            // A card of suit 2 and rank 0 adds " 2/0". A trailing "?" marks a card whose pile
            // differs from that of the desk's first card, so a stray pile id also makes two
            // descriptions differ.
            line += " " + std::to_string(static_cast<int>(card.Id().Suit)) + "/" +
                    std::to_string(static_cast<int>(card.Id().Rank)) +
                    (card.PileId() == desk[0].PileId() ? "" : "?");
        }
        lines.push_back(line);
    }
    lines.push_back("foundations " + std::to_string(layout.Foundations.size()));
    return lines;
}

TEST(LayoutProviderOnWorker, EndsAtALaterFrameWithTheLayoutOfTheSynchronousRead)
{
    const struct
    {
        const char* Id;
        const char* ExpectedId;
        const char* Log;
    } cases[] = {
        {"debug_1", "debug_1", nullptr},
        {"easy_77", "regular_3", "E There is no layout with id easy_77. Fallback on random layout."},
        {"easy_2", "regular_3", "E Deal easy_2: "},
    };
    for (const auto& c : cases)
    {
        // A new table for each case keeps the logs empty at the start, so the count of one line
        // below covers this case alone.
        Table table;
        const auto expected = table.Synchronous.ProvideNow(c.Id);
        auto task = table.OnWorker.Provide(c.Id);
        EXPECT_FALSE(task.IsCompleted()) << c.Id << ": the preset is read off the main thread";
        table.RunUntilEnded(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << c.Id;
        EXPECT_EQ(task.GetResult().Id, c.ExpectedId);
        EXPECT_EQ(Describe(task.GetResult()), Describe(expected)) << c.Id;
        EXPECT_EQ(table.Log.Lines, table.SynchronousLog.Lines) << c.Id;
        if (c.Log == nullptr)
        {
            EXPECT_TRUE(table.Log.Lines.empty()) << c.Id;
        }
        else
        {
            ASSERT_EQ(table.Log.Lines.size(), 1u) << c.Id;
            // rfind from position 0 tests for a prefix: it gives 0 on a match and npos otherwise.
            // The error text after "Deal easy_2: " is left open.
            EXPECT_EQ(table.Log.Lines[0].rfind(c.Log, 0), 0u) << table.Log.Lines[0];
        }
    }
}

TEST(LayoutProviderOnWorker, RandomDealIsDrawnAtOnceAndAMissingPresetIsTheTasksError)
{
    Table table;
    table.Random.Next = 3;
    auto drawn = table.OnWorker.ProvideRandom(LayoutDifficulty::Regular);
    // The draw happened on the main thread already: changing the source now does not move it.
    table.Random.Next = 4;
    EXPECT_FALSE(drawn.IsCompleted());
    table.RunUntilEnded(drawn);
    ASSERT_TRUE(drawn.IsCompletedSuccessfully());
    EXPECT_EQ(drawn.GetResult().Id, "regular_3");
    EXPECT_EQ(drawn.GetResult().RawId, "raw_regular_3");

    // The source now answers 4, and regular_4 has no file. The error ends up in the task; the call
    // itself does not throw.
    auto missing = table.OnWorker.ProvideRandom(LayoutDifficulty::Regular);
    table.RunUntilEnded(missing);
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(missing.Exception()), LayoutError);
}

class SilentULogger final : public Core::Logger::IULogger
{
  public:
    const std::string& LoggerName() const override { return _name; }
    bool IsEnabled(Core::Logger::LogLevel) const override { return false; }
    void Log(Core::Logger::LogLevel, const std::exception*, std::string_view,
             Core::Logger::FormatArgs) override
    {
    }

  private:
    std::string _name = "Test";
};

TEST(LayoutProviderOnWorker, TheContainerHandsTheWorkerInWhenOneIsBound)
{
    for (const bool bound : {false, true})
    {
        Table table;
        Di::DiContainer container;
        // The aliasing constructor with an empty owner gives a pointer that never deletes the
        // config, which belongs to the table. The table is declared before the container and so
        // outlives it.
        container.Bind<ILayoutConfig>().FromInstance(
            std::shared_ptr<ILayoutConfig>(std::shared_ptr<void>(), &table.Config));
        container.Bind<Core::Logger::IULogger>().FromInstance(std::make_shared<SilentULogger>());
        if (bound)
        {
            container.Bind<Async::BackgroundWorker>().To<Async::BackgroundWorker>().AsSingle();
        }
        container.Bind<ILayoutProvider>().To<LayoutProvider>().AsSingle();

        auto task = container.Resolve<ILayoutProvider>()->Provide("debug_1");
        // Without a worker, Provide has finished by the time it returns, and the drain loop below
        // then ends without running a frame.
        EXPECT_EQ(task.IsCompleted(), !bound) << "bound: " << bound;
        table.RunUntilEnded(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(task.GetResult().RawId, "raw_debug_1");
    }
}

} // namespace
} // namespace Vantrel::Tests::LayoutWorker
