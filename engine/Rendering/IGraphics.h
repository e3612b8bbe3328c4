#pragma once

// The drawing services game code reaches directly: temporary render textures from a pool, a
// camera drawn into its target on demand, copying a texture into another through a material pass,
// and textures published under a global name for materials to read. Main thread only.

#include "engine/Rendering/PixelRect.h"
#include "engine/Rendering/TextureId.h"

#include <string>
#include <string_view>

namespace Engine::Rendering
{
class Camera;
class IBlitMaterial;

class IGraphics
{
  public:
    virtual ~IGraphics() = default;

    // A cleared render target of that size; give it back with ReleaseTemporary.
    virtual TextureId GetTemporary(PixelSize size) = 0;
    // Throws std::invalid_argument for a texture that is not a temporary in use.
    virtual void ReleaseTemporary(TextureId texture) = 0;

    // Draws what the camera sees into its target texture now (the screen when it has none).
    virtual void RenderCamera(Camera& camera) = 0;
    // destination = material(source, destination); both must have the same size.
    virtual void Blit(TextureId source, TextureId destination, IBlitMaterial& material) = 0;

    // NoTexture removes the name.
    virtual void SetGlobalTexture(std::string name, TextureId texture) = 0;
    virtual TextureId GlobalTexture(std::string_view name) const = 0;
};
} // namespace Engine::Rendering
