#pragma once

#include <stdexcept>
#include <string>

// A contract could not be resolved: no binding matched, more than one matched, a binding was left
// without a source, a constructor argument was missing or unused, or a dependency cycle was found.
// The message names the contract (by its full type name) and the type being injected into.

namespace Di
{
class ResolveError : public std::runtime_error
{
  public:
    explicit ResolveError(const std::string& message) : std::runtime_error(message) {}
};
} // namespace Di
