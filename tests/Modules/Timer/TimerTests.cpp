/*
 * Drives the timer module frame by frame on clocks the tests move by hand and checks the
 * whole-second values its timers publish. The interactor creates, finds and removes timers in a
 * shared model, and the tick updates what that model holds, so a test changes timers through the
 * one and sees time pass through the other. A frame moves engine time and the wall clock by the
 * same amount and then ticks; moving the wall clock alone imitates a jump of the system clock.
 * Later tests read the wake time a tick offers to the loop, and run the module from a root
 * container.
 */
#include "Core/CoreInstaller.h"
#include "Core/Logger/IULogger.h"
#include "Core/Logger/ULogger.h"
#include "Core/Logger/ULoggerInstaller.h"
#include "Modules/Timer/EndlessTimer.h"
#include "Modules/Timer/IDurationTimer.h"
#include "Modules/Timer/ITimerModule.h"
#include "Modules/Timer/TimerModuleInstaller.h"
#include "Modules/Timer/TimersInteractor.h"
#include "Modules/Timer/TimersModel.h"
#include "Modules/Timer/TimersTick.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Time.h"
#include "engine/Diagnostics/EngineLog.h"

#include <chrono>
#include <gtest/gtest.h>
#include <limits>

namespace
{
using namespace Vantrel::Modules::Timer;
using Vantrel::Core::Logger::FormatArgs;
using Vantrel::Core::Logger::IULogger;
using Vantrel::Core::Logger::LogLevel;
using namespace std::chrono_literals;
using std::chrono::seconds;

// Keeps what is logged as pairs of level and finished text, so a test can check both the wording
// and that nothing else was logged. It reports each level as enabled, so a caller that asks first
// does not skip its message.
class RecordingLogger final : public IULogger
{
  public:
    const std::string& LoggerName() const override { return _name; }
    bool IsEnabled(LogLevel) const override { return true; }
    void Log(LogLevel level, const std::exception* error, std::string_view format, FormatArgs args) override
    {
        std::string text;
        // The text is built during the call because format is a view, which may not outlive it.
        Vantrel::Core::Logger::AppendComposite(text, format, args);
        if (error != nullptr)
        {
            // An error's message is joined to the line after " | ", so one string comparison
            // covers both.
            text += std::string(" | ") + error->what();
        }
        Lines.emplace_back(level, text);
    }

    std::vector<std::pair<LogLevel, std::string>> Lines;

  private:
    std::string _name = "Timers";
};

class TimerModuleTest : public testing::Test
{
  protected:
    // One frame of `delta` seconds of real time and of wall-clock time, then the module's tick.
    void Frame(double delta)
    {
        // Both clocks move before the tick, so the tick sees the full delta. Moving just one would
        // make a pause, measured on the wall clock, differ from the engine time that passed.
        _time->Advance(delta);
        _wall.Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(delta)));
        _tick.Tick();
    }

    // Declared before the engine time, which takes this clock in its initialiser; members are
    // initialised in order of declaration. In the same way the logger and model come before the
    // interactor and tick that receive them.
    Engine::Core::ManualWallClock _wall{std::chrono::system_clock::time_point{} + 1000h};
    std::shared_ptr<Engine::Core::Time> _time = std::make_shared<Engine::Core::Time>(_wall);
    std::shared_ptr<RecordingLogger> _logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<TimersModel> _model = std::make_shared<TimersModel>();
    TimersInteractor _timers{_logger, _model, _time};
    TimersTick _tick{_logger, _model};
};

// The 3 s before the first Resume are not counted. After it, 0.2 s rounds up to 1 s and 1.2 s to 2
// s.
TEST_F(TimerModuleTest, AStopwatchWaitsForItsFirstResumeAndRoundsUp)
{
    auto watch = _timers.CreateEndless("gameplayTimer");
    Frame(3.0);
    EXPECT_EQ(watch->Time().Value(), 0s);
    EXPECT_FALSE(watch->IsTicking());
    watch->Resume();
    EXPECT_TRUE(watch->IsTicking());
    Frame(0.2);
    EXPECT_EQ(watch->Time().Value(), 1s);
    Frame(1.0);
    EXPECT_EQ(watch->Time().Value(), 2s);
}

