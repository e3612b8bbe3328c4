#pragma once

#include "runtime/Tween/ITweenCore.h"
#include "runtime/Tween/ValueTraits.h"

#include <functional>
#include <utility>

// A tween core that moves one value from its start (read through a getter when the tween starts)
// to an end value, writing through a setter. An optional resolver may adjust the end once the
// start is known (the shortest-way rotation uses it). The getter and the setter are kept as the
// callables they are (std::function by default), so a lambda is called directly every frame.

namespace Tween
{
template <typename T, typename TGetter = std::function<T()>, typename TSetter = std::function<void(const T&)>>
class ValueCore final : public ITweenCore
{
  public:
    using Getter = TGetter;
    using Setter = TSetter;
    using Resolver = T (*)(const T& start, const T& end);
    using Alive = std::function<bool()>;

    ValueCore(Getter getter, Setter setter, T end, Resolver resolver = nullptr, Alive alive = nullptr)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endArgument(std::move(end)),
          _resolver(resolver), _alive(std::move(alive))
    {
        SetWatchesTarget(static_cast<bool>(_alive));
    }

    void Capture() override
    {
        _start = _getter();
        _end = _relative ? ValueTraits<T>::Add(_start, _endArgument) : _endArgument;
        if (_resolver != nullptr)
        {
            _end = _resolver(_start, _end);
        }
        _change = ValueTraits<T>::Sub(_end, _start);
    }

    void Apply(float k, int cycle) override
    {
        if (cycle == 0)
        {
            _setter(k >= 1.0f ? _end : (k <= 0.0f ? _start : ValueTraits<T>::Lerp(_start, _end, k)));
            return;
        }
        const T offset = ValueTraits<T>::Scale(_change, cycle);
        _setter(
            ValueTraits<T>::Lerp(ValueTraits<T>::Add(_start, offset), ValueTraits<T>::Add(_end, offset), k));
    }

    void Shift(int cycles) override
    {
        const T offset = ValueTraits<T>::Scale(_change, cycles);
        _start = ValueTraits<T>::Add(_start, offset);
        _end = ValueTraits<T>::Add(_end, offset);
    }

    void SetRelative(bool relative) override { _relative = relative; }
    bool IsTargetAlive() const override { return !_alive || _alive(); }

  private:
    Getter _getter;
    Setter _setter;
    T _endArgument;
    Resolver _resolver;
    Alive _alive;
    bool _relative = false;
    T _start{};
    T _end{};
    T _change{};
};
} // namespace Tween
