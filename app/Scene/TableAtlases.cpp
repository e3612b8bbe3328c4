/*
 * Turns one atlas manifest into two sprite atlases over a single texture, by parsing it twice,
 * each time with only one group of sprites left in. Both ways in pass through ReadManifest, which
 * checks the fields the later steps rely on, and end in Split. They differ in where the inputs
 * come from: one reads the file and asks the device for the texture and its size, the other is
 * handed the text, texture and size.
 */
#include "app/Scene/TableAtlases.h"

#include "engine/Rendering/IRenderDevice.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

namespace App::Scene
{
namespace
{
// The manifest with the sprites of one group only.
std::string GroupManifest(const nlohmann::json& manifest, const std::string& group)
{
    // The whole manifest is copied and only its sprite list replaced, so both parses see the same
    // remaining fields.
    nlohmann::json part = manifest;
    nlohmann::json& sprites = part["sprites"];
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& sprite : sprites)
    {
        // A sprite that names no group counts as a card. One with a group other than "card" or
        // "pile" ends up in neither atlas.
        if (sprite.value("group", "card") == group)
        {
            kept.push_back(sprite);
        }
    }
    // `sprites` refers into `part`, so this assignment changes what is dumped below.
    sprites = std::move(kept);
    return part.dump();
}
} // namespace

namespace
{
nlohmann::json ReadManifest(std::string_view text, const std::filesystem::path& manifestPath)
{
    nlohmann::json manifest;
    try
    {
        manifest = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::exception& error)
    {
        throw Engine::Rendering::AtlasFormatError("The card atlas " + manifestPath.string() +
                                                  " is not JSON: " + error.what());
    }
    // The order matters: looking up a key by name throws on a value that is not an object, and on
    // a missing key would insert a null.
    if (!manifest.is_object() || !manifest.contains("sprites") || !manifest["sprites"].is_array() ||
        !manifest.contains("image") || !manifest["image"].is_string())
    {
        throw Engine::Rendering::AtlasFormatError("The card atlas " + manifestPath.string() +
                                                  " has no image or no sprites");
    }
    return manifest;
}

TableAtlases Split(const nlohmann::json& manifest, Engine::Rendering::TextureId texture,
                   Engine::Rendering::PixelSize size)
{
    return {Engine::Rendering::SpriteAtlas::Parse(GroupManifest(manifest, "card"), texture, size.W, size.H),
            Engine::Rendering::SpriteAtlas::Parse(GroupManifest(manifest, "pile"), texture, size.W, size.H)};
}
} // namespace

TableAtlases LoadTableAtlases(const std::filesystem::path& resourceRoot,
                              Engine::Rendering::IRenderDevice* device)
{
    const std::filesystem::path manifestPath = resourceRoot / TableAtlases::ManifestPath;
    std::ifstream file(manifestPath, std::ios::binary);
    if (!file)
    {
        throw std::runtime_error("Cannot open the card atlas " + manifestPath.string());
    }
    std::stringstream text;
    text << file.rdbuf();
    const nlohmann::json manifest = ReadManifest(text.str(), manifestPath);
    Engine::Rendering::TextureId texture = Engine::Rendering::NoTexture;
    // Without a device these sizes are what the sprites are parsed against, 0 for a missing field.
    // With one, the loaded texture's own size replaces them.
    Engine::Rendering::PixelSize size{manifest.value("width", 0), manifest.value("height", 0)};
    if (device != nullptr)
    {
        // The picture's path is taken relative to the manifest's folder, not to the resource root.
        texture = device->LoadTexture(manifestPath.parent_path() / manifest["image"].get<std::string>());
        size = device->TextureSize(texture);
    }
    return Split(manifest, texture, size);
}

TableAtlases SplitTableAtlases(std::string_view manifest, const std::filesystem::path& manifestPath,
                               Engine::Rendering::TextureId texture, Engine::Rendering::PixelSize size)
{
    return Split(ReadManifest(manifest, manifestPath), texture, size);
}
} // namespace App::Scene
