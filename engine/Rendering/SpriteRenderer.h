#pragma once

// Draws one sprite with the object's full transform: simple at the sprite's own size, or sliced at
// a given size (borders kept, middle stretched). Colour and alpha tint it; alpha 0 draws nothing.
// The sprite is copied in, so the atlas it came from may go away.

#include "engine/Animation/IAlphaTarget.h"
#include "engine/Math/Vector2.h"
#include "engine/Rendering/Color.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/Sprite.h"

#include <optional>

namespace Engine::Rendering
{
enum class SpriteDrawMode
{
    Simple,
    Sliced
};

class SpriteRenderer : public Renderer, public Animation::IAlphaTarget
{
  public:
    const std::optional<Sprite>& GetSprite() const noexcept { return _sprite; }
    void SetSprite(std::optional<Sprite> sprite);

    Color GetColor() const noexcept { return _color; }
    void SetColor(Color color);
    float Alpha() const noexcept { return _color.A; }
    void SetAlpha(float alpha) override { SetColor(_color.WithAlpha(alpha)); }
    // What an animation clip's alpha curve keys.
    float GetAlpha() const override { return Alpha(); }

    SpriteDrawMode DrawMode() const noexcept { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode);
    // The sliced size in world units; in simple mode, the sprite's own size.
    Math::Vector2 Size() const noexcept;
    void SetSize(Math::Vector2 size);

    void AppendDraw(RenderContext& context) override;

  private:
    std::optional<Sprite> _sprite;
    Color _color = Color::White();
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Math::Vector2 _size{1.0f, 1.0f};
};
} // namespace Engine::Rendering
