// Text resources read from a folder on disk (the build's assets/Resources), "<path>.json" for a path
// without extension. A path that would leave the folder is refused; a missing file is a plain miss.
#pragma once

#include "Game/Layout/LayoutSources.h"

#include <filesystem>

namespace Vantrel::Game::Layout
{

class FileLayoutResources final : public ILayoutResources
{
  public:
    explicit FileLayoutResources(std::filesystem::path root) : _root(std::move(root)) {}

    std::optional<std::string> LoadText(std::string_view path) const override;

  private:
    std::filesystem::path _root;
};

} // namespace Vantrel::Game::Layout
