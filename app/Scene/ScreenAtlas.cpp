/*
 * Loads the screen atlas with its picture when there is a render device, and from the manifest
 * alone when there is none.
 */
#include "app/Scene/ScreenAtlas.h"

#include "engine/Rendering/IRenderDevice.h"
#include "engine/Resources/JsonReader.h"
#include "engine/Resources/ResourceStore.h"

namespace App::Scene
{
Engine::Rendering::SpriteAtlas LoadScreenAtlas(const Engine::Resources::ResourceStore& resources,
                                               Engine::Rendering::IRenderDevice* device)
{
    if (device != nullptr)
    {
        return Engine::Rendering::SpriteAtlas::Load(resources.Resolve(ScreenAtlasPath), *device);
    }
    const std::string manifest = resources.LoadText(ScreenAtlasPath);
    // No picture is loaded on this path, so the atlas dimensions are read from the manifest first
    // and passed on to Parse with the same text.
    const nlohmann::json size = Engine::Resources::ReadJson(manifest, "the screen atlas manifest");
    return Engine::Rendering::SpriteAtlas::Parse(manifest, Engine::Rendering::NoTexture,
                                                 size.at("width").get<int>(), size.at("height").get<int>());
}
} // namespace App::Scene
