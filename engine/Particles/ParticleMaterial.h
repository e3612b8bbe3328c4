#pragma once

#include <string>

// What a particle renderer draws its particles with: a texture by resource path and a tint.
// Materials are shared: renderers refer to one and never own it, so whoever holds the material
// (a view's settings, a resource cache) must keep it alive while a renderer refers to it.

namespace Engine::Particles
{
struct ParticleMaterial
{
    std::string Name;
    std::string Texture; // resource path without extension
    float Red = 1.0f;
    float Green = 1.0f;
    float Blue = 1.0f;
    float Alpha = 1.0f;
};
} // namespace Engine::Particles
