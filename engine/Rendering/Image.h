#pragma once

// A picture in memory: rows from the top, four bytes per pixel in R, G, B, A order, straight alpha.
// Textures are made from it, screenshots and render targets are read back into it.

#include "engine/Rendering/Color.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Engine::Rendering
{
class Image
{
  public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {0, 0, 0, 0});

    int Width() const noexcept { return _width; }
    int Height() const noexcept { return _height; }
    bool IsEmpty() const noexcept { return _width == 0 || _height == 0; }

    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 color);

    // Fills a rectangle, clipped to the image.
    void FillRect(int x, int y, int width, int height, Rgba8 color);

    std::uint8_t* Data() noexcept { return reinterpret_cast<std::uint8_t*>(_pixels.data()); }
    const std::uint8_t* Data() const noexcept
    {
        return reinterpret_cast<const std::uint8_t*>(_pixels.data());
    }
    int Pitch() const noexcept { return _width * 4; }

  private:
    void Check(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<Rgba8> _pixels;
};
} // namespace Engine::Rendering
