/*
 * Draws the engine's draw lists with SDL's software renderer, into a window's surface or,
 * offscreen, into a target texture. Textures are kept in a table under ids. A draw walks its list
 * in order: upright quads become rectangle copies, and the other items are gathered into triangle
 * batches. Before a partial redraw, stretched pictures are scaled once into kept textures, which
 * later copies use instead of scaling again. The renderer's target, clip and blend are shared
 * state, so a method must set what it needs before drawing.
 */
#include "engine/backends/sdl/SdlRenderDevice.h"

#include "engine/backends/sdl/SdlImageCodec.h"
#include "engine/backends/sdl/SdlSession.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Engine::Backends::Sdl
{
using Rendering::BlendMode;
using Rendering::Image;
using Rendering::PixelRect;
using Rendering::PixelSize;
using Rendering::TextureId;

// Draw passes the list's vertices to SDL_RenderGeometry through a cast, without copying them.
// These checks stop the build if a layout change would make SDL read a field from the wrong place.
static_assert(sizeof(Rendering::Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Rendering::Vertex, X) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Rendering::Vertex, Tint) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Rendering::Vertex, U) == offsetof(SDL_Vertex, tex_coord));

namespace
{
// Textures made from pixels: the order of the screen's surface and of the render targets.
constexpr std::uint32_t TextureFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_BlendMode ToSdl(BlendMode mode)
{
    switch (mode)
    {
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Opaque:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
    default:
        return SDL_BLENDMODE_BLEND;
    }
}

SDL_Rect ToSdl(const PixelRect& rect)
{
    return {rect.X, rect.Y, rect.W, rect.H};
}

// A screen coordinate cut toward zero, as the rasteriser cuts a copy's rectangle.
int Whole(float value) noexcept
{
    // Casting a float outside int's range is undefined, so far-off coordinates are first pinned to
    // 2^30 on either side. The cut goes toward zero: 3.7 gives 3 and -3.7 gives -3.
    constexpr float Limit = 1 << 30;
    return static_cast<int>(std::clamp(value, -Limit, Limit));
}

// Rounds to the nearest texel edge, so a coordinate that float arithmetic leaves slightly off
// still finds its edge: 0.2499 of 256 texels is 63.97 and gives 64.
int Texel(float coordinate, int size) noexcept
{
    return static_cast<int>(std::lround(coordinate * static_cast<float>(size)));
}

// Scaled copies unused for this many draws (half a second of continuous drawing) are dropped, so
// that a table at rest, drawn seldom, soon holds none.
constexpr std::uint64_t ScaledCopyLifetime = 30;
} // namespace

// With a window, _screen stays unset and the window's own surface is the target; offscreen, Resize
// makes _screen. If this throws, the destructor does not run, and CreateWindowed destroys the
// window itself.
SdlRenderDevice::SdlRenderDevice(SDL_Window* window, PixelSize size) : _window(window)
{
    if (window != nullptr)
    {
        // Draws straight into the window's surface; Present only pushes the damage to the display.
        _renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (_renderer == nullptr)
            throw SdlError("cannot make the software renderer of the window");
        _screenSize = size;
        return;
    }
    // Offscreen the rasteriser draws into render targets only; this surface is never drawn on.
    _dummySurface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_dummySurface == nullptr)
        throw SdlError("cannot make the renderer's surface");
    _renderer = SDL_CreateSoftwareRenderer(_dummySurface);
    if (_renderer == nullptr)
    {
        SDL_FreeSurface(_dummySurface);
        throw SdlError("cannot make the software renderer");
    }
    Resize(size);
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(PixelSize size)
{
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(nullptr, size));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateWindowed(const std::string& title, PixelSize size)
{
    // The window's surface is shown as it is (shared memory with the X server), not uploaded into
    // a GL texture that is then presented whole on every update.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.W, size.H, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr)
        throw SdlError("cannot open a window");
    // On a high-dpi display the surface has more pixels than the size asked for: 800 by 600 points
    // at scale 2 are 1600 by 1200 pixels, and the device counts in pixels.
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    try
    {
        return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(window, {w, h}));
    }
    catch (...)
    {
        SDL_DestroyWindow(window);
        throw;
    }
}

