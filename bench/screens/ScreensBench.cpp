// Frames of the screens' animations on the SDL backend's offscreen surface, each beside drawing the
// same cards without the effect, in one run:
//   ClassicTrailFrame / PlainFlightFrame   a frame of the classic win animation (its overlay camera
//       and trail pass over the whole screen) / the same cards flying the same path on the table;
//   DealFrame / LaidOutFrame               a frame of the deal of 52 cards / the 52 cards laid out
//       and drawn whole.
// With --rest=glint, --rest=autocomplete or --rest=after-win (in a window, on a display) it instead
// runs the game on its own loop and prints the process's CPU time and the frames drawn over 10 s at
// rest with the match clock ticking: the hint button glinting (goal: at most 50 ms), the
// auto-complete button shown and nothing glinting (goal: at most 8 ms), and after a win animation
// has ended (goal: nothing of it draws or wakes the loop).

#include "Core/DevOptions/GameOptions.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Cards/ICardView.h"
#include "Game/Cards/ICardViewsProvider.h"
#include "Game/Constants/StorageConstants.h"
#include "Game/Game.h"
#include "Game/ITableView.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "Game/StartAnimations/IDistributionAnimationProvider.h"
#include "Game/WinAnimations/ClassicWinAnimation.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/Storage/IStorageModule.h"
#include "app/GameHost.h"
#include "app/Scene/GameScene.h"
#include "app/Scene/TableAtlases.h"
#include "app/Scene/WinFigures.h"
#include "bench/support/RatioReporter.h"
#include "engine/Core/Clock.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SdlRenderDevice.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using Vantrel::Core::DevOptions::GameOptions;
namespace G = Vantrel::Game;

const std::filesystem::path Resources = std::filesystem::path(VANTREL_BINARY_DIR) / "assets" / "Resources";
constexpr double Frame = 1.0 / 60.0;

// The whole game, dealt the given deal and ready to play; offscreen on a manual clock, or in a
// window on the real clock.
class Game
{
  public:
    Game(const std::string& deal, bool window)
        : _backend({.Title = "Tavik", .Size = {540, 960}, .Offscreen = !window, .Audio = false}),
          _atlases(App::Scene::LoadTableAtlases(Resources, &_backend.Device())),
          _data(std::filesystem::temp_directory_path() /
                ("tavik-screens-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(_data);
        App::GameHostOptions options;
        options.ResourceRoot = Resources;
        options.DataFolder = _data;
        if (!window)
        {
            options.Clock = &_clock;
        }
        options.CardAtlas = &_atlases.Cards;
        options.ConsoleLogLevel = Vantrel::Core::Logger::LogLevel::Error;
        _host = std::make_unique<App::GameHost>(std::move(options), _backend);
        GameOptions::Instance().SetLayoutId(deal);
        // The tutorial has been seen: the figures are those of the table and its screen.
        _host->Container().Resolve<Vantrel::Modules::Storage::IStorageModule>()->Set<bool>(
            std::string(Vantrel::Game::Constants::StorageConstants::FirstLaunchTutorial), true);
        _scene = std::make_unique<App::Scene::GameScene>(*_host, _atlases.Piles);
        _frames = _host->Loop().AddTickable([this] { ++FramesRun; });
    }

    ~Game()
    {
        _frames.Dispose();
        _scene.reset();
        _host->Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }

    void Step()
    {
        _clock.Advance(Frame);
        _host->Step(Frame);
    }
    void Seconds(double seconds)
    {
        for (double done = 0.0; done < seconds - 1e-9; done += Frame)
        {
            Step();
        }
    }
    void StepUntilPlaying()
    {
        for (int frame = 0; frame < 900 && !_scene->Game().IsPlaying(); ++frame)
        {
            Step();
        }
    }
    // On the game's own loop, sleeping between frames, for `seconds` of real time.
    void RunFor(double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        _host->Run([end] { return std::chrono::steady_clock::now() < end; });
    }
    void RunUntilPlaying()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        _host->Run([this, end]
                   { return !_scene->Game().IsPlaying() && std::chrono::steady_clock::now() < end; });
    }

