// Speed and heap use of the match engine on mid-game tables taken from real playouts: hints, a tap with its
// destination search, an undo, a whole deal played by hints, and the deal solver. Each engine figure sits
// next to the cost of copying the whole table state once. Heap allocations are counted by replacing the
// global operator new; steady-state moves, undos and hints should allocate nothing.
#include "../../tools/deals/DealSet.h"
#include "Game/Layout/FileLayoutResources.h"
#include "Game/Layout/LayoutConfig.h"
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace
{

namespace M = Vantrel::Modules::Match::Model;
using Vantrel::Modules::Match::Interactor::HeadlessMatch;
using namespace Vantrel::Tools::Deals;

Vantrel::Game::Layout::RawLayout LoadDeal(const std::string& id)
{
    Vantrel::Game::Layout::FileLayoutResources resources(std::filesystem::path(VANTREL_SOURCE_DIR) /
                                                         "assets" / "Resources");
    const auto folder = id.rfind("easy_", 0) == 0 ? "Easy" : "Regular";
    const auto text = resources.LoadText(std::string("LayoutPresets/") + folder + "/" + id);
    if (!text)
    {
        throw std::runtime_error("no deal " + id);
    }
    return Vantrel::Game::Layout::PresetReader::Read(*text, id);
}

// A match a few dozen Smart-hint moves into a regular deal.
struct MidGame
{
    explicit MidGame(const std::string& id = "regular_11", int moves = 30) : Match(Clock, Clock)
    {
        Match.Start(ToCardsLayout(LoadDeal(id)));
        PlayByHints(Match, M::SearchStrategy::Smart, moves, false);
    }
    M::ManualClock Clock;
    HeadlessMatch Match;
};

struct CardState
{
    M::CardId Id;
    bool IsOpen;
    M::PileId Pile;
};

// The baseline: one copy of every card's state into a preallocated buffer.
void CopyTableState(const M::ITable& table, std::vector<CardState>& into)
{
    into.clear();
    for (const M::IPile* pile : table.Piles())
    {
        for (const M::ICardInfo* card : pile->Cards())
        {
            into.push_back({card->Id(), card->IsOpen(), pile->Id()});
        }
    }
}

void ReportAllocations(benchmark::State& state, std::size_t before)
{
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(static_cast<std::size_t>(AllocationCounter::Count()) - before) /
        static_cast<double>(std::max<std::int64_t>(state.iterations(), 1)));
}

void BM_CopyTableState(benchmark::State& state)
{
    MidGame game;
    std::vector<CardState> copy;
    copy.reserve(M::DeckSize);
    const std::size_t before = static_cast<std::size_t>(AllocationCounter::Count());
    for (auto _ : state)
    {
        CopyTableState(game.Match.Table(), copy);
        benchmark::DoNotOptimize(copy.data());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_CopyTableState);

void BM_Hint(benchmark::State& state)
{
    MidGame game;
    const auto strategy = static_cast<M::SearchStrategy>(state.range(0));
    M::Move hint;
    game.Match.TryGetHint(hint, strategy); // warm the buffers
    const std::size_t before = static_cast<std::size_t>(AllocationCounter::Count());
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(game.Match.TryGetHint(hint, strategy));
    }
    ReportAllocations(state, before);
    state.SetLabel(strategy == M::SearchStrategy::Smart ? "Smart" : "Simple");
}
BENCHMARK(BM_Hint)
    ->Arg(static_cast<int>(M::SearchStrategy::Smart))
    ->Arg(static_cast<int>(M::SearchStrategy::Simple));

// A tap with destination search followed by its undo, on the table's Smart hint move.
void BM_TapWithSearchAndUndo(benchmark::State& state)
{
    MidGame game;
    M::Move hint;
    if (!game.Match.TryGetHint(hint, M::SearchStrategy::Smart))
    {
        state.SkipWithError("no move on the mid-game table");
        return;
    }
    hint.To.reset();
    hint.FindSuitableDestination = true;
    game.Match.PerformMove(hint);
    game.Match.UndoMove();
    const std::size_t before = static_cast<std::size_t>(AllocationCounter::Count());
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(game.Match.PerformMove(hint).IsSuccess);
        benchmark::DoNotOptimize(game.Match.UndoMove().has_value());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_TapWithSearchAndUndo);

void BM_Undo(benchmark::State& state)
{
    MidGame game;
    M::Move hint;
    game.Match.TryGetHint(hint, M::SearchStrategy::Smart);
    game.Match.PerformMove(hint);
    game.Match.UndoMove();
    std::size_t undoAllocations = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        game.Match.PerformMove(hint);
        const std::size_t before = static_cast<std::size_t>(AllocationCounter::Count());
        state.ResumeTiming();
        benchmark::DoNotOptimize(game.Match.UndoMove().has_value());
        undoAllocations += static_cast<std::size_t>(AllocationCounter::Count()) - before;
    }
    state.counters["allocs/iter"] = static_cast<double>(undoAllocations) /
                                    static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_Undo);

void BM_PlayDealByHints(benchmark::State& state)
{
    const auto layout = ToCardsLayout(LoadDeal("easy_0"));
    M::ManualClock clock;
    HeadlessMatch match(clock, clock);
    int won = 0;
    for (auto _ : state)
    {
        match.Start(layout);
        won += PlayByHints(match, M::SearchStrategy::Smart, EasyMoveLimit, true).Won ? 1 : 0;
    }
    state.counters["deals/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["won"] =
        static_cast<double>(won) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_PlayDealByHints);

// The solver on fresh shuffles (not only the shipped, solvable ones) under the generator's node cap.
void BM_Solver(benchmark::State& state)
{
    std::uint64_t seed = 1;
    int solved = 0;
    for (auto _ : state)
    {
        const auto layout = ToCardsLayout(GenerateDeal(seed++, "bench"));
        solved += Solve(layout, static_cast<std::size_t>(state.range(0))).Solved ? 1 : 0;
    }
    state.counters["deals/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["solved"] =
        static_cast<double>(solved) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_Solver)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
