#pragma once

// Writing an atlas to disk: its picture as PNG and its manifest as JSON, each checked; throw
// AtlasFileError naming the file that could not be written.

#include "tools/atlas/Image.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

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
} // namespace Tools::Atlas