// Textures belong to the renderer that made them and go before it; the renderer draws into the
// surface or window, so those go last.
SdlRenderDevice::~SdlRenderDevice()
{
    for (auto& [key, copy] : _scaled)
        SDL_DestroyTexture(copy.Texture);
    for (auto& [id, entry] : _textures)
        SDL_DestroyTexture(entry.Texture);
    if (_screen != nullptr)
        SDL_DestroyTexture(_screen);
    SDL_DestroyRenderer(_renderer);
    if (_dummySurface != nullptr)
        SDL_FreeSurface(_dummySurface);
    if (_window != nullptr)
        SDL_DestroyWindow(_window);
}

void SdlRenderDevice::Resize(PixelSize size)
{
    if (size.W <= 0 || size.H <= 0)
        throw Rendering::RenderDeviceError("screen size must be positive");
    if (_window != nullptr)
    {
        // The renderer follows the window's new surface by itself.
        _screenSize = size;
        return;
    }
    // The new target is made before the old one goes, so a failure leaves the device with its
    // former screen and size.
    SDL_Texture* screen =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.W, size.H);
    if (screen == nullptr)
        throw SdlError("cannot make the screen target");
    if (_screen != nullptr)
        SDL_DestroyTexture(_screen);
    _screen = screen;
    _screenSize = size;
}

// Takes ownership of the texture. Ids count up and are not given out again after DestroyTexture,
// so an old id fails in Entry instead of naming another texture. Versions start at 1, apart from
// the 0 TextureVersion gives for no texture.
TextureId SdlRenderDevice::Adopt(SDL_Texture* texture, PixelSize size, bool isTarget)
{
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const TextureId id = _nextId++;
    _textures.emplace(id, TextureEntry{texture, size, 1, isTarget});
    return id;
}

TextureId SdlRenderDevice::LoadTexture(const std::filesystem::path& file)
{
    Image pixels;
    try
    {
        pixels = LoadImageFile(file);
    }
    catch (const ImageCodecError& error)
    {
        throw Rendering::RenderDeviceError(std::string("cannot read the picture ") + error.what());
    }
    return CreateTexture(pixels);
}

TextureId SdlRenderDevice::CreateTexture(const Image& pixels)
{
    if (pixels.IsEmpty())
        throw Rendering::RenderDeviceError("cannot make a texture of an empty image");
    // Kept in the screen's own pixel order, so that drawing copies pixels as they are instead of
    // swapping channels for every pixel of every frame; streaming, so an upload converts straight
    // into the texture's memory.
    SDL_Texture* texture = SDL_CreateTexture(_renderer, TextureFormat, SDL_TEXTUREACCESS_STREAMING,
                                             pixels.Width(), pixels.Height());
    if (texture == nullptr)
        throw SdlError("cannot make a texture");
    try
    {
        Upload(texture, pixels);
    }
    catch (...)
    {
        SDL_DestroyTexture(texture);
        throw;
    }
    return Adopt(texture, {pixels.Width(), pixels.Height()}, false);
}

// Writes the texture's whole extent, so the image must have the same size: CreateTexture makes the
// texture to fit, and UpdateTexture checks before calling.
void SdlRenderDevice::Upload(SDL_Texture* texture, const Image& pixels)
{
    void* memory = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &memory, &pitch) == 0)
    {
        const int converted = SDL_ConvertPixels(pixels.Width(), pixels.Height(), SDL_PIXELFORMAT_RGBA32,
                                                pixels.Data(), pixels.Pitch(), TextureFormat, memory, pitch);
        // Unlocked before the result is checked, so that the throw below does not leave the
        // texture locked.
        SDL_UnlockTexture(texture);
        if (converted != 0)
            throw SdlError("cannot convert pixels for a texture");
        return;
    }
    // A render target cannot be locked: convert aside and copy.
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(pixels.Width()) * 4 *
                                        static_cast<std::size_t>(pixels.Height()));
    if (SDL_ConvertPixels(pixels.Width(), pixels.Height(), SDL_PIXELFORMAT_RGBA32, pixels.Data(),
                          pixels.Pitch(), TextureFormat, converted.data(), pixels.Width() * 4) != 0 ||
        SDL_UpdateTexture(texture, nullptr, converted.data(), pixels.Width() * 4) != 0)
        throw SdlError("cannot update a texture");
}

