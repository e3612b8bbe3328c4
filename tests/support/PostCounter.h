#pragma once

#include "runtime/Async/FrameScheduler.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <stdexcept>

// Hands a worker thread's completions to the frame scheduler and counts them, so that a test can wait
// (block, not sleep) until the next one has been posted and then run the frame that drains it.

namespace TestSupport
{
class PostCounter
{
  public:
    explicit PostCounter(Async::FrameScheduler& scheduler) : _scheduler(&scheduler) {}

    std::function<void(std::function<void()>)> Poster()
    {
        return [this](std::function<void()> work)
        {
            _scheduler->Post(std::move(work));
            {
                std::lock_guard lock(_mutex);
                ++_posted;
            }
            _changed.notify_all();
        };
    }

    // Blocks until `count` more posts than were awaited before have arrived; throws when none comes within
    // a minute (a completion that never arrives is a fault, not a slow machine).
    void Wait(std::size_t count = 1)
    {
        std::unique_lock lock(_mutex);
        _awaited += count;
        if (!_changed.wait_for(lock, std::chrono::minutes(1), [this] { return _posted >= _awaited; }))
        {
            throw std::runtime_error("no completion was posted");
        }
    }

  private:
    Async::FrameScheduler* _scheduler;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::size_t _posted = 0;
    std::size_t _awaited = 0;
};
} // namespace TestSupport
