#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// Errors for arguments the helpers of this library refuse: a text that names no enumeration value,
// a missing text, a value outside its range, and a text that does not parse as its type.

namespace Extensions
{
class InvalidEnumArgumentError : public std::invalid_argument
{
  public:
    using std::invalid_argument::invalid_argument;
};

class ArgumentNullError : public std::invalid_argument
{
  public:
    ArgumentNullError(std::string paramName, const std::string& message)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName))
    {
    }

    const std::string& ParamName() const noexcept { return _paramName; }

  private:
    std::string _paramName;
};
class ArgumentOutOfRangeError : public std::out_of_range
{
  public:
    // An empty paramName leaves the argument unnamed.
    ArgumentOutOfRangeError(std::string paramName, const std::string& message)
        : std::out_of_range(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName))
    {
    }

    const std::string& ParamName() const noexcept { return _paramName; }

  private:
    std::string _paramName;
};

class FormatError : public std::invalid_argument
{
  public:
    using std::invalid_argument::invalid_argument;
};
} // namespace Extensions
