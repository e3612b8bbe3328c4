#pragma once

// Writing an atlas to disk: its picture as PNG and its manifest as JSON, each checked; throw
// AtlasFileError naming the file that could not be written.

#include "tools/atlas/AtlasPacker.h"
#include "tools/atlas/Image.h"
#include "tools/atlas/Sprite.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace Tools::Atlas
{
class AtlasFileError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// Creates the folder when it is missing.
void CreateFolder(const std::filesystem::path& directory);
void WritePng(const Image& picture, const std::filesystem::path& path);
void WriteManifest(const nlohmann::ordered_json& manifest, const std::filesystem::path& path);

// One sprite of a manifest's "sprites" list (the border only for a sliced sprite).
nlohmann::ordered_json SpriteManifestEntry(const std::string& name, const std::string& group,
                                           const PixelRect& rect, float pivotX, float pivotY,
                                           int pixelsPerUnit, const std::optional<SliceBorder>& border);
} // namespace Tools::Atlas
