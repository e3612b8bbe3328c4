// Heap allocations of one player's move through the whole pipeline once warm: a tap at a screen
// point through the headless backend and the pointer event system, the tap source, the emitter and
// the command factory, the gameplay queue, the match engine, the user move handler, the pile views
// and the cards' flight until the table rests again. The game's own scene runs on the headless
// backend; the engine log is kept quiet (the lines are still formatted).
//
// Counters: allocations per move over the moves early in a match (its first 30) and late in one
// (from its 60th on), so a cost that grows with the length of a match shows as late above early;
// and per move over all moves. A won match is followed by the next one outside the counts.

#include "Core/DevOptions/GameOptions.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Cards/ICardView.h"
#include "Game/Constants/CardConstants.h"
#include "Game/ITableView.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "Game/UI/LevelCompletedPopup/LevelCompletedPopup.h"
#include "Game/UI/TutorialPopup/TutorialPopup.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "app/GameHost.h"
#include "app/Scene/GameScene.h"
#include "app/Scene/TableAtlases.h"
#include "bench/support/AllocationCounter.h"
#include "engine/Core/Clock.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/UI/Button.h"
#include "engine/backends/headless/HeadlessBackend.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
namespace M = Vantrel::Modules::Match::Model;
using Vantrel::Game::Constants::CardConstants;

constexpr double FrameSeconds = 1.0 / 60.0;

class QuietLog final : public Engine::Diagnostics::ILogHandler
{
  public:
    void LogFormat(Engine::Diagnostics::LogType, const std::string&) override {}
    void LogException(const std::exception&) override {}
};

class Table
{
  public:
    Table() : _data(std::filesystem::temp_directory_path() / ("tavik-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
        App::GameHostOptions options;
        options.ResourceRoot = std::filesystem::path(VANTREL_BINARY_DIR) / "assets" / "Resources";
        options.DataFolder = _data;
        options.Clock = &_clock;
        _backend.SetClock(&_clock);
        _atlases = App::Scene::LoadTableAtlases(options.ResourceRoot, nullptr);
        options.CardAtlas = &_atlases.Cards;
        _host = std::make_unique<App::GameHost>(std::move(options), _backend);
        _host->EngineLog().SetHandler(std::make_shared<QuietLog>());
        Vantrel::Core::DevOptions::GameOptions::Instance().SetLayoutId("easy_0");
        _scene = std::make_unique<App::Scene::GameScene>(*_host, _atlases.Piles);
        WaitForMatch();
    }
    ~Table()
    {
        _scene.reset();
        _host.reset();
        std::filesystem::remove_all(_data);
    }

    Vantrel::Modules::Match::Module::IMatch& Match()
    {
        return _host->Container().Resolve<Vantrel::Modules::Match::Module::IMatchModule>()->Current();
    }
    bool IsWon() { return Match().Info().IsVictory(); }

    // One hint played as a player plays it, then frames until the table rests.
    bool PlayMove()
    {
        M::Move hint;
        if (!Match().TryGetHint(hint, M::SearchStrategy::Smart))
        {
            return false;
        }
        Engine::Math::Vector2 point;
        if (hint.Type == M::MoveType::StockTap || hint.Type == M::MoveType::StockFlip)
        {
            point = Screen(_scene->TableView().Stock().View().Position());
        }
        else
        {
            const auto centre = _scene->TableView().GetCard(hint.Cards.Front()->Id()).View().Position();
            point = Screen({centre.x, centre.y + CardConstants::CardSize.y / 2.0f - 0.12f});
        }
        _backend.Press(point);
        Step();
        _backend.Release(point);
        Step();
        Settle();
        return true;
    }

    // A new deal chosen in the level-completed popup, and the next match dealt.
    void NextMatch()
    {
        const std::string won = Match().Info().MatchId();
        const Engine::Scene::GameObject& popup = _scene->Ui().LevelCompleted.Popup->GetGameObject();
        for (int frame = 0; frame < 1200 && !popup.ActiveSelf(); ++frame)
        {
            Step();
        }
        Settle();
        const Engine::Math::Vector3 button =
            _scene->Ui().LevelCompleted.NewDealButton->GetGameObject().GetTransform().Position();
        const Engine::Math::Vector2 point = Screen({button.x, button.y});
        _backend.Press(point);
        Step();
        _backend.Release(point);
        for (int frame = 0; frame < 600 && Match().Info().MatchId() == won; ++frame)
        {
            Step();
        }
        Settle();
    }

  private:
    Engine::Math::Vector2 Screen(Engine::Math::Vector2 world)
    {
        return _host->MainCamera().WorldToScreenPoint({world.x, world.y, 0.0f}).XY();
    }
    void Step() { _host->Step(FrameSeconds); }
    void Settle()
    {
        int quiet = 0;
        for (int frame = 0; frame < 1200 && quiet < 2; ++frame)
        {
            Step();
            quiet = _host->Tweens().ActiveCount() == 0 ? quiet + 1 : 0;
        }
    }
    // The first deal, and the tutorial that opens at it closed with the back key.
    void WaitForMatch()
    {
        for (int frame = 0; frame < 600 && _scene->TableView().Cards().empty(); ++frame)
        {
            Step();
        }
        const Engine::Scene::GameObject& tutorial = _scene->Ui().Tutorial.Popup->GetGameObject();
        for (int frame = 0; frame < 120 && !tutorial.ActiveSelf(); ++frame)
        {
            Step();
        }
        if (tutorial.ActiveSelf())
        {
            _backend.Back();
            for (int frame = 0; frame < 600 && tutorial.ActiveSelf(); ++frame)
            {
                Step();
            }
        }
        Settle();
    }

    std::filesystem::path _data;
    Engine::Core::ManualClock _clock;
    Engine::Backends::Headless::HeadlessBackend _backend;
    App::Scene::TableAtlases _atlases;
    std::unique_ptr<App::GameHost> _host;
    std::unique_ptr<App::Scene::GameScene> _scene;
};

void BM_AllocationsPerMoveThroughThePipeline(benchmark::State& state)
{
    Table table;
    // Warm: one whole match, and the next one dealt.
    while (!table.IsWon() && table.PlayMove())
    {
    }
    table.NextMatch();

    long long early = 0, earlyMoves = 0, late = 0, lateMoves = 0, all = 0, moves = 0;
    int moveInMatch = 0;
    for (auto _ : state)
    {
        if (table.IsWon() || moveInMatch >= 400)
        {
            state.PauseTiming();
            table.NextMatch();
            moveInMatch = 0;
            state.ResumeTiming();
        }
        const long long before = AllocationCounter::Count();
        if (!table.PlayMove())
        {
            state.SkipWithError("the deal has no hint left");
            break;
        }
        const long long spent = AllocationCounter::Count() - before;
        all += spent;
        ++moves;
        if (moveInMatch < 30)
        {
            early += spent;
            ++earlyMoves;
        }
        else if (moveInMatch >= 60)
        {
            late += spent;
            ++lateMoves;
        }
        ++moveInMatch;
    }
    const auto perMove = [](long long count, long long n)
    { return n == 0 ? 0.0 : static_cast<double>(count) / n; };
    state.counters["allocs_per_move"] = perMove(all, moves);
    state.counters["allocs_per_move_early"] = perMove(early, earlyMoves);
    state.counters["allocs_per_move_late"] = perMove(late, lateMoves);
}
} // namespace

BENCHMARK(BM_AllocationsPerMoveThroughThePipeline)->Unit(benchmark::kMillisecond)->Iterations(300);

BENCHMARK_MAIN();
