#pragma once

// What the engine needs of a graphics backend: textures (loaded, made from pixels, or render
// targets), drawing a draw list into the screen or a target within a clip rectangle, reading
// pixels back and showing the damaged part of the screen. The SDL backend implements it with a
// software rasteriser, in a window or on an offscreen surface.

#include "engine/Rendering/Color.h"
#include "engine/Rendering/DrawList.h"
#include "engine/Rendering/Image.h"
#include "engine/Rendering/PixelRect.h"
#include "engine/Rendering/TextureId.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace Engine::Rendering
{
class RenderDeviceError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// Counters of the last Draw call, for benchmarks.
struct DrawStats
{
    int ItemsDrawn = 0;
    int Batches = 0; // calls into the rasteriser; a new batch starts when the texture or blend changes
    int TextureSwitches = 0;
    int Copies = 0; // quads drawn as plain copies of a texture's rectangle
};

class IRenderDevice
{
  public:
    virtual ~IRenderDevice() = default;

    virtual PixelSize ScreenSize() const = 0;

    // Throw RenderDeviceError when the file cannot be read or the texture not made.
    virtual TextureId LoadTexture(const std::filesystem::path& file) = 0;
    virtual TextureId CreateTexture(const Image& pixels) = 0;
    virtual TextureId CreateRenderTarget(PixelSize size) = 0;
    // Replaces a texture's pixels; the image must have the texture's size.
    virtual void UpdateTexture(TextureId texture, const Image& pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual PixelSize TextureSize(TextureId texture) const = 0;
    // Rises whenever the texture's pixels change (an update, a draw into a target).
    virtual std::uint64_t TextureVersion(TextureId texture) const = 0;

    // Draws every item of the list that meets `clip` into `target` (NoTexture: the screen), after
    // filling the clip rectangle with `clear` when one is given. Nothing outside `clip` changes.
    virtual void Draw(TextureId target, const DrawList& list, const PixelRect& clip,
                      std::optional<Color> clear) = 0;
    // Reads a rectangle of the screen or of a render target.
    virtual Image ReadPixels(TextureId target, const PixelRect& area) = 0;
    // Shows the given part of the screen in the window; offscreen it does nothing.
    virtual void Present(const PixelRect& damage) = 0;

    virtual DrawStats LastDrawStats() const = 0;
};
} // namespace Engine::Rendering
