#pragma once

// A UI element showing a whole texture (a render target, say) stretched over its rectangle. When
// the texture's pixels change the element is drawn again.

#include "engine/Rendering/TextureId.h"
#include "engine/UI/Graphic.h"

namespace Engine::UI
{
class RawImage : public Graphic
{
  public:
    Rendering::TextureId Texture() const noexcept { return _texture; }
    void SetTexture(Rendering::TextureId texture);

    void AppendDraw(Rendering::RenderContext& context) override;

  private:
    Rendering::TextureId _texture = Rendering::NoTexture;
};
} // namespace Engine::UI
