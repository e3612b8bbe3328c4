#pragma once

#include "engine/Rendering/Color.h"

// A colour with its alpha replaced.

namespace Extensions::ColorExtensions
{
constexpr Engine::Rendering::Color WithAlpha(Engine::Rendering::Color color, float alpha) noexcept
{
    return color.WithAlpha(alpha);
}
} // namespace Extensions::ColorExtensions
