#pragma once

// What a renderer gets when it is asked for its draw items: the list to append to, the camera's
// map from world to screen pixels, and the device and text rasteriser for the textures it makes.

#include "engine/Rendering/Affine2.h"
#include "engine/Rendering/DrawList.h"

#include <cstdint>

namespace Engine::Rendering
{
class IRenderDevice;
class ITextRasterizer;

struct RenderContext
{
    DrawList& List;
    Affine2 WorldToScreen;
    float PixelsPerUnit = 1.0f; // screen pixels per world unit
    IRenderDevice& Device;
    ITextRasterizer* Text = nullptr;
    std::uint64_t Owner = 0;
};
} // namespace Engine::Rendering