// Running time is 2.5 s before the pause and 2.75 s after the next quarter second, both shown as 3
// s; another half second makes 3.25 s, shown as 4 s. Counting the 5 s pause would give 8 s at the
// first check after Resume.
TEST_F(TimerModuleTest, APauseFreezesTheValueAndItsWallClockLengthIsNotCounted)
{
    auto watch = _timers.CreateEndless("w");
    watch->Start();
    Frame(2.5);
    EXPECT_EQ(watch->Time().Value(), 3s);
    watch->Pause();
    Frame(5.0);
    EXPECT_EQ(watch->Time().Value(), 3s);
    EXPECT_FALSE(watch->IsTicking());
    watch->Resume();
    Frame(0.25);
    EXPECT_EQ(watch->Time().Value(), 3s);
    Frame(0.5);
    EXPECT_EQ(watch->Time().Value(), 4s);
}

TEST_F(TimerModuleTest, ASecondPauseKeepsTheFirstStampAndResumeWithoutPauseDoesNothing)
{
    auto watch = _timers.CreateEndless("w");
    watch->Start();
    Frame(1.5);
    watch->Resume(); // not paused: no effect
    watch->Pause();
    Frame(4.0);
    // Had this call replaced the first stamp, just the last 4 s would be left out and the watch
    // would show 6 s.
    watch->Pause();
    Frame(4.0);
    watch->Resume();
    Frame(0.1);
    // 1.6 s of running time: the whole 8 s pause is left out.
    EXPECT_EQ(watch->Time().Value(), 2s);
}

TEST_F(TimerModuleTest, AStopwatchNeverGoesBelowZeroWhenTheWallClockJumpsDuringAPause)
{
    auto watch = _timers.CreateEndless("w");
    watch->Start();
    Frame(2.0);
    watch->Pause();
    // The wall clock alone moves by an hour, so the pause measures 3601 s while engine time
    // advances 4 s in the whole test. The difference is negative and the value is held at 0 s.
    _wall.Advance(1h);
    Frame(1.0);
    watch->Resume();
    Frame(1.0);
    EXPECT_EQ(watch->Time().Value(), 0s);
}

// The remaining time is rounded up: 2.5 s shows as 3 s, 0.5 s as 1 s, and exactly 0 ends the
// timer.
TEST_F(TimerModuleTest, ACountDownFinishesAndLeavesTheModuleInTheSameFrame)
{
    auto timer = _timers.CreateWithDuration("hint", 2.5s);
    auto countDown = std::dynamic_pointer_cast<IDurationTimer>(timer);
    ASSERT_NE(countDown, nullptr);
    EXPECT_EQ(timer->Time().Value(), 3s);
    bool sawFinished = false;
    // The flag is latched with |=, so a later false could not hide that the end was announced.
    auto subscription = countDown->IsFinished().Subscribe([&](bool finished) { sawFinished |= finished; });
    Frame(2.0);
    EXPECT_EQ(timer->Time().Value(), 1s);
    EXPECT_TRUE(_timers.Exists("hint"));
    Frame(0.5);
    EXPECT_EQ(timer->Time().Value(), 0s);
    EXPECT_TRUE(sawFinished);
    // No further frame runs before these checks: the tick that reaches zero also takes the timer
    // out of the model and disposes its value. The holder can still read the final 0 s.
    EXPECT_FALSE(_timers.Exists("hint"));
    EXPECT_TRUE(timer->Time().IsDisposed());
}

// An id is shared by both kinds of timer. Asking for the kind that exists returns that same timer,
// and asking for the other kind returns null.
TEST_F(TimerModuleTest, CreatingAnExistingIdWarnsAndReturnsTheExistingTimer)
{
    auto countDown = _timers.CreateWithDuration("t", 10s);
    EXPECT_EQ(_timers.CreateEndless("t"), nullptr);
    EXPECT_EQ(_timers.CreateWithDuration("t", 1s), countDown);
    auto watch = _timers.CreateEndless("w");
    EXPECT_EQ(_timers.CreateEndless("w"), watch);
    EXPECT_EQ(_timers.TryGetEndless("t"), nullptr);
    EXPECT_EQ(_timers.TryGetEndless("w"), watch);
    // The three warnings come from the three repeated create calls. TryGetEndless adds none, even
    // when the id belongs to a countdown.
    ASSERT_EQ(_logger->Lines.size(), 3u);
    for (const auto& [level, text] : _logger->Lines)
    {
        EXPECT_EQ(level, LogLevel::Warning);
    }
    EXPECT_EQ(_logger->Lines[0].second, "Attempt to create timer that already exists. Id: t");
}