TextureId SdlRenderDevice::CreateRenderTarget(PixelSize size)
{
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.W, size.H);
    if (texture == nullptr)
        throw SdlError("cannot make a render target");
    const TextureId id = Adopt(texture, size, true);
    // A new target's pixels are undefined, so they are cleared to transparent black. The renderer
    // stays bound to this texture afterwards; Draw, ReadPixels and TargetScreen bind their own
    // target.
    SDL_SetRenderTarget(_renderer, texture);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    return id;
}

const SdlRenderDevice::TextureEntry& SdlRenderDevice::Entry(TextureId texture) const
{
    const auto it = _textures.find(texture);
    if (it == _textures.end())
        throw Rendering::RenderDeviceError("no texture " + std::to_string(texture));
    return it->second;
}

void SdlRenderDevice::UpdateTexture(TextureId texture, const Image& pixels)
{
    auto& entry = const_cast<TextureEntry&>(Entry(texture));
    if (pixels.Width() != entry.Size.W || pixels.Height() != entry.Size.H)
        throw Rendering::RenderDeviceError("an update must have the texture's size");
    Upload(entry.Texture, pixels);
    // With the new version, copies scaled from the old pixels no longer match a key. Dropping them
    // as well frees their memory now instead of some draws later.
    ++entry.Version;
    DropScaledCopies(texture);
}

void SdlRenderDevice::DestroyTexture(TextureId texture)
{
    const auto it = _textures.find(texture);
    if (it == _textures.end())
        return;
    DropScaledCopies(texture);
    SDL_DestroyTexture(it->second.Texture);
    _textures.erase(it);
}

PixelSize SdlRenderDevice::TextureSize(TextureId texture) const
{
    return Entry(texture).Size;
}

std::uint64_t SdlRenderDevice::TextureVersion(TextureId texture) const
{
    return texture == Rendering::NoTexture ? 0 : Entry(texture).Version;
}

// Prepares the renderer for a caller that draws with SDL directly. In a window _screen is null,
// which SDL takes as the window's surface; a clip left set would cut the caller's drawing.
SDL_Renderer* SdlRenderDevice::TargetScreen()
{
    SDL_SetRenderTarget(_renderer, _screen);
    SDL_RenderSetClipRect(_renderer, nullptr);
    return _renderer;
}

// Null is a valid result: in a window it stands for the default target. An id that is unknown or
// names an ordinary texture throws, before Draw has changed any pixel.
SDL_Texture* SdlRenderDevice::TargetTexture(TextureId target)
{
    if (target == Rendering::NoTexture)
        return _screen;
    auto& entry = const_cast<TextureEntry&>(Entry(target));
    if (!entry.IsTarget)
        throw Rendering::RenderDeviceError("texture " + std::to_string(target) + " is not a render target");
    return entry.Texture;
}

std::size_t SdlRenderDevice::ScaledKeyHash::operator()(const ScaledKey& key) const noexcept
{
    std::uint64_t h = key.Source * 0x9E3779B97F4A7C15ull ^ key.Version;
    for (const int value : {key.X, key.Y, key.W, key.H, key.TargetW, key.TargetH})
        h = (h ^ static_cast<std::uint32_t>(value)) * 1099511628211ull;
    return static_cast<std::size_t>(h);
}

