/*
 * Finds files under one root folder by extensionless path and reads them as text. Resolve does the
 * lookup: CheckRelative refuses bad spellings, a directory scan collects candidates, and IsInside
 * tests the chosen file once its symbolic links are resolved. LoadText and Exists build on
 * Resolve, while List applies the same two checks to a folder. The root is fixed at construction,
 * and each call reads the disk afresh.
 */
#include "engine/Resources/ResourceStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Engine::Resources
{
namespace fs = std::filesystem;

// Made canonical once, because IsInside compares it with canonical paths.
ResourceStore::ResourceStore(fs::path root) : _root(fs::weakly_canonical(std::move(root))) {}

namespace
{
bool IsInside(const fs::path& root, const fs::path& candidate)
{
    // Compares whole path components, so with root /a/res the path /a/res2/x is outside although
    // its text starts the same.
    const auto [rootEnd, candidateIt] =
        std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return rootEnd == root.end();
}

void CheckRelative(std::string_view path, const fs::path& root)
{
    const std::string quoted = "resource path \"" + std::string(path) + "\"";
    if (path.empty())
    {
        throw ResourceError("the resource path is empty");
    }
    const fs::path relative(path);
    if (relative.is_absolute() || path.front() == '/')
    {
        throw ResourceError(quoted + " is absolute; resource paths are relative to " + root.string());
    }
    for (const auto& part : relative)
    {
        // Matches a whole component: "a/../b" is refused, "a..b" is allowed. Links are not
        // followed here; callers test those with IsInside.
        if (part == "..")
        {
            throw ResourceError(quoted + " leaves the resource folder");
        }
    }
}

// Closes a descriptor when it goes out of scope.
struct FileDescriptor
{
    int Fd;
    ~FileDescriptor()
    {
        if (Fd >= 0)
        {
            ::close(Fd);
        }
    }
};
} // namespace

fs::path ResourceStore::Resolve(std::string_view path) const
{
    const std::string quoted = "resource path \"" + std::string(path) + "\"";
    CheckRelative(path, _root);
    const fs::path relative(path);
    const fs::path folder = _root / relative.parent_path();
    const std::string stem = relative.filename().string();
    std::error_code error;
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        // The last part of the request is compared whole with the file's stem, so "a.b" finds
        // "a.b.json". Files without an extension do not match.
        if (it->path().stem() == stem && it->path().has_extension() && !it->is_directory())
        {
            matches.push_back(it->path());
        }
    }
    // A missing folder also ends here, since the iterator reports it through `error` and the loop
    // body never runs.
    if (matches.empty())
    {
        throw ResourceError(quoted + " names no file under " + _root.string());
    }
    // Directory order is unspecified; sorting makes the choice repeatable, "3.json" before
    // "3.txt".
    std::sort(matches.begin(), matches.end());
    const fs::path resolved = fs::weakly_canonical(matches.front(), error);
    if (error || !IsInside(_root, resolved))
    {
        throw ResourceError(quoted + " leads outside the resource folder");
    }
    return resolved;
}

// Refused paths give false too. True does not promise that LoadText succeeds, as that also checks
// file type and size.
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
    const std::string quoted = "resource \"" + std::string(path) + "\"";
    // Without O_NONBLOCK opening a FIFO would wait for a writer.
    const FileDescriptor fd{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (fd.Fd < 0)
    {
        throw ResourceError(quoted + " cannot be read: " + std::strerror(errno));
    }
    struct stat status
    {
    };
    // Asks the open descriptor rather than the path, so the answer is about the very file that is
    // read below.
    if (::fstat(fd.Fd, &status) != 0 || !S_ISREG(status.st_mode))
    {
        throw ResourceError(quoted + " is not a regular file");
    }
    if (static_cast<std::size_t>(status.st_size) > MaxTextBytes)
    {
        throw ResourceError(quoted + " is too large (" + std::to_string(status.st_size) + " bytes, at most " +
                            std::to_string(MaxTextBytes) + ")");
    }
    std::string text;
    char buffer[65536];
    for (;;)
    {
        const ssize_t n = ::read(fd.Fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived; try again.
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n < 0)
        {
            throw ResourceError(quoted + " cannot be read: " + std::strerror(errno));
        }
        if (n == 0)
        {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        // A file that grew after it was measured is still held to the cap.
        if (text.size() > MaxTextBytes)
        {
            throw ResourceError(quoted + " is too large (more than " + std::to_string(MaxTextBytes) +
                                " bytes)");
        }
    }
    return text;
}

std::vector<std::string> ResourceStore::List(std::string_view folder) const
{
    CheckRelative(folder, _root);
    std::error_code error;
    // weakly_canonical accepts a path whose tail does not exist, so a missing folder passes this
    // step and yields an empty list below.
    const fs::path resolved = fs::weakly_canonical(_root / fs::path(folder), error);
    if (error || !IsInside(_root, resolved))
    {
        throw ResourceError("resource folder \"" + std::string(folder) +
                            "\" leads outside the resource folder");
    }
    std::vector<std::string> names;
    for (fs::directory_iterator it(resolved, error), end; !error && it != end; it.increment(error))
    {
        if (it->path().has_extension() && it->is_regular_file(error))
        {
            names.push_back(it->path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring repeats, so it relies on the sort. "3.json" and "3.txt"
    // become a single "3".
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}
} // namespace Engine::Resources
