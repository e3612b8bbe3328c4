// A value of the match state that tells its observers about every write (the score and the move count,
// which the game panel shows). It reads and writes like the plain value, so the rules work on it as on an
// int; the screens subscribe through AsReadOnly. Main thread only.
#pragma once

#include "runtime/Async/ReactiveProperty.h"

#include <utility>

namespace Vantrel::Modules::Match::Model
{

template <typename T> class ObservableValue
{
  public:
    ObservableValue() : _property(T{}) {}
    explicit ObservableValue(T value) : _property(std::move(value)) {}
    ObservableValue(const ObservableValue&) = delete;
    ObservableValue& operator=(const ObservableValue&) = delete;

    // Notifies the observers, also when the value does not change.
    ObservableValue& operator=(T value)
    {
        _property.SetValue(std::move(value));
        return *this;
    }
    ObservableValue& operator+=(const T& delta) { return *this = Value() + delta; }

    const T& Value() const noexcept { return _property.Value(); }
    operator T() const { return _property.Value(); }

    // A view that may outlive the value; its streams end when the value is destroyed.
    Async::ReadOnlyReactiveProperty<T> AsReadOnly() const { return _property.AsReadOnly(); }

  private:
    Async::ReactiveProperty<T> _property;
};

} // namespace Vantrel::Modules::Match::Model