SdlRenderDevice::CopyRects SdlRenderDevice::RectsOf(const Rendering::UprightQuad& quad,
                                                    PixelSize textureSize) noexcept
{
    CopyRects rects;
    rects.SourceX = Texel(quad.U0, textureSize.W);
    rects.SourceY = Texel(quad.V0, textureSize.H);
    // The size is the difference of two rounded edges, so neighbouring pictures that share an edge
    // neither overlap nor leave a gap. U from 0.3 to 0.5 in 64 texels gives edges 19 and 32, a
    // width of 13.
    rects.SourceW = Texel(quad.U1, textureSize.W) - rects.SourceX;
    rects.SourceH = Texel(quad.V1, textureSize.H) - rects.SourceY;
    // Position and size are cut separately, as the rasteriser does with the rectangle of a projected
    // quad that turns out upright, so that both ways cover the same pixels.
    rects.X = Whole(quad.X);
    rects.Y = Whole(quad.Y);
    // An X of 10.7 with a W of 5.6 covers pixels 10 to 14; cutting the right edge, 16.3, instead
    // would cover one pixel more.
    rects.W = Whole(quad.W);
    rects.H = Whole(quad.H);
    return rects;
}

// Position and tint are left out of the key, so a picture drawn at one size in several places or
// colours shares a single copy.
SdlRenderDevice::ScaledKey SdlRenderDevice::KeyOf(TextureId texture, const TextureEntry& entry,
                                                  const CopyRects& rects) noexcept
{
    return {texture,       entry.Version, rects.SourceX, rects.SourceY,
            rects.SourceW, rects.SourceH, rects.W,       rects.H};
}

void SdlRenderDevice::DropScaledCopies(TextureId source)
{
    for (auto it = _scaled.begin(); it != _scaled.end();)
    {
        if (it->first.Source != source)
        {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.Texture);
        _scaledBytes -= it->second.Bytes;
        it = _scaled.erase(it);
    }
}

void SdlRenderDevice::TrimScaledCopies()
{
    for (auto it = _scaled.begin(); it != _scaled.end();)
    {
        // A copy last used in draw 10 is kept through draw 40 and dropped in draw 41.
        if (it->second.LastUsed + ScaledCopyLifetime >= _draws)
        {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.Texture);
        _scaledBytes -= it->second.Bytes;
        it = _scaled.erase(it);
    }
    // Draw trims before it makes new copies, so one draw can take the total past the budget; the
    // next one then removes the longest unused copies until it fits. With no copies left the total
    // is 0, which ends the loop.
    while (_scaledBytes > ScaledCopyBudget)
    {
        const auto oldest = std::min_element(_scaled.begin(), _scaled.end(),
                                             [](const auto& a, const auto& b)
                                             { return a.second.LastUsed < b.second.LastUsed; });
        SDL_DestroyTexture(oldest->second.Texture);
        _scaledBytes -= oldest->second.Bytes;
        _scaled.erase(oldest);
    }
}