    App::GameHost& Host() { return *_host; }
    App::Scene::GameScene& Scene() { return *_scene; }
    G::ITableView& Table() { return _scene->TableView(); }

    int FramesRun = 0;

  private:
    Engine::Backends::Sdl::SdlBackend _backend;
    App::Scene::TableAtlases _atlases;
    std::filesystem::path _data;
    Engine::Core::ManualClock _clock;
    std::unique_ptr<App::GameHost> _host;
    std::unique_ptr<App::Scene::GameScene> _scene;
    Lifetime::Subscription _frames;
};

G::WinAnimations::ClassicWinAnimation& Classic(Game& game)
{
    Engine::Scene::GameObject* canvas = game.Host().Scene().Find("WinTrail");
    return *canvas->GetTransform()
                .GetChild(0)
                .GetGameObject()
                .GetComponent<G::WinAnimations::ClassicWinAnimation>();
}

// Four kings left on the tableau and 48 cards on the foundations, a few of them already in flight.
void ClassicTrailFrame(benchmark::State& state)
{
    Game game("debug_0", false);
    game.StepUntilPlaying();
    std::optional<Async::Task<>> play;
    Async::CancellationTokenSource skip;
    const auto start = [&]
    {
        game.Table().ForceRefresh(*game.Host()
                                       .Container()
                                       .Resolve<Vantrel::Modules::Match::Module::IMatchModule>()
                                       ->Current()
                                       .Info()
                                       .Table());
        play = Classic(game).Play(game.Table(), skip.Token());
        game.Seconds(2.0);
    };
    start();
    int frames = 0;
    for (auto _ : state)
    {
        game.Step();
        if (++frames == 1200)
        {
            state.PauseTiming();
            skip.Cancel();
            game.Step();
            skip = Async::CancellationTokenSource();
            start();
            frames = 0;
            state.ResumeTiming();
        }
    }
    skip.Cancel();
}
BENCHMARK(ClassicTrailFrame)->Unit(benchmark::kMillisecond);

