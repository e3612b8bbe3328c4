#pragma once

#include "Game/Cards/Skin/FrontSkin.h"
#include "Modules/Match/Model/Card.h"
#include "engine/Rendering/Sprite.h"

// The card faces and the card back, assembled once from the card sprite atlas.

namespace Vantrel::Game::Cards::Skin
{
class ICardSkin
{
  public:
    virtual ~ICardSkin() = default;

    // Null when the atlas has no back sprite.
    virtual const Engine::Rendering::Sprite* GetBackSkin() const = 0;
    // Every one of the 52 cards has a face.
    virtual const FrontSkin& GetFrontSkinFor(Modules::Match::Model::CardRank rank,
                                             Modules::Match::Model::CardSuit suit) const = 0;
};
} // namespace Vantrel::Game::Cards::Skin
