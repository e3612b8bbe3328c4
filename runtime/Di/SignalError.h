#pragma once

#include <stdexcept>
#include <string>

// A signal was fired or subscribed to that is declared neither in the bus's container nor in any
// of its ancestors. The message names the signal's type.

namespace Di
{
class SignalError : public std::runtime_error
{
  public:
    explicit SignalError(const std::string& message) : std::runtime_error(message) {}
};
} // namespace Di
