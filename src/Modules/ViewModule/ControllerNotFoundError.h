#pragma once

#include <stdexcept>
#include <string>

// Raised when a controller is asked for by an interface that no live controller implements.

namespace Vantrel::Modules::ViewModule
{
class ControllerNotFoundError final : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};
} // namespace Vantrel::Modules::ViewModule
