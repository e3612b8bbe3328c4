/*
 * Works out which folders a program reads its resources from and keeps its data in. An explicit
 * choice is final: when the option or the variable names a missing folder, the search fails
 * instead of trying the next place. The data folder is returned without checking that it exists.
 */
#include "app/HostPaths.h"

#include "engine/Storage/PlayerPrefs.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace App
{
namespace
{
// The error_code overload turns a failed lookup into false instead of an exception.
bool IsFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}
} // namespace

std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
    {
        throw std::runtime_error("cannot tell where the program lies: " + error.message());
    }
    return program.parent_path();
}

std::filesystem::path FindResourceRoot(const std::optional<std::filesystem::path>& option)
{
    if (option.has_value())
    {
        if (!IsFolder(*option))
        {
            throw std::runtime_error("the resource folder " + option->string() + " does not exist");
        }
        return *option;
    }
    if (const char* variable = std::getenv(ResourcesVariable); variable != nullptr && *variable != '\0')
    {
        const std::filesystem::path root(variable);
        if (!IsFolder(root))
        {
            throw std::runtime_error(std::string("the resource folder ") + ResourcesVariable + "=" +
                                     root.string() + " does not exist");
        }
        return root;
    }
    const std::filesystem::path start = ExecutableFolder();
    // For a program in /b/app this tries /b/app/assets/Resources, /b/assets/Resources and
    // /assets/Resources, in that order.
    for (std::filesystem::path folder = start;; folder = folder.parent_path())
    {
        const std::filesystem::path candidate = folder / "assets" / "Resources";
        if (IsFolder(candidate))
        {
            return candidate;
        }
        // The parent of the root is the root itself, so the loop would not end without this test.
        // It comes after the lookup so that the root is tried too.
        if (folder == folder.root_path() || folder.empty())
        {
            break;
        }
    }
    throw std::runtime_error("no assets/Resources folder above " + start.string() +
                             "; name one with --resources or " + ResourcesVariable);
}

std::filesystem::path FindDataFolder(const std::optional<std::filesystem::path>& option)
{
    if (option.has_value())
    {
        return *option;
    }
    return Engine::Storage::PlayerPrefs::DefaultDataFolder(ApplicationFolderName);
}
} // namespace App
