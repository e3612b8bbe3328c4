#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Text and data files under one folder (assets/Resources), looked up by a relative path without the
// extension ("LayoutPresets/Easy/3"). A path that is empty, absolute, holds "..", or that resolves
// (through symbolic links) outside the folder is refused with ResourceError, as is a missing one.
// When several files share the name, the first in name order is taken. Only regular files of at
// most MaxTextBytes are read as text (a FIFO or device never blocks the caller).

namespace Engine::Resources
{
class ResourceError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class ResourceStore
{
  public:
    static constexpr std::size_t MaxTextBytes = 16 * 1024 * 1024;

    explicit ResourceStore(std::filesystem::path root);

    std::string LoadText(std::string_view path) const;
    // The names without extension of the files in a folder ("LayoutPresets/Easy"), in name
    // order; empty when the folder is missing. Throws ResourceError for a path that is refused.
    std::vector<std::string> List(std::string_view folder) const;
    bool Exists(std::string_view path) const;
    // The file a path names; throws ResourceError.
    std::filesystem::path Resolve(std::string_view path) const;

  private:
    std::filesystem::path _root;
};
} // namespace Engine::Resources
