#pragma once

#include <chrono>

// The clocks the engine reads, as interfaces so that tests set them by hand.
//   IClock: monotonic seconds for the frame loop's real time.
//   IWallClock: the calendar time (UTC) and the local zone's offset from it.

namespace Engine::Core
{
class IClock
{
  public:
    virtual ~IClock() = default;
    virtual double NowSeconds() const = 0;
};

class SteadyClock final : public IClock
{
  public:
    double NowSeconds() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

class ManualClock final : public IClock
{
  public:
    double NowSeconds() const override { return _now; }
    void Advance(double seconds) noexcept { _now += seconds; }

  private:
    double _now = 0.0;
};

class IWallClock
{
  public:
    virtual ~IWallClock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // Local time minus UTC at that moment (daylight saving included).
    virtual std::chrono::seconds LocalOffset(std::chrono::system_clock::time_point at) const = 0;
};

// The system clock and the process's time zone (TZ).
class SystemWallClock final : public IWallClock
{
  public:
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds LocalOffset(std::chrono::system_clock::time_point at) const override;
};

class ManualWallClock final : public IWallClock
{
  public:
    explicit ManualWallClock(std::chrono::system_clock::time_point now = {},
                             std::chrono::seconds offset = std::chrono::seconds{0}) noexcept
        : _now(now), _offset(offset)
    {
    }
    std::chrono::system_clock::time_point UtcNow() const override { return _now; }
    std::chrono::seconds LocalOffset(std::chrono::system_clock::time_point) const override { return _offset; }
    void Set(std::chrono::system_clock::time_point now) noexcept { _now = now; }
    void Advance(std::chrono::system_clock::duration by) noexcept { _now += by; }
    void SetOffset(std::chrono::seconds offset) noexcept { _offset = offset; }

  private:
    std::chrono::system_clock::time_point _now;
    std::chrono::seconds _offset;
};
} // namespace Engine::Core
