#pragma once

#include "engine/Core/Clock.h"

#include <chrono>
#include <cstdint>

// The frame clocks as the current frame sees them. The frame loop advances them in step 1 of every
// frame; everything else only reads them. Scaled delta = unscaled delta x time scale; real time since
// start-up counts unscaled seconds and ignores the time scale. UtcNow and LocalNow read the injected
// wall clock.

namespace Engine::Core
{
class Time
{
  public:
    explicit Time(const IWallClock& wallClock) noexcept : _wallClock(&wallClock) {}

    double DeltaTime() const noexcept { return _deltaTime; }
    double UnscaledDeltaTime() const noexcept { return _unscaledDeltaTime; }
    // Scaled seconds since start-up.
    double GameTime() const noexcept { return _gameTime; }
    double UnscaledTime() const noexcept { return _unscaledTime; }
    double RealtimeSinceStartup() const noexcept { return _unscaledTime; }
    std::uint64_t FrameCount() const noexcept { return _frameCount; }

    double TimeScale() const noexcept { return _timeScale; }
    // Negative values are taken as 0.
    void SetTimeScale(double scale) noexcept { _timeScale = scale < 0.0 ? 0.0 : scale; }

    std::chrono::system_clock::time_point UtcNow() const { return _wallClock->UtcNow(); }
    // UTC plus the local offset, as a time point counted in local wall time.
    std::chrono::system_clock::time_point LocalNow() const
    {
        const auto now = _wallClock->UtcNow();
        return now + _wallClock->LocalOffset(now);
    }
    std::chrono::seconds LocalOffset() const { return _wallClock->LocalOffset(_wallClock->UtcNow()); }

    // Step 1 of a frame; called by the frame loop.
    void Advance(double unscaledDelta) noexcept
    {
        _unscaledDeltaTime = unscaledDelta < 0.0 ? 0.0 : unscaledDelta;
        _deltaTime = _unscaledDeltaTime * _timeScale;
        _unscaledTime += _unscaledDeltaTime;
        _gameTime += _deltaTime;
        ++_frameCount;
    }

  private:
    const IWallClock* _wallClock;
    double _deltaTime = 0.0;
    double _unscaledDeltaTime = 0.0;
    double _gameTime = 0.0;
    double _unscaledTime = 0.0;
    double _timeScale = 1.0;
    std::uint64_t _frameCount = 0;
};
} // namespace Engine::Core
