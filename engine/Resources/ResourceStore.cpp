#include "engine/Resources/ResourceStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace Engine::Resources
{
namespace fs = std::filesystem;

ResourceStore::ResourceStore(fs::path root) : _root(fs::weakly_canonical(std::move(root))) {}

namespace
{
bool IsInside(const fs::path& root, const fs::path& candidate)
{
    const auto [rootEnd, candidateIt] =
        std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return rootEnd == root.end();
}
} // namespace

fs::path ResourceStore::Resolve(std::string_view path) const
{
    const std::string quoted = "resource path \"" + std::string(path) + "\"";
    if (path.empty())
    {
        throw ResourceError("the resource path is empty");
    }
    const fs::path relative(path);
    if (relative.is_absolute() || path.front() == '/')
    {
        throw ResourceError(quoted + " is absolute; resource paths are relative to " + _root.string());
    }
    for (const auto& part : relative)
    {
        if (part == "..")
        {
            throw ResourceError(quoted + " leaves the resource folder");
        }
    }
    const fs::path folder = _root / relative.parent_path();
    const std::string stem = relative.filename().string();
    std::error_code error;
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        if (it->path().stem() == stem && it->path().has_extension() && !it->is_directory())
        {
            matches.push_back(it->path());
        }
    }
    if (matches.empty())
    {
        throw ResourceError(quoted + " names no file under " + _root.string());
    }
    std::sort(matches.begin(), matches.end());
    const fs::path resolved = fs::weakly_canonical(matches.front(), error);
    if (error || !IsInside(_root, resolved))
    {
        throw ResourceError(quoted + " leads outside the resource folder");
    }
    return resolved;
}

bool ResourceStore::Exists(std::string_view path) const
{
    try
    {
        Resolve(path);
        return true;
    }
    catch (const ResourceError&)
    {
        return false;
    }
}

std::string ResourceStore::LoadText(std::string_view path) const
{
    const fs::path file = Resolve(path);
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        throw ResourceError("resource \"" + std::string(path) + "\" cannot be read");
    }
    std::stringstream buffer;
    buffer << stream.rdbuf();
    return buffer.str();
}
} // namespace Engine::Resources
