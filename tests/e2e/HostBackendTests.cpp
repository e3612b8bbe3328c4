#include "Modules/Match/Module/IMatchModule.h"
#include "app/GameHost.h"
#include "engine/Events/BoxCollider2D.h"
#include "engine/Events/PointerHandlers.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "runtime/Async/Waits.h"
#include "support/E2eHost.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Tests::E2e
{
namespace
{
// The application on the headless backend, its waits moving the manual clock on, every frame's
// start time recorded.
struct RunningHost
{
    ScratchFolder Data;
    Engine::Core::ManualClock Clock;
    Engine::Backends::Headless::HeadlessBackend Backend;
    std::unique_ptr<App::GameHost> Host;
    std::vector<double> FrameTimes;
    Lifetime::Subscription Recorder;

    RunningHost()
    {
        Backend.SetClock(&Clock);
        App::GameHostOptions options;
        options.ResourceRoot = BuildResources();
        options.DataFolder = Data.Path();
        options.Clock = &Clock;
        Host = std::make_unique<App::GameHost>(std::move(options), Backend);
        Recorder = Host->Loop().AddTickable([this] { FrameTimes.push_back(Clock.NowSeconds()); });
    }
    ~RunningHost() { Recorder.Dispose(); }

    // Runs frames on demand until the clock passes `seconds`.
    void RunUntil(double seconds)
    {
        Host->Run([&] { return Clock.NowSeconds() < seconds; });
    }
};

TEST(HostBackendTests, TheHostRunsFramesOnItsBackendUntilTheBackendQuits)
{
    RunningHost app;
    EXPECT_EQ(app.Host->Screen().Width(), 1080) << "the backend sets the screen";
    EXPECT_EQ(app.Host->Renderer(), nullptr) << "nothing is drawn headless";
    // A held pointer keeps frames coming.
    app.Backend.Press({10.0f, 10.0f});
    auto quit = app.Host->Loop().AddTickable(
        [&]
        {
            if (app.FrameTimes.size() == 3)
            {
                app.Backend.Quit();
            }
        });
    app.Host->Run([&] { return app.FrameTimes.size() < 100; });
    quit.Dispose();

    EXPECT_EQ(app.FrameTimes.size(), 4u) << "the quit queued in the third frame arrives in the fourth";
    EXPECT_TRUE(app.Host->Application().IsQuitRequested());
    EXPECT_NEAR(app.FrameTimes.back(), 3.0 / 60.0, 1e-9) << "at most 60 frames a second";
}

class PressProbe final : public Engine::Scene::Component, public Engine::Events::IPointerDownHandler
{
  public:
    PressProbe(const Engine::Core::ManualClock& clock, std::optional<double>& pressedAt)
        : _clock(clock), _pressedAt(pressedAt)
    {
    }
    void OnPointerDown(const Engine::Events::PointerEventData&) override { _pressedAt = _clock.NowSeconds(); }

  private:
    const Engine::Core::ManualClock& _clock;
    std::optional<double>& _pressedAt;
};

TEST(HostBackendTests, AtRestNoFrameRunsAndAPressReachesItsHandlerInTheFirstFrameAfterIt)
{
    RunningHost app;
    std::optional<double> pressedAt;
    // A card-sized target in the middle of the screen, under the main camera.
    auto& target = app.Host->Scene().CreateObject("Target");
    target.AddComponent<Engine::Events::BoxCollider2D>(Engine::Math::Vector2{1.25f, 1.85f});
    target.AddComponent<PressProbe>(app.Clock, pressedAt);
    const Engine::Math::Vector2 centre{540.0f, 960.0f};
    app.Backend.ArriveAt(2.5, [&] { app.Backend.Press(centre); });
    app.Backend.ArriveAt(2.6, [&] { app.Backend.Release(centre); });

    // Until just before the reporting buffer's first ten-second check, the one wake of a game at rest.
    app.RunUntil(9.0);

    ASSERT_TRUE(pressedAt.has_value());
    EXPECT_DOUBLE_EQ(*pressedAt, 2.5) << "no waiting for a tick";
    ASSERT_GE(app.FrameTimes.size(), 3u);
    EXPECT_EQ(app.FrameTimes[0], 0.0);
    EXPECT_EQ(app.FrameTimes[1], 2.5) << "nothing ran while the game rested";
    for (std::size_t i = 2; i < app.FrameTimes.size(); ++i)
    {
        EXPECT_NEAR(app.FrameTimes[i] - app.FrameTimes[i - 1], 1.0 / 60.0, 1e-9)
            << "while the pointer is held";
    }
    EXPECT_LE(app.FrameTimes.back(), 2.6 + 1.0 / 60.0 + 1e-9) << "and no longer";
    const std::optional<double> next = app.Host->Loop().SecondsUntilNextFrame();
    ASSERT_TRUE(next.has_value());
    EXPECT_NEAR(*next, 10.0 - app.FrameTimes.back(), 1e-6) << "at rest again, until the reporting check";
}

TEST(HostBackendTests, TheMatchClockWakesTheGameOnceASecondAndKeepsTime)
{
    RunningHost app;
    auto module = app.Host->Container().Resolve<Modules::Match::Module::IMatchModule>();
    auto start = module->StartMatch("easy_0");
    ASSERT_TRUE(start.IsCompleted());
    start.GetResult();
    auto clock = module->Current().Info().Timer();
    ASSERT_NE(clock, nullptr);
    app.Host->Step(0.0);
    clock->Resume(); // the first move starts it
    const double resumed = app.Clock.NowSeconds();
    const std::size_t framesBefore = app.FrameTimes.size();

    // Short of the reporting buffer's first check at ten seconds, whose failed send to the unreachable
    // server comes back from the HTTP thread at a moment of its own.
    app.RunUntil(resumed + 9.5);

    const std::vector<double> frames(app.FrameTimes.begin() + static_cast<std::ptrdiff_t>(framesBefore),
                                     app.FrameTimes.end());
    // One frame as the run starts, one as the clock turns to 1 s (at once, as far as the frame rate
    // allows), then one as each second begins.
    ASSERT_EQ(frames.size(), 11u);
    EXPECT_NEAR(frames[1] - resumed, 1.0 / 60.0, 1e-9);
    for (std::size_t i = 2; i < frames.size(); ++i)
    {
        EXPECT_NEAR(frames[i] - resumed, static_cast<double>(i - 1), 0.003) << i;
    }
    EXPECT_EQ(clock->Time().Value().count(), 10) << "9.5 s read 10 s, rounded up";
    EXPECT_EQ(module->Current().GetResult().Time.count(), 10);
}

struct SourceCase
{
    std::string Name;
    std::function<void(App::GameHost&, Engine::Backends::Headless::HeadlessBackend&)> Arrange;
    std::optional<double> Expected;
};

TEST(HostBackendTests, WhatMakesTheNextFrameDue)
{
    const SourceCase cases[] = {
        // The reporting buffer is checked every ten seconds of game time from the start.
        {"at rest", [](App::GameHost&, Engine::Backends::Headless::HeadlessBackend&) {}, 10.0 - 2.0 / 60.0},
        {"the pointer is held",
         [](App::GameHost&, Engine::Backends::Headless::HeadlessBackend& backend) {
             backend.Press({5.0f, 5.0f});
         },
         0.0},
        {"a tween runs",
         [](App::GameHost& host, Engine::Backends::Headless::HeadlessBackend&)
         {
             auto& object = host.Scene().CreateObject("Moving");
             Engine::Tween::TweenLocalMove(host.Tweens(), object.GetTransform(), {1.0f, 0.0f, 0.0f}, 0.5f);
         },
         0.0},
        {"an object is destroyed after the frame was drawn",
         [](App::GameHost& host, Engine::Backends::Headless::HeadlessBackend&)
         {
             auto& object = host.Scene().CreateObject("Leaving");
             host.Step(1.0 / 60.0);
             host.Scene().Destroy(object);
         },
         0.0},
        {"a real-time delay",
         [](App::GameHost&, Engine::Backends::Headless::HeadlessBackend&)
         { Async::Delay(3.0, {}, Async::TimeKind::Real).Forget(); },
         3.0},
    };
    for (const auto& c : cases)
    {
        RunningHost app;
        app.Host->Step(1.0 / 60.0);
        c.Arrange(*app.Host, app.Backend);
        app.Host->Step(1.0 / 60.0);
        const std::optional<double> due = app.Host->Loop().SecondsUntilNextFrame();
        ASSERT_EQ(due.has_value(), c.Expected.has_value()) << c.Name;
        if (due)
        {
            EXPECT_NEAR(*due, *c.Expected, 1.0 / 60.0) << c.Name;
        }
    }
}
} // namespace
} // namespace Vantrel::Tests::E2e
