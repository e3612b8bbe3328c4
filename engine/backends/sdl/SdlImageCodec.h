#pragma once

// Encodes pictures as PNG or JPEG bytes, in memory (screenshots for files and for mail attachments).

#include "engine/Rendering/Image.h"

#include <cstdint>
#include <vector>

namespace Engine::Backends::Sdl
{
std::vector<std::uint8_t> EncodePng(const Rendering::Image& image);
// quality 1 to 100
std::vector<std::uint8_t> EncodeJpeg(const Rendering::Image& image, int quality = 90);
// Reads PNG or JPEG bytes; throws SdlError when they are neither.
Rendering::Image DecodeImage(const std::vector<std::uint8_t>& bytes);
} // namespace Engine::Backends::Sdl
