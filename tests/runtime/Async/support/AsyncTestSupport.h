#pragma once

#include "runtime/Async/FramePhase.h"
#include "runtime/Async/FrameScheduler.h"
#include "runtime/Async/UnobservedErrors.h"

#include <exception>
#include <string>
#include <vector>

// Helpers for driving coroutines frame by frame without a real loop.

namespace AsyncTests
{
// A frame scheduler stepped by hand in the loop's order.
class ManualFrames
{
  public:
    // One whole frame: advance both clocks, drain posted work, run the three phases.
    void Step(double scaledDelta, double unscaledDelta);
    void Step(double delta) { Step(delta, delta); }
    // A frame started by hand: the phases are run by the test itself.
    void Begin(double scaledDelta, double unscaledDelta);

    Async::FrameScheduler Scheduler;
};

// Counts live instances; put one in a coroutine frame to see whether the frame was freed.
class LiveCounter
{
  public:
    explicit LiveCounter(int& live) : _live(&live) { ++*_live; }
    LiveCounter(const LiveCounter& other) : _live(other._live) { ++*_live; }
    LiveCounter& operator=(const LiveCounter&) = delete;
    ~LiveCounter() { --*_live; }

  private:
    int* _live;
};

// Collects what reaches the unobserved-error handler while it lives, then restores the previous one.
class CapturedUnobservedErrors
{
  public:
    CapturedUnobservedErrors();
    CapturedUnobservedErrors(const CapturedUnobservedErrors&) = delete;
    CapturedUnobservedErrors& operator=(const CapturedUnobservedErrors&) = delete;
    ~CapturedUnobservedErrors();

    // The what() texts of the captured errors, in order.
    std::vector<std::string> Messages() const;

  private:
    std::vector<std::exception_ptr> _errors;
    Async::UnobservedErrorHandler _previous;
};
} // namespace AsyncTests