// The same cards leaving the foundations the same way, drawn by the table's camera.
void PlainFlightFrame(benchmark::State& state)
{
    Game game("debug_0", false);
    game.StepUntilPlaying();
    const auto waypoints = App::Scene::WinFigures::ClassicFlight().Waypoints;
    const auto start = [&]
    {
        game.Table().ForceRefresh(*game.Host()
                                       .Container()
                                       .Resolve<Vantrel::Modules::Match::Module::IMatchModule>()
                                       ->Current()
                                       .Info()
                                       .Table());
        float delay = 0.0f;
        for (G::Piles::IPileFacade* pile : game.Table().FoundationPiles())
        {
            const auto cards = pile->View().AllCards();
            for (auto card = cards.rbegin(); card != cards.rend(); ++card)
            {
                Engine::Scene::Transform& root = (*card)->View().Transform();
                std::vector<Engine::Math::Vector3> path;
                for (const auto& point : waypoints)
                {
                    path.push_back(root.Position() + point);
                }
                auto sequence = game.Host().Tweens().CreateSequence();
                sequence.Insert(delay, Engine::Tween::TweenPath(game.Host().Tweens(), root, path, 2.0f,
                                                                {.Type = Tween::PathType::CatmullRom,
                                                                 .Mode = Tween::PathMode::Sidescroller2D}));
                delay += 0.5f;
            }
        }
        game.Seconds(2.0);
    };
    start();
    int frames = 0;
    for (auto _ : state)
    {
        game.Step();
        if (++frames == 1200)
        {
            state.PauseTiming();
            game.Host().Tweens().KillAll();
            start();
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(PlainFlightFrame)->Unit(benchmark::kMillisecond);

// Deals the match's 52 cards again and again, a frame at a time.
void DealFrame(benchmark::State& state)
{
    Game game("regular_0", false);
    game.StepUntilPlaying();
    auto& container = game.Scene().Container();
    auto cards = container.Resolve<G::Cards::ICardViewsProvider>();
    auto deals = container.Resolve<G::StartAnimations::IDistributionAnimationProvider>();
    auto matches = container.Resolve<Vantrel::Modules::Match::Module::IMatchModule>();
    std::optional<Async::Task<>> deal;
    // The game object's destroy token plays this part: the last deal ends before the cards go.
    Async::CancellationTokenSource end;
    const auto start = [&]
    {
        const std::vector<G::Cards::ICardFacade*> dealt(game.Table().Cards().begin(),
                                                        game.Table().Cards().end());
        game.Table().Reset();
        cards->Reset(dealt);
        game.Table().RegisterCardViews(cards->Provide(matches->Current().Info().Table()->Cards()));
        deal = deals->Provide().Play(game.Table(), end.Token());
        game.Step();
    };
    start();
    for (auto _ : state)
    {
        game.Step();
        if (deal->IsCompleted())
        {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
    }
    end.Cancel();
}
BENCHMARK(DealFrame)->Unit(benchmark::kMillisecond);

// The dealt table drawn whole each frame.
void LaidOutFrame(benchmark::State& state)
{
    Game game("regular_0", false);
    game.StepUntilPlaying();
    game.Seconds(1.0);
    for (auto _ : state)
    {
        game.Host().Renderer()->Invalidate();
        game.Step();
    }
}
BENCHMARK(LaidOutFrame)->Unit(benchmark::kMillisecond);

double ProcessCpuMilliseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The game in a window at rest for 10 s, after a first move has started the match clock.
int MeasureRest(const std::string& mode)
{
    const bool autoComplete = mode == "autocomplete";
    const bool afterWin = mode == "after-win";
    if (!autoComplete && !afterWin && mode != "glint")
    {
        std::fprintf(stderr, "--rest takes glint, autocomplete or after-win\n");
        return 2;
    }
    Game game(autoComplete || afterWin ? "debug_0" : "regular_0", true);
    game.RunUntilPlaying();
    GameOptions::Instance().AutoHintMove();
    // The move's flight, its score popup and its landing burst.
    game.RunFor(2.0);
    if (afterWin)
    {
        GameOptions::Instance().SetUseCustomWinAnimation(true);
        GameOptions::Instance().Win();
        // A figure takes 6.5 s; the level-completed popup then waits for the player.
        game.RunFor(8.0);
    }
    else if (!autoComplete)
    {
        // Five quiet seconds, and the hint button glints.
        game.RunFor(5.5);
    }
    const int framesBefore = game.FramesRun;
    const double before = ProcessCpuMilliseconds();
    game.RunFor(10.0);
    const double used = ProcessCpuMilliseconds() - before;
    const char* goal = afterWin       ? "goal: nothing of the animation draws or wakes the loop"
                       : autoComplete ? "goal: at most 8 ms"
                                      : "goal: at most 50 ms";
    std::printf("CPU over 10 s at rest, %s: %.1f ms, %d frames (%s)\n",
                afterWin       ? "after a win animation ended"
                : autoComplete ? "auto-complete shown, nothing glinting"
                               : "the hint button glinting",
                used, game.FramesRun - framesBefore, goal);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strncmp(argv[i], "--rest=", 7) == 0)
        {
            return MeasureRest(argv[i] + 7);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    RatioReporter reporter(
        "ClassicTrailFrame", "PlainFlightFrame",
        "classic win animation with its trail / the same cards flying without it, per frame");
    reporter.Add("DealFrame", "LaidOutFrame",
                 "deal of 52 cards / the same cards laid out and drawn whole, per frame");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
