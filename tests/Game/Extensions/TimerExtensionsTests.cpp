/*
 * Checks the streams of whole seconds that are derived from a timer, without waiting for real
 * time. A coroutine copies each value of a stream into a vector and raises a flag when the stream
 * ends. The fixture advances a hand-driven clock frame by frame and updates the timer, so the
 * expectations can read the vector right after the frames. Each test starts collecting before it
 * sets the timer going, and disposing of the timer is what ends the stream.
 */
#include "Game/Extensions/TimerExtensions.h"
#include "Modules/Timer/EndlessTimer.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Time.h"
#include "runtime/Async/Task.h"

#include <chrono>
#include <gtest/gtest.h>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using Vantrel::Game::Extensions::TimerExtensions;
using Vantrel::Modules::Timer::EndlessTimer;

// Writes through the pointers whenever a value arrives, so both targets must outlive the
// coroutine. The tests declare them before the task for that reason.
Async::Task<> Collect(Async::AsyncStream<std::chrono::seconds> stream, std::vector<long>* values, bool* ended)
{
    auto reader = stream.GetReader();
    while (true)
    {
        bool hasNext = co_await reader.MoveNext();
        if (!hasNext)
        {
            break;
        }
        values->push_back(static_cast<long>(reader.Current().count()));
    }
    *ended = true;
}

class TimerExtensionsTest : public testing::Test
{
  protected:
    // Frames of `delta` seconds until `total` seconds have passed.
    void Run(double total, double delta)
    {
        // The small margin keeps rounding in the summed deltas from adding a frame: Run(3.0, 0.25)
        // makes 12 frames.
        for (double done = 0; done < total - 1e-9; done += delta)
        {
            _time.Advance(delta);
            _timer->Update();
        }
    }

    Engine::Core::ManualWallClock _wall;
    Engine::Core::Time _time{_wall};
    std::shared_ptr<EndlessTimer> _timer = std::make_shared<EndlessTimer>("gameplayTimer", _time);
};

TEST_F(TimerExtensionsTest, SecondsYieldsEachWholeSecondOnceAndEndsWithTheTimer)
{
    std::vector<long> values;
    bool ended = false;
    auto task = Collect(TimerExtensions::Seconds(_timer), &values, &ended);
    _timer->Start();
    Run(3.0, 0.25);
    // Twelve frames yield four values: the starting 0 and one for each whole second.
    EXPECT_EQ(values, (std::vector<long>{0, 1, 2, 3}));
    EXPECT_FALSE(ended);
    _timer->Dispose();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TimerExtensionsTest, SecondsSkipsValuesSeenBeforeAlsoWhenTheyComeBackLater)
{
    std::vector<long> values;
    bool ended = false;
    auto task = Collect(TimerExtensions::Seconds(_timer), &values, &ended);
    _timer->Start();
    Run(2.0, 0.5);
    // A wall-clock jump during a pause sends the value back to 0, from where it climbs again.
    _timer->Pause();
    _wall.Advance(std::chrono::seconds{10});
    _timer->Resume();
    // The jump counts against the timer: 2 - 10 + 11 = 3. Passing 0, 1 and 2 again adds nothing,
    // and 3 is new.
    Run(11.0, 0.5);
    EXPECT_EQ(_timer->Time().Value(), std::chrono::seconds{3});
    EXPECT_EQ(values, (std::vector<long>{0, 1, 2, 3}));
    _timer->Dispose();
}

TEST_F(TimerExtensionsTest, EveryXSecondsKeepsTheMultiplesOfThePeriod)
{
    std::vector<long> values;
    bool ended = false;
    auto task = Collect(TimerExtensions::EveryXSeconds(_timer, 10), &values, &ended);
    // Resume alone is enough to run a timer that was never started.
    _timer->Resume();
    Run(25.0, 0.25);
    EXPECT_EQ(values, (std::vector<long>{0, 10, 20}));
    _timer->Dispose();
    EXPECT_TRUE(ended);
}
} // namespace
