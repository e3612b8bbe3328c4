/*
 * Dresses a card's sprite slots from a front skin and an optional back. The background's size is
 * read first, because the corner marks are positioned from it; then each slot is either filled and
 * placed or switched off.
 */
#include "Game/Cards/CardSkinView.h"

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace Vantrel::Game::Cards
{
namespace
{
using Engine::Math::Vector2;
using Skin::FrontElement;

Vector2 HalfExtents(const Engine::Rendering::Sprite& sprite)
{
    return {sprite.WorldWidth() / 2.0f, sprite.WorldHeight() / 2.0f};
}

// Takes half extents, e of the mark and g of the background. For e = (0.1, 0.15) and g = (0.6,
// 0.9), TopLeft gives (-0.5, 0.75), which puts the mark's left edge at -0.6 and its top edge at
// 0.9.
Vector2 Place(FrontElement element, Vector2 e, Vector2 g)
{
    switch (element)
    {
    case FrontElement::TopLeft:
        return {e.x - g.x, g.y - e.y};
    case FrontElement::TopRight:
        return {g.x - e.x, g.y - e.y};
    case FrontElement::BottomLeft:
        return {e.x - g.x, e.y - g.y};
    case FrontElement::BottomRight:
        return {g.x - e.x, e.y - g.y};
    default:
        return {};
    }
}
} // namespace

void CardSkinView::ApplySkin(const Skin::FrontSkin& frontSkin, const Engine::Rendering::Sprite* backSkin)
{
    _backSide->SetSprite(backSkin != nullptr ? std::optional(*backSkin) : std::nullopt);

    const Engine::Rendering::Sprite* background = frontSkin.TryGetFor(FrontElement::Background);
    const Vector2 g = background != nullptr ? HalfExtents(*background) : Vector2{};
    for (const FrontElementData& slot : _frontElements)
    {
        const Engine::Rendering::Sprite* sprite = frontSkin.TryGetFor(slot.Type);
        if (sprite == nullptr)
        {
            slot.Renderer->GetGameObject().SetActive(false);
            continue;
        }
        slot.Renderer->SetSprite(*sprite);
        // Needed on a reused card, whose previous skin may have switched this slot off.
        slot.Renderer->GetGameObject().SetActive(true);
        const Vector2 position = Place(slot.Type, HalfExtents(*sprite), g);
        slot.Transform->SetLocalPosition({position.x, position.y, 0.0f});
    }
}
} // namespace Vantrel::Game::Cards
