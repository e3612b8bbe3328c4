#pragma once

// A pass that combines a source picture into a destination picture pixel by pixel, the software
// stand-in for a shader pass. It may read named global textures (IGraphics::SetGlobalTexture),
// which are handed to it as pictures.

#include "engine/Rendering/Image.h"

#include <map>
#include <string>
#include <vector>

namespace Engine::Rendering
{
class IBlitMaterial
{
  public:
    virtual ~IBlitMaterial() = default;
    // Names of the global textures Apply reads.
    virtual std::vector<std::string> GlobalTextureNames() const { return {}; }
    // `destination` holds the destination's current pixels and receives the result; globals that
    // are not set are missing from the map.
    virtual void Apply(const Image& source, Image& destination,
                       const std::map<std::string, Image>& globals) = 0;
};
} // namespace Engine::Rendering
