/*
 * Draws a UI element's local rectangle as a plain colour, a stretched sprite or a sliced one. Both
 * setters store their value and report a visual change, and AppendDraw reads the values when it
 * next runs.
 */
#include "engine/UI/Image.h"

#include "engine/Rendering/SpriteMesh.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI
{
void Image::SetSprite(std::optional<Rendering::Sprite> sprite)
{
    _sprite = std::move(sprite);
    MarkVisualChanged();
}

void Image::SetType(ImageType type)
{
    _type = type;
    MarkVisualChanged();
}

void Image::AppendDraw(Rendering::RenderContext& context)
{
    const Math::Rect rect = Rect().LocalRect();
    const Rendering::Affine2 map = LocalToScreen(context);
    if (!_sprite)
    {
        Rendering::AppendRect(context.List, context.Owner, Rendering::NoTexture, rect.x, rect.y,
                              rect.x + rect.width, rect.y + rect.height, map, GetColor());
        return;
    }
    // The sprite fills the rectangle: draw it with a pivot at the rectangle's corner.
    Rendering::Sprite sprite = *_sprite;
    // Zeroing the pivot on a copy puts the sprite's corner at the origin, which the translation
    // below moves to the rectangle's corner; the stored sprite keeps its own pivot.
    sprite.PivotX = 0.0f;
    sprite.PivotY = 0.0f;
    const Rendering::Affine2 placed = map * Rendering::Affine2::Translation(rect.x, rect.y);
    if (_type == ImageType::Sliced)
    {
        Rendering::AppendSprite(context.List, context.Owner, sprite, placed, GetColor(),
                                Rendering::Size2{rect.width, rect.height});
        return;
    }
    // Scales each axis by itself, so proportions may change: a 2 by 1 sprite in a 4 by 3 rectangle
    // is scaled by 2 and 3.
    const Rendering::Affine2 stretched =
        placed *
        Rendering::Affine2::Scale(rect.width / sprite.WorldWidth(), rect.height / sprite.WorldHeight());
    Rendering::AppendSprite(context.List, context.Owner, sprite, stretched, GetColor());
}
} // namespace Engine::UI