// Scales, ahead of the drawing, the sources of stretched upright quads that touch the area. This
// changes the render target, the clip and the source texture's blend and tint, so it has to run
// before Draw binds its own target.
void SdlRenderDevice::PrepareScaledCopies(const Rendering::DrawList& list, const PixelRect& area)
{
    for (const Rendering::DrawItem& item : list.Items())
    {
        if (!item.Upright || !item.Bounds.Intersects(area))
            continue;
        const TextureEntry& entry = Entry(item.Texture);
        // A render target's pixels change too often to keep scaled pictures of them.
        if (entry.IsTarget)
            continue;
        list.ForEachUprightQuad(
            item,
            [&](const Rendering::UprightQuad& quad)
            {
                const CopyRects rects = RectsOf(quad, entry.Size);
                if (!rects.IsScaled() || rects.W <= 0 || rects.H <= 0 || rects.SourceW <= 0 ||
                    rects.SourceH <= 0 || !area.Intersects({rects.X, rects.Y, rects.W, rects.H}))
                    return;
                const std::size_t bytes =
                    static_cast<std::size_t>(rects.W) * static_cast<std::size_t>(rects.H) * 4u;
                // One copy may take at most a quarter of the budget, so that a large picture does
                // not push out many small ones; a larger one is scaled at each draw. A 400 by 300
                // copy counts 480000 bytes.
                if (bytes > ScaledCopyBudget / 4)
                    return;
                // Finds or reserves the entry in one step. An existing copy only has its last use
                // renewed. A new entry has no texture yet and is erased if none can be made, so
                // that Copy falls back to the source.
                const auto [kept, made] = _scaled.try_emplace(KeyOf(item.Texture, entry, rects));
                kept->second.LastUsed = _draws;
                if (!made)
                    return;
                Uint32 format = 0;
                SDL_QueryTexture(entry.Texture, &format, nullptr, nullptr, nullptr);
                SDL_Texture* scaled =
                    SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, rects.W, rects.H);
                if (scaled == nullptr)
                {
                    _scaled.erase(kept);
                    return;
                }
                // Scaled alone, untinted and unblended, exactly as the rasteriser scales a copy before it
                // blends it; the tint and the blend come when the copy is drawn.
                SDL_SetRenderTarget(_renderer, scaled);
                SDL_RenderSetClipRect(_renderer, nullptr);
                SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
                SDL_RenderClear(_renderer);
                SDL_SetTextureBlendMode(entry.Texture, SDL_BLENDMODE_NONE);
                SDL_SetTextureColorMod(entry.Texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(entry.Texture, 255);
                const SDL_Rect from{rects.SourceX, rects.SourceY, rects.SourceW, rects.SourceH};
                const SDL_Rect to{0, 0, rects.W, rects.H};
                SDL_RenderCopy(_renderer, entry.Texture, &from, &to);
                SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
                kept->second.Texture = scaled;
                kept->second.Bytes = bytes;
                _scaledBytes += bytes;
            });
    }
}

// Draws the visible part of a stretched copy itself where a plain copy would lose it, and returns
// true when nothing is left for the caller to draw. False means a plain copy will do: the
// destination lies wholly inside the clip, or at least one whole texel remains in both directions.
bool SdlRenderDevice::CopyClippedStretch(SDL_Texture* source, const CopyRects& rects) noexcept
{
    const PixelRect destination{rects.X, rects.Y, rects.W, rects.H};
    const PixelRect visible = destination.Intersection(_clip);
    if (visible == destination)
        return false;
    // The rasteriser cuts the source of a clipped scaled copy in proportion, in whole texels: where
    // the visible part takes less than a texel (the stretched middle of a sliced panel, redrawn in
    // part), the cut leaves nothing and the copy is lost. Such a part is drawn texel by texel, each
    // texel stretched over the pixels it covers.
    const long long keptW = static_cast<long long>(visible.W) * rects.SourceW / rects.W;
    // One texel stretched over 100 pixels, 30 of them visible, keeps 30 * 1 / 100 = 0 texels and
    // so takes the path below. The products are formed in 64 bits so that large sizes do not
    // overflow.
    const long long keptH = static_cast<long long>(visible.H) * rects.SourceH / rects.H;
    if (visible.IsEmpty() || (keptW > 0 && keptH > 0))
        return visible.IsEmpty();
    const double pixelsPerTexelX = static_cast<double>(rects.W) / rects.SourceW;
    const double pixelsPerTexelY = static_cast<double>(rects.H) / rects.SourceH;
    // Both sides of a texel come from this one function, so neighbours meet exactly: four texels
    // over 10 pixels have their edges at 0, 2, 5, 7 and 10.
    const auto edge = [](int origin, int texel, double per)
    { return origin + static_cast<int>(std::floor(texel * per)); };
    const int firstX = static_cast<int>(std::floor((visible.X - destination.X) / pixelsPerTexelX));
    const int lastX = static_cast<int>(std::ceil((visible.Right() - destination.X) / pixelsPerTexelX));
    const int firstY = static_cast<int>(std::floor((visible.Y - destination.Y) / pixelsPerTexelY));
    const int lastY = static_cast<int>(std::ceil((visible.Bottom() - destination.Y) / pixelsPerTexelY));
    for (int ty = std::max(firstY, 0); ty < std::min(lastY, rects.SourceH); ++ty)
    {
        for (int tx = std::max(firstX, 0); tx < std::min(lastX, rects.SourceW); ++tx)
        {
            const int x0 = edge(destination.X, tx, pixelsPerTexelX);
            const int x1 = edge(destination.X, tx + 1, pixelsPerTexelX);
            const int y0 = edge(destination.Y, ty, pixelsPerTexelY);
            const int y1 = edge(destination.Y, ty + 1, pixelsPerTexelY);
            const PixelRect part = PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersection(visible);
            // Where the source shrinks, some texels cover no pixel: at half a pixel each, texel 0
            // has both edges at 0.
            if (part.IsEmpty())
                continue;
            const SDL_Rect from{rects.SourceX + tx, rects.SourceY + ty, 1, 1};
            const SDL_Rect to = ToSdl(part);
            SDL_RenderCopy(_renderer, source, &from, &to);
        }
    }
    return true;
}

