#pragma once

// Reads a sprite atlas (manifest and picture) on a thread of its own from the moment it is made,
// so that decoding the picture overlaps SDL's start and the window's creation; Finish then only
// uploads the pixels to the device and parses the manifest. Make it first thing at start. The
// thread does not take SIGINT or SIGTERM (the SDL backend's signal watch gets them).

#include "engine/Rendering/Image.h"
#include "engine/Rendering/PixelRect.h"
#include "engine/Rendering/SpriteAtlas.h"
#include "engine/Rendering/TextureId.h"

#include <exception>
#include <filesystem>
#include <string>
#include <thread>

namespace Engine::Rendering
{
class IRenderDevice;
}

namespace Engine::Backends::Sdl
{
class AtlasPreload
{
  public:
    explicit AtlasPreload(std::filesystem::path manifest);
    AtlasPreload(const AtlasPreload&) = delete;
    AtlasPreload& operator=(const AtlasPreload&) = delete;
    // Waits for the thread when Finish was not called.
    ~AtlasPreload();

    // What Upload hands over: the manifest's text and the picture as a texture of the device.
    struct Uploaded
    {
        std::string Manifest;
        Rendering::TextureId Texture = Rendering::NoTexture;
        Rendering::PixelSize Size;
    };

    // Waits for the reading to end and uploads the picture; throws what it failed with
    // (AtlasFormatError, ImageCodecError). Once only (Upload or Finish).
    Uploaded Upload(Rendering::IRenderDevice& device);
    // Upload, then the atlas of every sprite of the manifest.
    Rendering::SpriteAtlas Finish(Rendering::IRenderDevice& device);

  private:
    void Read() noexcept;

    std::filesystem::path _manifest;
    std::string _json;
    Rendering::Image _picture;
    std::exception_ptr _error;
    std::thread _thread;
};
} // namespace Engine::Backends::Sdl
