#pragma once

#include "engine/Rendering/SpriteAtlas.h"

// The screen atlas the build draws (UI/screen_atlas.json and its picture): the buttons, the play
// chooser's plate, the glint, the icons and the sparks of the landing bursts. Headless (no device)
// the sprites carry no texture but keep their sizes.

namespace Engine::Rendering
{
class IRenderDevice;
}
namespace Engine::Resources
{
class ResourceStore;
}

namespace App::Scene
{
inline constexpr const char* ScreenAtlasPath = "UI/screen_atlas";

// Throws Engine::Rendering::AtlasFormatError or Engine::Resources::ResourceError.
Engine::Rendering::SpriteAtlas LoadScreenAtlas(const Engine::Resources::ResourceStore& resources,
                                               Engine::Rendering::IRenderDevice* device);
} // namespace App::Scene
