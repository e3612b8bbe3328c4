#pragma once

#include "Game/Cards/Skin/FrontSkin.h"
#include "engine/Rendering/Sprite.h"

// Dresses one card object in a card's face and the card back.

namespace Vantrel::Game::Cards
{
class ICardSkinView
{
  public:
    virtual ~ICardSkinView() = default;

    // backSkin may be null (an atlas without a back): the back then shows nothing.
    virtual void ApplySkin(const Skin::FrontSkin& frontSkin, const Engine::Rendering::Sprite* backSkin) = 0;
};
} // namespace Vantrel::Game::Cards
