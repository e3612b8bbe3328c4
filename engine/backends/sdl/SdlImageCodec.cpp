#include "engine/backends/sdl/SdlImageCodec.h"

#include "engine/backends/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <memory>

namespace Engine::Backends::Sdl
{
namespace
{
struct SurfaceDeleter
{
    void operator()(SDL_Surface* surface) const noexcept { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr Wrap(const Rendering::Image& image)
{
    if (image.IsEmpty())
        throw std::invalid_argument("cannot encode an empty image");
    // SDL only reads the pixels while encoding.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Data()),
                                                          image.Width(), image.Height(), 32, image.Pitch(),
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        throw SdlError("cannot wrap an image");
    return surface;
}

// An SDL stream that appends to a growing buffer.
std::vector<std::uint8_t> Encode(const Rendering::Image& image, bool png, int quality)
{
    SurfacePtr surface = Wrap(image);
    SurfacePtr rgb;
    if (!png)
    {
        // JPEG has no alpha; drop it rather than let the encoder guess.
        rgb.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
        if (!rgb)
            throw SdlError("cannot convert an image for JPEG");
    }
    std::vector<std::uint8_t> bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr)
        throw SdlError("cannot make a stream");
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* rw) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* rw, Sint64, int whence) -> Sint64
    {
        auto* buffer = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(buffer->size()) : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t
    {
        auto* buffer = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        buffer->insert(buffer->end(), begin, begin + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* rw) -> int
    {
        SDL_FreeRW(rw);
        return 0;
    };
    const int result =
        png ? IMG_SavePNG_RW(surface.get(), stream, 1) : IMG_SaveJPG_RW(rgb.get(), stream, 1, quality);
    if (result != 0 || bytes.empty())
        throw SdlError(png ? "cannot encode PNG" : "cannot encode JPEG");
    return bytes;
}
} // namespace

std::vector<std::uint8_t> EncodePng(const Rendering::Image& image)
{
    return Encode(image, true, 0);
}

std::vector<std::uint8_t> EncodeJpeg(const Rendering::Image& image, int quality)
{
    return Encode(image, false, std::clamp(quality, 1, 100));
}

Rendering::Image DecodeImage(const std::vector<std::uint8_t>& bytes)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr loaded(IMG_Load_RW(stream, 1));
    if (!loaded)
        throw SdlError("cannot decode an image");
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        throw SdlError("cannot convert a decoded image");
    Rendering::Image image(rgba->w, rgba->h);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(image.Data() + row * image.Pitch(),
                    static_cast<std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<std::size_t>(image.Pitch()));
    return image;
}
} // namespace Engine::Backends::Sdl
