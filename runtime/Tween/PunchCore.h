#pragma once

#include "runtime/Tween/ITweenCore.h"

#include <functional>
#include <utility>

// A tween core that swings a value away from its start by a punch and back, oscillating: the first
// swing goes the full punch forward, each later swing is smaller and turns back, and the tween
// ends exactly on the start value. Vibrato is the number of swings per second; elasticity (0..1)
// scales how far the swings go past the start on the way back (0: never past it).

namespace Tween
{
// The share of the punch at progress k: 1 after the first swing, 0 at k = 0 and k = 1.
float PunchOffset(float k, int vibrato, float elasticity, float duration) noexcept;

template <typename T> class PunchCore final : public ITweenCore
{
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Alive = std::function<bool()>;

    PunchCore(Getter getter, Setter setter, T punch, float duration, int vibrato, float elasticity,
              Alive alive = nullptr)
        : _getter(std::move(getter)), _setter(std::move(setter)), _punch(std::move(punch)),
          _duration(duration), _vibrato(vibrato), _elasticity(elasticity), _alive(std::move(alive))
    {
        SetWatchesTarget(static_cast<bool>(_alive));
    }

    void Capture() override { _start = _getter(); }

    void Apply(float k, int /*cycle*/) override
    {
        if (k <= 0.0f || k >= 1.0f)
        {
            _setter(_start);
            return;
        }
        _setter(_start + _punch * PunchOffset(k, _vibrato, _elasticity, _duration));
    }

    // A punch ends where it began, so an incremental cycle adds nothing.
    void Shift(int /*cycles*/) override {}
    bool IsTargetAlive() const override { return !_alive || _alive(); }

  private:
    Getter _getter;
    Setter _setter;
    T _punch;
    float _duration;
    int _vibrato;
    float _elasticity;
    Alive _alive;
    T _start{};
};
} // namespace Tween
