/*
 * Saves an atlas picture as PNG and its manifest as JSON, turning each failure into an
 * AtlasFileError that carries the reason or the path. The functions keep no state; the caller
 * makes the folder first, then writes the files and builds the sprite entries in whatever order it
 * needs.
 */
#include "tools/atlas/AtlasFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fstream>

namespace Tools::Atlas
{
void CreateFolder(const std::filesystem::path& directory)
{
    std::error_code error;
    // The overload with an error code does not throw its own exception for a file system failure,
    // and a folder that already exists is not an error.
    std::filesystem::create_directories(directory, error);
    if (error)
    {
        throw AtlasFileError("cannot create " + directory.string() + ": " + error.message());
    }
}

void WritePng(const Image& picture, const std::filesystem::path& path)
{
    // SDL only reads the pixels here; the cast drops a const it never writes through.
    void* pixels = const_cast<std::uint8_t*>(picture.Bytes().data());
    // The surface borrows the pixels: rows are tightly packed at 4 bytes a pixel, and the picture
    // must outlive the surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.Width(), picture.Height(), 32,
                                                              picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
    {
        throw AtlasFileError(std::string("cannot wrap the atlas picture: ") + SDL_GetError());
    }
    const int saved = IMG_SavePNG(surface, path.string().c_str());
    // Freed before the result is tested, so that the failing path releases it too.
    SDL_FreeSurface(surface);
    if (saved != 0)
    {
        throw AtlasFileError("cannot write " + path.string() + ": " + IMG_GetError());
    }
}

void WriteManifest(const nlohmann::ordered_json& manifest, const std::filesystem::path& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << manifest.dump(2) << '\n';
    // Closing flushes the buffer, so a late failure such as a full disk is seen by the check
    // below.
    out.close();
    if (!out)
    {
        throw AtlasFileError("cannot write " + path.string());
    }
}

nlohmann::ordered_json SpriteManifestEntry(const std::string& name, const std::string& group,
                                           const PixelRect& rect, float pivotX, float pivotY,
                                           int pixelsPerUnit, const std::optional<SliceBorder>& border)
{
    // The ordered type keeps keys in the order they are added, which keeps the written manifest
    // stable.
    nlohmann::ordered_json sprite;
    sprite["name"] = name;
    sprite["group"] = group;
    sprite["rect"] = {{"x", rect.X}, {"y", rect.Y}, {"w", rect.W}, {"h", rect.H}};
    sprite["pivot"] = {{"x", pivotX}, {"y", pivotY}};
    sprite["pixelsPerUnit"] = pixelsPerUnit;
    if (border)
    {
        sprite["border"] = {{"left", border->Left},
                            {"right", border->Right},
                            {"top", border->Top},
                            {"bottom", border->Bottom}};
    }
    return sprite;
}
} // namespace Tools::Atlas