// Draws one upright quad, from its kept scaled copy if there is one and otherwise from the texture
// itself. Sizes are already cut to whole pixels, so a quad narrower than one pixel draws nothing.
void SdlRenderDevice::Copy(TextureId texture, BlendMode blend, const Rendering::UprightQuad& quad)
{
    const TextureEntry& entry = Entry(texture);
    const CopyRects rects = RectsOf(quad, entry.Size);
    if (rects.W <= 0 || rects.H <= 0 || rects.SourceW <= 0 || rects.SourceH <= 0)
        return;
    SDL_Texture* source = entry.Texture;
    SDL_Rect from{rects.SourceX, rects.SourceY, rects.SourceW, rects.SourceH};
    const SDL_Rect to{rects.X, rects.Y, rects.W, rects.H};
    if (rects.IsScaled())
    {
        const auto kept = _scaled.find(KeyOf(texture, entry, rects));
        if (kept != _scaled.end())
        {
            source = kept->second.Texture;
            from = {0, 0, rects.W, rects.H};
            kept->second.LastUsed = _draws;
        }
    }
    // SDL keeps these settings on the texture, and an earlier quad or the making of a scaled copy
    // may have left other values, so they are set for each copy.
    SDL_SetTextureBlendMode(source, ToSdl(blend));
    SDL_SetTextureColorMod(source, quad.Tint.R, quad.Tint.G, quad.Tint.B);
    SDL_SetTextureAlphaMod(source, quad.Tint.A);
    // A kept copy already has the destination's size, so clipping it loses no texel; only a direct
    // stretch needs the special case.
    if (source == entry.Texture && rects.IsScaled() && CopyClippedStretch(source, rects))
    {
        ++_stats.Copies;
        return;
    }
    SDL_RenderCopy(_renderer, source, &from, &to);
    ++_stats.Copies;
}

