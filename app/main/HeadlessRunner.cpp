// Plays one deal without a window: the game starts headless on a manual clock with its whole scene
// (the table's views, the game object, its queue and input sources), the deal is dealt, and the
// developer option page's hint button plays it, one press a frame of 1/60 s: each press goes the
// road of a player's move (move source, gameplay queue, match engine, pile views) until the deal
// is won or no hint is left. A tutorial that opens at the deal is closed first with the back key.
//
//   tavik-headless [--deal ID] [--frames N] [--resources DIR] [--data DIR] [--log-level LEVEL]
//
//   --deal       the deal to play ("debug_0", "easy_3", "regular_42"); else the game's own choice
//   --frames     at most N frames of play after the deal (default 10000)
//   --resources  the resource folder (else $TAVIK_RESOURCES, else the build's assets/Resources)
//   --data       the data folder with the preferences (else $XDG_DATA_HOME/tavik)
//   --log-level  the least level of the log lines written to the error output: trace, debug, info
//                (the default), warning, error or fatal
//
// Prints each move's result, then the final table, the moves, the score and the match time (the
// match clock counts whole seconds; every move resumes it).
// Exit status: 0 won; 1 not won (no hint left, or the frames ran out first); 2 a bad option;
// 3 the application or the match could not start.

#include "Core/DI/ISignalBus.h"
#include "Core/DevOptions/GameOptions.h"
#include "Core/Logger/NativeLogLevel.h"
#include "Game/Constants/StorageConstants.h"
#include "Game/Helpers/MoveResultHelper.h"
#include "Game/Helpers/TableNotation.h"
#include "Game/ITableView.h"
#include "Game/UI/TutorialPopup/TutorialPopup.h"
#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/Match/Signal/MovePerformedSignal.h"
#include "Modules/Storage/IStorageModule.h"
#include "app/GameHost.h"
#include "app/HostPaths.h"
#include "app/Scene/GameScene.h"
#include "app/Scene/TableAtlases.h"
#include "engine/backends/headless/HeadlessBackend.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace
{
namespace M = Vantrel::Modules::Match::Model;
using Vantrel::Modules::Match::Module::IMatchModule;
using Vantrel::Modules::Match::Signal::MovePerformedSignal;

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int ExitWon = 0;
constexpr int ExitNotWon = 1;
constexpr int ExitBadOption = 2;
constexpr int ExitCannotStart = 3;
// The deal animation and the screens take a few frames; a deal that takes longer did not start.
constexpr int DealFrames = 600;

constexpr const char* Usage =
    "usage: tavik-headless [--deal ID] [--frames N] [--resources DIR] [--data DIR] [--log-level LEVEL]\n"
    "  LEVEL: trace, debug, info (the default), warning, error or fatal\n";

struct Options
{
    std::string Deal;
    int Frames = 10000;
    std::optional<std::filesystem::path> Resources;
    std::optional<std::filesystem::path> Data;
    Vantrel::Core::Logger::LogLevel LogLevel = Vantrel::Core::Logger::LogLevel::Info;
};

// The options, or nothing after printing what is wrong with them.
std::optional<Options> Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view name = argv[i];
        if (name != "--deal" && name != "--frames" && name != "--resources" && name != "--data" &&
            name != "--log-level")
        {
            std::fprintf(stderr, "tavik-headless: unknown option %s\n%s", argv[i], Usage);
            return std::nullopt;
        }
        if (i + 1 >= argc || std::string_view(argv[i + 1]).empty())
        {
            std::fprintf(stderr, "tavik-headless: %s needs a value\n%s", argv[i], Usage);
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (name == "--deal")
        {
            options.Deal = value;
        }
        else if (name == "--frames")
        {
            const auto parsed = std::from_chars(value.data(), value.data() + value.size(), options.Frames);
            if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() || options.Frames < 1)
            {
                std::fprintf(stderr, "tavik-headless: --frames takes a whole number above 0, not %s\n%s",
                             argv[i], Usage);
                return std::nullopt;
            }
        }
        else if (name == "--log-level")
        {
            const auto level = Vantrel::Core::Logger::NativeLogLevel::Parse(value);
            if (!level.has_value())
            {
                std::fprintf(stderr,
                             "tavik-headless: --log-level takes trace, debug, info, warning, error or "
                             "fatal, not %s\n%s",
                             argv[i], Usage);
                return std::nullopt;
            }
            options.LogLevel = *level;
        }
        else if (name == "--resources")
        {
            options.Resources = std::filesystem::path(value);
        }
        else
        {
            options.Data = std::filesystem::path(value);
        }
    }
    return options;
}

enum class Outcome
{
    Playing,
    Won,
    NoHint,
    Refused,
};

