/*
 * Reads a whole JSON file below the root folder into a string, byte for byte, and answers nullopt
 * when it cannot.
 */
#include "Game/Layout/FileLayoutResources.h"

#include <fstream>
#include <sstream>

namespace Vantrel::Game::Layout
{

std::optional<std::string> FileLayoutResources::LoadText(std::string_view path) const
{
    // Normalizing first folds inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
    {
        return std::nullopt;
    }
    std::filesystem::path file = _root / relative;
    file += ".json";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
    {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

} // namespace Vantrel::Game::Layout
