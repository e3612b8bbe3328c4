/*
 * Keeps one sprite's look and turns it into a draw item when asked. Setters report changes through
 * MarkVisualChanged, and AppendDraw hands the current state to AppendSprite, which decides whether
 * anything is drawn.
 */
#include "engine/Rendering/SpriteRenderer.h"

#include "engine/Rendering/SpriteMesh.h"
#include "engine/Scene/GameObject.h"

namespace Engine::Rendering
{
void SpriteRenderer::SetSprite(std::optional<Sprite> sprite)
{
    // Sprites are not compared, so setting an equal one still counts as a change.
    _sprite = std::move(sprite);
    MarkVisualChanged();
}

void SpriteRenderer::SetColor(Color color)
{
    if (color != _color)
    {
        _color = color;
        MarkVisualChanged();
    }
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode)
{
    if (mode != _drawMode)
    {
        _drawMode = mode;
        MarkVisualChanged();
    }
}

Math::Vector2 SpriteRenderer::Size() const noexcept
{
    // Simple mode without a sprite falls through to the stored size.
    if (_drawMode == SpriteDrawMode::Simple && _sprite)
        return {_sprite->WorldWidth(), _sprite->WorldHeight()};
    return _size;
}

void SpriteRenderer::SetSize(Math::Vector2 size)
{
    if (size != _size)
    {
        _size = size;
        MarkVisualChanged();
    }
}

void SpriteRenderer::AppendDraw(RenderContext& context)
{
    if (!_sprite)
        return;
    const Affine2 map = context.WorldToScreen * WorldAffine(GetTransform());
    // Left empty, this makes AppendSprite use the sprite's own size.
    std::optional<Size2> sliced;
    if (_drawMode == SpriteDrawMode::Sliced)
        sliced = Size2{_size.x, _size.y};
    AppendSprite(context.List, context.Owner, *_sprite, map, _color, sliced);
}
} // namespace Engine::Rendering
