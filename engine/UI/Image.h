#pragma once

// A UI picture filling its rectangle: a sprite stretched (simple) or sliced to the rectangle's
// size, or, without a sprite, a plain colour (the dimmer, a blocker).

#include "engine/Rendering/Sprite.h"
#include "engine/UI/Graphic.h"

#include <optional>

namespace Engine::UI
{
enum class ImageType
{
    Simple,
    Sliced
};

class Image : public Graphic
{
  public:
    const std::optional<Rendering::Sprite>& GetSprite() const noexcept { return _sprite; }
    void SetSprite(std::optional<Rendering::Sprite> sprite);
    ImageType Type() const noexcept { return _type; }
    void SetType(ImageType type);

    void AppendDraw(Rendering::RenderContext& context) override;

  private:
    std::optional<Rendering::Sprite> _sprite;
    ImageType _type = ImageType::Simple;
};
} // namespace Engine::UI