TEST_F(TimerModuleTest, ATimerDisposedByItsHolderIsGoneAndItsIdFreeAtOnce)
{
    auto watch = _timers.CreateEndless("gameplayTimer");
    watch->Dispose();
    EXPECT_EQ(_timers.TryGet("gameplayTimer"), nullptr);
    auto next = _timers.CreateEndless("gameplayTimer");
    // The old watch is still held here, so a new timer cannot reuse its address and make this
    // comparison misleading.
    EXPECT_NE(next, watch);
    EXPECT_TRUE(_logger->Lines.empty());
}

TEST_F(TimerModuleTest, RemoveDisposesKnownTimersAndWarnsForUnknownOnes)
{
    auto watch = _timers.CreateEndless("w");
    EXPECT_TRUE(_timers.Remove("w"));
    EXPECT_TRUE(watch->Time().IsDisposed());
    // The first Remove logs nothing; this second one finds no timer, returns false and writes the
    // single warning checked below.
    EXPECT_FALSE(_timers.Remove("w"));
    ASSERT_EQ(_logger->Lines.size(), 1u);
    EXPECT_EQ(_logger->Lines[0],
              std::make_pair(LogLevel::Warning, std::string("Attempt to remove timer that doesn't exist.")));
}

TEST_F(TimerModuleTest, AnObserverErrorIsLoggedAndTheNextFrameGoesOn)
{
    auto watch = _timers.CreateEndless("w");
    watch->Start();
    bool fail = true;
    auto subscription = watch->Time().Subscribe(
        [&](const seconds&)
        {
            if (fail)
            {
                fail = false;
                // Thrown once, from inside the tick's update. The tick must catch it and log it as
                // an error, since an exception leaving Frame would end the test.
                throw std::runtime_error("observer");
            }
        });
    Frame(1.0);
    ASSERT_EQ(_logger->Lines.size(), 1u);
    EXPECT_EQ(
        _logger->Lines[0],
        std::make_pair(LogLevel::Error, std::string("Error during timers update\\cleanup. | observer")));
    Frame(1.0);
    // The watch keeps its running time through the failed update, so two frames of 1 s give 2 s
    // and no second log line.
    EXPECT_EQ(watch->Time().Value(), 2s);
    EXPECT_EQ(_logger->Lines.size(), 1u);
}

TEST_F(TimerModuleTest, ObserversMayCreateAndRemoveTimersWhileTheyAreUpdated)
{
    auto first = _timers.CreateEndless("first");
    auto second = _timers.CreateEndless("second");
    first->Start();
    second->Start();
    auto subscription = first->Time().Subscribe(
        [&](const seconds&)
        {
            // Both calls change the set of timers while the tick is working through it, and the
            // removed timer is itself running and due for an update in that tick.
            _timers.Remove("second");
            _timers.CreateEndless("third");
        });
    Frame(1.0);
    EXPECT_TRUE(_timers.Exists("first"));
    EXPECT_FALSE(_timers.Exists("second"));
    EXPECT_TRUE(_timers.Exists("third"));
    // An empty log also shows that the observer ran once: a second run would warn about removing
    // an unknown timer and creating an existing one.
    EXPECT_TRUE(_logger->Lines.empty());
}

// The tick ends timers it did not create: the unstarted stopwatch and the running countdown are
// both disposed, and the model is left empty.
TEST_F(TimerModuleTest, DisposingTheTickDisposesEveryTimer)
{
    auto watch = _timers.CreateEndless("w");
    auto countDown = _timers.CreateWithDuration("c", 5s);
    _tick.Dispose();
    EXPECT_TRUE(watch->Time().IsDisposed());
    EXPECT_TRUE(countDown->Time().IsDisposed());
    EXPECT_TRUE(_model->Timers().empty());
}

// Where the tick declares its next wake.
class RecordingWakes final : public Engine::Core::IFrameWakes
{
  public:
    Lifetime::Subscription AddWakeSource(WakeSource source) override
    {
        Source = std::move(source);
        // Ending the subscription clears the source, which lets a test see that the tick has left.
        // The callback holds a bare this, so the recorder must outlive the subscription.
        return Lifetime::Subscription([this] { Source = nullptr; });
    }
    void RequestFrame() noexcept override {}
    // Returns the seconds until the next wake, or infinity when no timer needs one. Empty while no
    // tick is registered.
    WakeSource Source;
};

