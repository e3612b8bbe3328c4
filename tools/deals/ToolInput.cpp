/*
 * Turns bad command-line values and failed file access into ToolInputError, with messages that
 * name the option or the path. Files are read and written whole and in binary, so line ends pass
 * through unchanged. The functions share no state and may be called in any order.
 */
#include "ToolInput.h"

#include "engine/Resources/Utf8Text.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Vantrel::Tools::Deals
{

std::string ReadInputFile(const std::filesystem::path& path, std::string_view what)
{
    const std::string named = std::string(what) + " " + path.string();
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error)
    {
        throw ToolInputError("cannot read " + named + ": " + error.message());
    }
    // A directory has a status without error, so it is turned away here, before the stream is
    // opened.
    if (!std::filesystem::is_regular_file(status))
    {
        throw ToolInputError("cannot read " + named + ": it is not a regular file");
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
    {
        throw ToolInputError("cannot read " + named + ": " + std::strerror(errno));
    }
    std::string text{std::istreambuf_iterator<char>(stream), {}};
    if (stream.bad())
    {
        throw ToolInputError("cannot read " + named + ": " + std::strerror(errno));
    }
    return text;
}

std::int64_t ParseWholeNumber(std::string_view option, std::string_view value, std::int64_t min,
                              std::int64_t max)
{
    std::int64_t number = 0;
    // from_chars stops at the first character that is no digit, so the end pointer is compared
    // too: "12x" yields 12 but stops at x and is refused. Empty text and a number too large for 64
    // bits come back through ec.
    const auto parsed = std::from_chars(value.data(), value.data() + value.size(), number);
    if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() || number < min || number > max)
    {
        throw ToolInputError(std::string(option) + " takes a whole number from " + std::to_string(min) +
                             " to " + std::to_string(max) + ", not " + Engine::Resources::QuotePrefix(value));
    }
    return number;
}

void WriteOutputFile(const std::filesystem::path& path, const std::string& text)
{
    std::error_code error;
    if (path.has_parent_path())
    {
        std::filesystem::create_directories(path.parent_path(), error);
        if (error)
        {
            throw ToolInputError("cannot create the folder of " + path.string() + ": " + error.message());
        }
    }
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    if (!stream)
    {
        throw ToolInputError("cannot write " + path.string() + ": " + std::strerror(errno));
    }
    stream << text;
    // Buffered text may reach the file only on close, so the stream is closed by hand and tested
    // afterwards; a failure inside the destructor would go unnoticed.
    stream.close();
    if (!stream)
    {
        throw ToolInputError("cannot write " + path.string() + ": " + std::strerror(errno));
    }
}

} // namespace Vantrel::Tools::Deals
