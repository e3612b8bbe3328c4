/*
 * Turns a JSON manifest into a list of sprites over one texture, with an index from name to
 * position for lookups. Load reads the text, loads the picture it names and hands both to Parse,
 * which checks each entry and throws at the first bad one, so no partly filled atlas reaches the
 * caller. Find answers from the index, and Get turns its null into an exception.
 */
#include "engine/Rendering/SpriteAtlas.h"

#include "engine/Rendering/IRenderDevice.h"
#include "engine/Resources/JsonReader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine::Rendering
{
namespace
{
// Reads one required field, turning both a missing key and a failed conversion into
// AtlasFormatError; `where` names the owner in the message. A value that is not an object has no
// keys, so it is reported as lacking the field.
template <typename T> T Field(const nlohmann::json& object, const char* key, const std::string& where)
{
    const auto it = object.find(key);
    if (it == object.end())
        throw AtlasFormatError("atlas manifest: " + where + " has no \"" + key + "\"");
    try
    {
        return it->get<T>();
    }
    catch (const nlohmann::json::exception&)
    {
        throw AtlasFormatError("atlas manifest: \"" + std::string(key) + "\" of " + where +
                               " has the wrong type");
    }
}
} // namespace

SpriteAtlas SpriteAtlas::Parse(std::string_view manifestJson, TextureId texture, int textureWidth,
                               int textureHeight)
{
    nlohmann::json manifest;
    try
    {
        manifest = Resources::ReadJson(manifestJson, "the atlas manifest");
    }
    catch (const Resources::JsonError& error)
    {
        throw AtlasFormatError(error.what());
    }
    if (!manifest.is_object() || !manifest.contains("sprites") || !manifest["sprites"].is_array())
        throw AtlasFormatError("atlas manifest has no \"sprites\" array");

    SpriteAtlas atlas;
    atlas._texture = texture;
    for (const auto& entry : manifest["sprites"])
    {
        Sprite sprite;
        sprite.Name = Field<std::string>(entry, "name", "a sprite");
        const std::string where = "sprite \"" + sprite.Name + "\"";
        const auto rect = Field<nlohmann::json>(entry, "rect", where);
        sprite.Rect = {Field<int>(rect, "x", where), Field<int>(rect, "y", where),
                       Field<int>(rect, "w", where), Field<int>(rect, "h", where)};
        // The rect may touch the texture's edges: in a texture 256 wide, a right side of 256
        // passes and 257 throws.
        if (sprite.Rect.IsEmpty() || sprite.Rect.X < 0 || sprite.Rect.Y < 0 ||
            sprite.Rect.Right() > textureWidth || sprite.Rect.Bottom() > textureHeight)
            throw AtlasFormatError("atlas manifest: the rect of " + where + " lies outside the texture");
        // Without a pivot the sprite keeps its default centre, 0.5 by 0.5.
        if (entry.contains("pivot"))
        {
            const auto pivot = entry["pivot"];
            sprite.PivotX = Field<float>(pivot, "x", where);
            sprite.PivotY = Field<float>(pivot, "y", where);
        }
        sprite.PixelsPerUnit = Field<float>(entry, "pixelsPerUnit", where);
        // World sizes are pixels divided by this value, so zero must not get through.
        if (!(sprite.PixelsPerUnit > 0.0f))
            throw AtlasFormatError("atlas manifest: " + where + " has no positive pixelsPerUnit");
        if (entry.contains("border"))
        {
            const auto border = entry["border"];
            sprite.Border = {Field<int>(border, "left", where), Field<int>(border, "right", where),
                             Field<int>(border, "top", where), Field<int>(border, "bottom", where)};
        }
        sprite.Texture = texture;
        sprite.TextureWidth = textureWidth;
        sprite.TextureHeight = textureHeight;
        // The index stores the position the sprite is about to take, so this must come before
        // push_back. Positions stay right when the vector grows, as pointers would not.
        if (!atlas._byName.emplace(sprite.Name, atlas._sprites.size()).second)
            throw AtlasFormatError("atlas manifest: two sprites are named \"" + sprite.Name + "\"");
        atlas._sprites.push_back(std::move(sprite));
    }
    return atlas;
}

SpriteAtlas SpriteAtlas::Load(const std::filesystem::path& manifestPath, IRenderDevice& device)
{
    std::ifstream file(manifestPath, std::ios::binary);
    if (!file)
        throw AtlasFormatError("cannot open the atlas manifest " + manifestPath.string());
    std::stringstream text;
    text << file.rdbuf();
    const std::string json = text.str();

    std::string imageName;
    try
    {
        // The text is parsed here just for the picture's name, because Parse needs the loaded
        // texture's size to check the rects.
        imageName = Resources::ReadJson(json, "the atlas manifest").at("image").get<std::string>();
    }
    catch (const std::exception&)
    {
        throw AtlasFormatError("atlas manifest " + manifestPath.string() + " names no \"image\"");
    }
    const TextureId texture = device.LoadTexture(manifestPath.parent_path() / imageName);
    const auto size = device.TextureSize(texture);
    return Parse(json, texture, size.W, size.H);
}

const Sprite* SpriteAtlas::Find(std::string_view name) const
{
    const auto it = _byName.find(std::string(name));
    // The pointer leads into the atlas's own list and must not outlive it.
    return it == _byName.end() ? nullptr : &_sprites[it->second];
}

const Sprite& SpriteAtlas::Get(std::string_view name) const
{
    if (const Sprite* sprite = Find(name))
        return *sprite;
    throw std::out_of_range("the atlas has no sprite \"" + std::string(name) + "\"");
}
} // namespace Engine::Rendering