int Play(App::GameHost& host, Engine::Backends::Headless::HeadlessBackend& backend,
         const App::Scene::TableAtlases& atlases, const Options& options)
{
    if (!options.Deal.empty())
    {
        Vantrel::Core::DevOptions::GameOptions::Instance().SetLayoutId(options.Deal);
    }
    App::Scene::GameScene scene(host, atlases.Piles);
    auto& module = *host.Container().Resolve<IMatchModule>();
    // The match is dealt once its card views are on the table.
    int dealFrames = 0;
    while (scene.TableView().Cards().empty() && dealFrames < DealFrames)
    {
        host.Step(FrameSeconds);
        ++dealFrames;
    }
    if (scene.TableView().Cards().empty())
    {
        std::printf("The match was not dealt within %d frames.\n", DealFrames);
        return ExitCannotStart;
    }
    // The tutorial opens after the deal until it has been closed once: the back key closes it, as
    // a player closes it.
    const Engine::Scene::GameObject& tutorial = scene.Ui().Tutorial.Popup->GetGameObject();
    const bool tutorialSeen = host.Container().Resolve<Vantrel::Modules::Storage::IStorageModule>()->Get(
        std::string(Vantrel::Game::Constants::StorageConstants::FirstLaunchTutorial), false);
    for (int frame = 0; !tutorialSeen && frame < DealFrames && !tutorial.ActiveSelf(); ++frame)
    {
        host.Step(FrameSeconds);
    }
    if (tutorial.ActiveSelf())
    {
        backend.Back();
        for (int frame = 0; frame < DealFrames && tutorial.ActiveSelf(); ++frame)
        {
            host.Step(FrameSeconds);
        }
    }

    auto& match = module.Current();
    std::printf("Deal %s\n", match.Info().LayoutId().c_str());
    Outcome outcome = Outcome::Playing;
    const auto moves =
        host.Container().Resolve<Vantrel::Core::DI::ISignalBus>()->Subscribe<MovePerformedSignal>(
            std::function<void(const MovePerformedSignal&)>(
                [&outcome](const MovePerformedSignal& signal)
                {
                    if (!signal.MoveResult.has_value())
                    {
                        return;
                    }
                    std::printf("%s\n", Vantrel::Game::Helpers::MoveResultHelper::ToStringExplained(
                                            *signal.MoveResult)
                                            .c_str());
                    if (!signal.MoveResult->IsSuccess)
                    {
                        outcome = Outcome::Refused;
                    }
                }));
    // One press of the hint button a frame, in the frame's update step, as a developer presses it.
    Lifetime::Subscription player = host.Loop().AddTickable(
        [&match, &outcome]
        {
            if (outcome != Outcome::Playing)
            {
                return;
            }
            M::Move hint;
            if (!match.TryGetHint(hint, M::SearchStrategy::Smart))
            {
                outcome = Outcome::NoHint;
                return;
            }
            Vantrel::Core::DevOptions::GameOptions::Instance().AutoHintMove();
        });
    int frames = 0;
    while (outcome == Outcome::Playing && frames < options.Frames)
    {
        host.Step(FrameSeconds);
        ++frames;
        if (outcome == Outcome::Playing && match.Info().IsVictory())
        {
            outcome = Outcome::Won;
        }
    }
    player.Dispose();

    const M::MatchResult result = match.GetResult();
    std::printf("Final table: %s\n",
                Vantrel::Game::Helpers::TableNotation::Format(*match.Info().Table()).c_str());
    std::printf("Moves: %d, score: %d, time: %.0f s, frames: %d\n", result.Moves, result.Score,
                result.Time.count(), frames);
    switch (outcome)
    {
    case Outcome::Won:
        std::printf("Won.\n");
        return ExitWon;
    case Outcome::NoHint:
        std::printf("Not won: no hint is left.\n");
        return ExitNotWon;
    case Outcome::Refused:
        std::printf("Not won: the match refused its own hint.\n");
        return ExitNotWon;
    case Outcome::Playing:
        break;
    }
    std::printf("Not won: the frames ran out (%d).\n", options.Frames);
    return ExitNotWon;
}
} // namespace

int main(int argc, char** argv)
{
    std::printf("tavik-headless: the game's table plays without a window; the developer hint button "
                "plays the deal.\n");
    const std::optional<Options> options = Parse(argc, argv);
    if (!options.has_value())
    {
        return ExitBadOption;
    }
    try
    {
        Engine::Core::ManualClock clock;
        Engine::Backends::Headless::HeadlessBackend backend;
        backend.SetClock(&clock);
        App::GameHostOptions hostOptions;
        hostOptions.ResourceRoot = App::FindResourceRoot(options->Resources);
        hostOptions.DataFolder = App::FindDataFolder(options->Data);
        hostOptions.Clock = &clock;
        hostOptions.ConsoleLogLevel = options->LogLevel;
        const App::Scene::TableAtlases atlases =
            App::Scene::LoadTableAtlases(hostOptions.ResourceRoot, nullptr);
        hostOptions.CardAtlas = &atlases.Cards;
        App::GameHost host(std::move(hostOptions), backend);
        const int status = Play(host, backend, atlases, *options);
        std::fflush(stdout);
        return status;
    }
    catch (const std::exception& error)
    {
        std::fflush(stdout);
        std::fprintf(stderr, "tavik-headless: %s\n", error.what());
        return ExitCannotStart;
    }
}