TEST_F(TimerModuleTest, TheTickWakesTheLoopWhenAValueChangesAndNotBefore)
{
    auto wakes = std::make_shared<RecordingWakes>();
    // A second tick on the fixture's model. It is asked for wake times but never ticked; Frame
    // still updates the timers through the fixture's own tick.
    TimersTick tick{_logger, _model, {wakes}};
    ASSERT_TRUE(wakes->Source);
    constexpr double Never = std::numeric_limits<double>::infinity();
    constexpr double Margin = Timer::ChangeMargin;

    auto watch = _timers.CreateEndless("gameplayTimer");
    EXPECT_EQ(wakes->Source(), Never) << "not started";
    watch->Resume();
    EXPECT_NEAR(wakes->Source(), Margin, 1e-12) << "it reads 1 s just after it starts";
    Frame(0.2);
    EXPECT_EQ(watch->Time().Value(), 1s);
    const double untilTwo = wakes->Source();
    EXPECT_NEAR(untilTwo, 0.8 + Margin, 1e-9);
    // Running time becomes 1 s less one margin, which still rounds up to 1 s. The next wake is
    // then two margins away and lands just past 1 s, where the value turns to 2 s.
    Frame(untilTwo - 2 * Margin);
    EXPECT_EQ(watch->Time().Value(), 1s) << "a frame woken early sees no change";
    Frame(wakes->Source());
    EXPECT_EQ(watch->Time().Value(), 2s);
    watch->Pause();
    EXPECT_EQ(wakes->Source(), Never) << "paused";

    auto countDown = _timers.CreateWithDuration("c", 2500ms);
    EXPECT_NEAR(wakes->Source(), 0.5 + Margin, 1e-9) << "3 s drops to 2 s after half a second";
    Frame(wakes->Source());
    EXPECT_EQ(countDown->Time().Value(), 2s);
    // The last wake left 2 s less one margin, so this frame leaves 1 s less two margins, shown as
    // 1 s. The following wake comes one margin after the end and finishes the timer.
    Frame(1.0 + Margin);
    EXPECT_EQ(countDown->Time().Value(), 1s);
    Frame(wakes->Source());
    EXPECT_FALSE(_timers.Exists("c")) << "its end is a wake too";
    // The paused stopwatch is still in the model, but it asks for no wake.
    EXPECT_EQ(wakes->Source(), Never);

    tick.Dispose();
    EXPECT_FALSE(wakes->Source) << "the tick leaves the loop when it is disposed";
}

TEST(TimerModuleInstallerTest, TheRootTicksTheExposedModule)
{
    // The logger's state is static and outlives the container, so it is reset before and after the
    // test to keep other tests apart from it.
    Vantrel::Core::Logger::ULogger::Reset();
    Engine::Core::ManualWallClock wall;
    auto time = std::make_shared<Engine::Core::Time>(wall);
    Di::DiContainer root;
    root.Bind<Engine::Diagnostics::EngineLog>().FromInstance(
        std::make_shared<Engine::Diagnostics::EngineLog>());
    root.Bind<Engine::Core::Time>().FromInstance(time);
    Vantrel::Core::CoreInstaller::Install(root);
    Vantrel::Core::Logger::ULoggerInstaller::Install(root);
    TimerModuleInstaller::Install(root);
    root.Initialize();

    auto module = root.Resolve<ITimerModule>();
    auto watch = module->CreateEndless("gameplayTimer");
    watch->Resume();
    // Engine time alone is enough for a watch that has not been paused; the wall clock stays
    // still.
    time->Advance(1.5);
    root.Tick();
    EXPECT_EQ(watch->Time().Value(), 2s);
    // The root offers the module's interface but not the model or tick behind it, yet its Tick and
    // Dispose calls reach them, as the value of 2 s and the disposed timer show.
    EXPECT_EQ(root.TryResolve<TimersModel>(), nullptr);
    EXPECT_EQ(root.TryResolve<TimersTick>(), nullptr);
    root.Dispose();
    EXPECT_TRUE(watch->Time().IsDisposed());
    root.LateDispose();
    Vantrel::Core::Logger::ULogger::Reset();
}
} // namespace
