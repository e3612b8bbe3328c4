/*
 * Draws one texture over the element's local rectangle in the graphic's colour, and draws nothing
 * while no texture is set.
 */
#include "engine/UI/RawImage.h"

#include "engine/Rendering/IRenderDevice.h"
#include "engine/Rendering/SpriteMesh.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI
{
void RawImage::SetTexture(Rendering::TextureId texture)
{
    _texture = texture;
    MarkVisualChanged();
}

void RawImage::AppendDraw(Rendering::RenderContext& context)
{
    if (_texture == Rendering::NoTexture)
        return;
    const Math::Rect rect = Rect().LocalRect();
    // The version is read at each draw, because pixels can change while the texture id stays the
    // same.
    Rendering::AppendRect(context.List, context.Owner, _texture, rect.x, rect.y, rect.x + rect.width,
                          rect.y + rect.height, LocalToScreen(context), GetColor(),
                          context.Device.TextureVersion(_texture));
}
} // namespace Engine::UI
