#pragma once

#include <stdexcept>
#include <string>

// A memory pool refused a request: an object returned twice, an object the pool never made, or a
// pool asked to create an object without a way to make one.

namespace Di
{
class PoolError : public std::runtime_error
{
  public:
    explicit PoolError(const std::string& message) : std::runtime_error(message) {}
};
} // namespace Di
