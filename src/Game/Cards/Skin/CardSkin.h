#pragma once

#include "Game/Cards/Skin/FrontElementsNameParser.h"
#include "Game/Cards/Skin/ICardSkin.h"

#include <span>
#include <stdexcept>
#include <vector>

// Assembles the 52 card faces and the card back from the sprites of the card atlas, once, when it is
// made. Each sprite's name says which element it is, for which suits and which ranks (see
// FrontElementsNameParser); one sprite may serve many cards. Longer names are more specific and go
// first, so TL_H_A wins over TL_H for the Ace of Hearts; between names of equal length the one
// earlier in the atlas wins, and the other gives a warning per card they share. The engine's copy
// suffix "(Clone)" is dropped from the names. The first sprite whose name contains "Back" is the
// card back.
//
// Problems go to the engine's log: no back sprite (an error; the backs stay empty), a name that does
// not read (the exception; the sprite is skipped), two sprites for one element of a card (a
// warning). A face without a background cannot be laid out, so an atlas that leaves a card without
// one is refused with InvalidCardAtlasError.

namespace Engine::Diagnostics
{
class EngineLog;
}

namespace Vantrel::Game::Cards::Skin
{
class InvalidCardAtlasError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class CardSkin final : public ICardSkin
{
  public:
    // The sprites are copied; the log must outlive the skin.
    CardSkin(std::span<const Engine::Rendering::Sprite> atlasSprites, Engine::Diagnostics::EngineLog& log);
    CardSkin(const CardSkin&) = delete;
    CardSkin& operator=(const CardSkin&) = delete;

    const Engine::Rendering::Sprite* GetBackSkin() const override;
    const FrontSkin& GetFrontSkinFor(Modules::Match::Model::CardRank rank,
                                     Modules::Match::Model::CardSuit suit) const override;
    // The 52 faces: ranks in declaration order (King first, Ace last), each in Clubs, Spades,
    // Hearts, Diamonds.
    const std::vector<FrontSkin>& FrontSkins() const noexcept { return _frontSkins; }

  private:
    void Initialize(Engine::Diagnostics::EngineLog& log);
    void AddToFrontSkins(const Engine::Rendering::Sprite& sprite);

    std::vector<Engine::Rendering::Sprite> _sprites;
    const Engine::Rendering::Sprite* _backSkin = nullptr;
    std::vector<FrontSkin> _frontSkins;
    FrontElementsNameParser _parser;
};
} // namespace Vantrel::Game::Cards::Skin
