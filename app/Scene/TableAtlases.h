#pragma once

#include "engine/Rendering/PixelRect.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Rendering/TextureId.h"

#include <filesystem>
#include <string_view>

// The card atlas the build draws (Cards/card_atlas.json and its picture) as the table uses it: the
// card sprites, from which the card skin assembles the faces, and the pile sprites (the pile marks
// and the drop highlight), the two groups of the manifest over one texture. Headless (no device) the
// sprites carry no texture but keep their sizes, so the table is laid out the same.

namespace Engine::Rendering
{
class IRenderDevice;
}

namespace App::Scene
{
struct TableAtlases
{
    static constexpr const char* ManifestPath = "Cards/card_atlas.json";

    Engine::Rendering::SpriteAtlas Cards;
    Engine::Rendering::SpriteAtlas Piles;
};

// Throws Engine::Rendering::AtlasFormatError for a manifest that does not read, std::runtime_error
// when it cannot be opened.
TableAtlases LoadTableAtlases(const std::filesystem::path& resourceRoot,
                              Engine::Rendering::IRenderDevice* device);
// The same from a manifest already read (`manifestPath` names it in errors) and its picture already
// made a texture of `size` (Engine::Backends::Sdl::AtlasPreload).
TableAtlases SplitTableAtlases(std::string_view manifest, const std::filesystem::path& manifestPath,
                               Engine::Rendering::TextureId texture, Engine::Rendering::PixelSize size);
} // namespace App::Scene
