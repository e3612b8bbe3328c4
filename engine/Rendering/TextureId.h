#pragma once

// Names a texture held by a render device. Zero names no texture (draws in plain colour).

#include <cstdint>

namespace Engine::Rendering
{
using TextureId = std::uint32_t;
inline constexpr TextureId NoTexture = 0;
} // namespace Engine::Rendering
