#include "engine/backends/sdl/SdlRenderDevice.h"

#include "engine/backends/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstddef>

namespace Engine::Backends::Sdl
{
using Rendering::BlendMode;
using Rendering::Image;
using Rendering::PixelRect;
using Rendering::PixelSize;
using Rendering::TextureId;

static_assert(sizeof(Rendering::Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Rendering::Vertex, X) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Rendering::Vertex, Tint) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Rendering::Vertex, U) == offsetof(SDL_Vertex, tex_coord));

namespace
{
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
} // namespace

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

SdlRenderDevice::~SdlRenderDevice()
{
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
    SDL_Texture* screen =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.W, size.H);
    if (screen == nullptr)
        throw SdlError("cannot make the screen target");
    if (_screen != nullptr)
        SDL_DestroyTexture(_screen);
    _screen = screen;
    _screenSize = size;
}

TextureId SdlRenderDevice::Adopt(SDL_Texture* texture, PixelSize size, bool isTarget)
{
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const TextureId id = _nextId++;
    _textures.emplace(id, TextureEntry{texture, size, 1, isTarget});
    return id;
}

TextureId SdlRenderDevice::LoadTexture(const std::filesystem::path& file)
{
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (surface == nullptr)
        throw Rendering::RenderDeviceError("cannot read the picture " + file.string() + ": " +
                                           IMG_GetError());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    const PixelSize size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (texture == nullptr)
        throw SdlError("cannot make a texture of " + file.string());
    return Adopt(texture, size, false);
}

TextureId SdlRenderDevice::CreateTexture(const Image& pixels)
{
    if (pixels.IsEmpty())
        throw Rendering::RenderDeviceError("cannot make a texture of an empty image");
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.Width(), pixels.Height());
    if (texture == nullptr)
        throw SdlError("cannot make a texture");
    SDL_UpdateTexture(texture, nullptr, pixels.Data(), pixels.Pitch());
    return Adopt(texture, {pixels.Width(), pixels.Height()}, false);
}

TextureId SdlRenderDevice::CreateRenderTarget(PixelSize size)
{
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.W, size.H);
    if (texture == nullptr)
        throw SdlError("cannot make a render target");
    const TextureId id = Adopt(texture, size, true);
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
    if (SDL_UpdateTexture(entry.Texture, nullptr, pixels.Data(), pixels.Pitch()) != 0)
        throw SdlError("cannot update a texture");
    ++entry.Version;
}

void SdlRenderDevice::DestroyTexture(TextureId texture)
{
    const auto it = _textures.find(texture);
    if (it == _textures.end())
        return;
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

SDL_Renderer* SdlRenderDevice::TargetScreen()
{
    SDL_SetRenderTarget(_renderer, _screen);
    SDL_RenderSetClipRect(_renderer, nullptr);
    return _renderer;
}

SDL_Texture* SdlRenderDevice::TargetTexture(TextureId target)
{
    if (target == Rendering::NoTexture)
        return _screen;
    auto& entry = const_cast<TextureEntry&>(Entry(target));
    if (!entry.IsTarget)
        throw Rendering::RenderDeviceError("texture " + std::to_string(target) + " is not a render target");
    return entry.Texture;
}

void SdlRenderDevice::Draw(TextureId target, const Rendering::DrawList& list, const PixelRect& clip,
                           std::optional<Rendering::Color> clear)
{
    _stats = {};
    SDL_Texture* targetTexture = TargetTexture(target);
    const PixelSize size = target == Rendering::NoTexture ? _screenSize : Entry(target).Size;
    const PixelRect area = clip.Intersection({0, 0, size.W, size.H});
    if (area.IsEmpty())
        return;
    if (target != Rendering::NoTexture)
        ++_textures.at(target).Version;

    SDL_SetRenderTarget(_renderer, targetTexture);
    const SDL_Rect sdlClip = ToSdl(area);
    SDL_RenderSetClipRect(_renderer, &sdlClip);
    if (clear)
    {
        const auto c = clear->ToRgba8();
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, c.R, c.G, c.B, c.A);
        SDL_RenderFillRect(_renderer, &sdlClip);
    }

    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
    const int vertexCount = static_cast<int>(list.Vertices().size());
    const auto& indices = list.Indices();
    TextureId batchTexture = Rendering::NoTexture;
    TextureId lastTexture = Rendering::NoTexture;
    BlendMode batchBlend = BlendMode::Alpha;
    bool anyBatch = false;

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
        ++_stats.ItemsDrawn;
    }
    flush();
    SDL_RenderSetClipRect(_renderer, nullptr);
}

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
    SDL_RenderFlush(_renderer);
    if (SDL_UpdateWindowSurfaceRects(_window, &sdlRect, 1) != 0)
        throw SdlError("cannot show the window's surface");
}
} // namespace Engine::Backends::Sdl
