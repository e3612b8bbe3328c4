// The clocks the match engine reads: the match stopwatch (paused and resumed by the game) and the real time
// since start-up that stamps move results. The timer module and the engine provide them when wired.
#pragma once

namespace Vantrel::Modules::Match::Model
{

class IMatchClock
{
  public:
    virtual ~IMatchClock() = default;
    // Seconds of match time so far.
    virtual double Time() const = 0;
};

class IRealTimeSource
{
  public:
    virtual ~IRealTimeSource() = default;
    virtual float RealTimeSinceStartup() const = 0;
};

// A clock that only moves when told to: for tests, tools and the headless player.
class ManualClock final : public IMatchClock, public IRealTimeSource
{
  public:
    double Time() const override { return _seconds; }
    float RealTimeSinceStartup() const override { return static_cast<float>(_seconds); }
    void Set(double seconds) { _seconds = seconds; }
    void Advance(double seconds) { _seconds += seconds; }

  private:
    double _seconds = 0.0;
};

} // namespace Vantrel::Modules::Match::Model
