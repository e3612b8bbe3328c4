#pragma once

// Encodes pictures as PNG or JPEG bytes and decodes them again, in memory (the atlas at start,
// screenshots for files and for mail attachments), with libpng and libjpeg directly: no image
// library with codecs the game never uses is loaded.

#include "engine/Rendering/Image.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace Engine::Backends::Sdl
{
class ImageCodecError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> EncodePng(const Rendering::Image& image);
// quality 1 to 100; the alpha channel is dropped.
std::vector<std::uint8_t> EncodeJpeg(const Rendering::Image& image, int quality = 90);
// Reads PNG or JPEG bytes into RGBA; throws ImageCodecError when they are neither or are damaged.
Rendering::Image DecodeImage(const std::vector<std::uint8_t>& bytes);
// Reads and decodes a picture file; throws ImageCodecError naming the file.
Rendering::Image LoadImageFile(const std::filesystem::path& file);
} // namespace Engine::Backends::Sdl
