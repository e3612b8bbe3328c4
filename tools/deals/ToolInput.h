// What the deal tools read from their command line and from files, with errors that say what was
// wrong: a file that is missing, not a regular file or cannot be read, and an option value that is
// not a whole number in its range. Both raise ToolInputError; the tools print its text and exit
// with status 2.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantrel::Tools::Deals
{

class ToolInputError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// The whole file; `what` names it in the error ("the preset").
std::string ReadInputFile(const std::filesystem::path& path, std::string_view what);

// The value of `option` as a whole number from `min` to `max`; "--max abc" gives
// "--max takes a whole number from 0 to 2147483647, not \"abc\"".
std::int64_t ParseWholeNumber(std::string_view option, std::string_view value, std::int64_t min,
                              std::int64_t max);

// Writes the file, making its folder; raises ToolInputError naming the file when any step fails.
void WriteOutputFile(const std::filesystem::path& path, const std::string& text);

} // namespace Vantrel::Tools::Deals