void SdlRenderDevice::Draw(TextureId target, const Rendering::DrawList& list, const PixelRect& clip,
                           std::optional<Rendering::Color> clear)
{
    _stats = {};
    ++_draws;
    SDL_Texture* targetTexture = TargetTexture(target);
    const PixelSize size = target == Rendering::NoTexture ? _screenSize : Entry(target).Size;
    const PixelRect whole{0, 0, size.W, size.H};
    const PixelRect area = clip.Intersection(whole);
    if (area.IsEmpty())
        return;
    // Drawing changes a render target's pixels, so its version moves on for whoever compares
    // TextureVersion.
    if (target != Rendering::NoTexture)
        ++_textures.at(target).Version;

    _clip = area;
    TrimScaledCopies();
    // A redraw of the whole target draws everything once: nothing to keep for it.
    if (area != whole)
        PrepareScaledCopies(list, area);

    // Bound only now, because making the scaled copies moves the target and the clip.
    SDL_SetRenderTarget(_renderer, targetTexture);
    const SDL_Rect sdlClip = ToSdl(area);
    SDL_RenderSetClipRect(_renderer, &sdlClip);
    if (clear)
    {
        const auto c = clear->ToRgba8();
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, c.R, c.G, c.B, c.A);
        // A fill keeps to the clip; SDL_RenderClear ignores it and would wipe the pixels outside
        // the area.
        SDL_RenderFillRect(_renderer, &sdlClip);
    }

    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
    const int vertexCount = static_cast<int>(list.Vertices().size());
    const auto& indices = list.Indices();
    TextureId batchTexture = Rendering::NoTexture;
    TextureId lastTexture = Rendering::NoTexture;
    BlendMode batchBlend = BlendMode::Alpha;
    bool anyBatch = false;

    // Sends the gathered indices in one call, with the whole vertex array they point into. It
    // reads the batch's texture and blend, so it must run before those change for the next item.
    auto flush = [&]
    {
        if (_batchIndices.empty())
            return;
        SDL_Texture* texture = nullptr;
        if (batchTexture != Rendering::NoTexture)
        {
            texture = Entry(batchTexture).Texture;
            SDL_SetTextureBlendMode(texture, ToSdl(batchBlend));
        }
        else
        {
            SDL_SetRenderDrawBlendMode(_renderer, ToSdl(batchBlend));
        }
        SDL_RenderGeometry(_renderer, texture, vertices, vertexCount, _batchIndices.data(),
                           static_cast<int>(_batchIndices.size()));
        ++_stats.Batches;
        _batchIndices.clear();
    };

    for (const Rendering::DrawItem& item : list.Items())
    {
        if (!item.Bounds.Intersects(area))
            continue;
        ++_stats.ItemsDrawn;
        if (item.Upright)
        {
            // The items gathered so far lie under this one, so they must be drawn before its
            // copies.
            flush();
            list.ForEachUprightQuad(item, [&](const Rendering::UprightQuad& quad)
                                    { Copy(item.Texture, item.Blend, quad); });
            continue;
        }
        // List order is kept, so only items that follow each other with the same texture and blend
        // share a batch. Textures A, A and B in one blend make two batches and one texture switch.
        if (anyBatch && (item.Texture != batchTexture || item.Blend != batchBlend))
            flush();
        if (!anyBatch || item.Texture != lastTexture)
        {
            if (anyBatch)
                ++_stats.TextureSwitches;
            lastTexture = item.Texture;
        }
        anyBatch = true;
        batchTexture = item.Texture;
        batchBlend = item.Blend;
        _batchIndices.insert(_batchIndices.end(), indices.begin() + item.FirstIndex,
                             indices.begin() + item.FirstIndex + item.IndexCount);
    }
    flush();
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// Returns only the part of the area that lies on the target, so the image can be smaller than
// asked for: 20 pixels from X 90 on a target 100 wide give 10.
Image SdlRenderDevice::ReadPixels(TextureId target, const PixelRect& area)
{
    SDL_Texture* targetTexture = TargetTexture(target);
    const PixelSize size = target == Rendering::NoTexture ? _screenSize : Entry(target).Size;
    const PixelRect rect = area.Intersection({0, 0, size.W, size.H});
    Image image(rect.W, rect.H);
    if (rect.IsEmpty())
        return image;
    SDL_SetRenderTarget(_renderer, targetTexture);
    const SDL_Rect sdlRect = ToSdl(rect);
    if (SDL_RenderReadPixels(_renderer, &sdlRect, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) != 0)
        throw SdlError("cannot read pixels");
    return image;
}

void SdlRenderDevice::Present(const PixelRect& damage)
{
    if (_window == nullptr)
        return;
    const PixelRect rect = damage.Intersection({0, 0, _screenSize.W, _screenSize.H});
    if (rect.IsEmpty())
        return;
    const SDL_Rect sdlRect = ToSdl(rect);
    // SDL may still hold drawing commands in its queue; they must reach the surface before it is
    // shown.
    SDL_RenderFlush(_renderer);
    if (SDL_UpdateWindowSurfaceRects(_window, &sdlRect, 1) != 0)
        throw SdlError("cannot show the window's surface");
}
} // namespace Engine::Backends::Sdl
