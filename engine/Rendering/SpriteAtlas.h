#pragma once

// A texture cut into named sprites, read from a manifest: "image" (the picture's file, beside the
// manifest) and "sprites", each with "name", "rect" {x, y, w, h} (pixels, y down from the top),
// "pivot" {x, y} (fractions, y up), "pixelsPerUnit" and, when sliced, "border" {left, right, top,
// bottom}. Sprites keep the manifest's order.

#include "engine/Rendering/Sprite.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine::Rendering
{
class IRenderDevice;

class AtlasFormatError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class SpriteAtlas
{
  public:
    SpriteAtlas() = default;

    // Parses the manifest text for a texture already loaded; throws AtlasFormatError when a field is
    // missing, a rect leaves the texture or two sprites share a name.
    static SpriteAtlas Parse(std::string_view manifestJson, TextureId texture, int textureWidth,
                             int textureHeight);
    // Reads the manifest file and loads its picture into the device.
    static SpriteAtlas Load(const std::filesystem::path& manifestPath, IRenderDevice& device);

    // Null when the atlas has no sprite of that name.
    const Sprite* Find(std::string_view name) const;
    // Throws std::out_of_range naming the sprite when it is missing.
    const Sprite& Get(std::string_view name) const;
    const std::vector<Sprite>& Sprites() const noexcept { return _sprites; }
    TextureId Texture() const noexcept { return _texture; }

  private:
    TextureId _texture = NoTexture;
    std::vector<Sprite> _sprites;
    std::unordered_map<std::string, std::size_t> _byName;
};
} // namespace Engine::Rendering
