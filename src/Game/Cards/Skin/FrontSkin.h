#pragma once

#include "Game/Cards/Skin/FrontElement.h"
#include "Modules/Match/Model/Card.h"
#include "engine/Rendering/Sprite.h"

#include <array>

// The sprites that make one card's face, one per element at most. The sprites belong to the card
// skin that made this face. The first sprite given for an element stays: a later one is refused with
// a warning on the engine's log, which must outlive the face.

namespace Engine::Diagnostics
{
class EngineLog;
}

namespace Vantrel::Game::Cards::Skin
{
class FrontSkin
{
  public:
    FrontSkin(Modules::Match::Model::CardSuit suit, Modules::Match::Model::CardRank rank,
              Engine::Diagnostics::EngineLog* log = nullptr) noexcept
        : _suit(suit), _rank(rank), _log(log)
    {
    }

    Modules::Match::Model::CardSuit Suit() const noexcept { return _suit; }
    Modules::Match::Model::CardRank Rank() const noexcept { return _rank; }
    int SpritesCount() const noexcept;

    void AddSprite(FrontElement position, const Engine::Rendering::Sprite& sprite);
    // Null when the element has no sprite.
    const Engine::Rendering::Sprite* TryGetFor(FrontElement position) const noexcept;

  private:
    Modules::Match::Model::CardSuit _suit;
    Modules::Match::Model::CardRank _rank;
    Engine::Diagnostics::EngineLog* _log;
    std::array<const Engine::Rendering::Sprite*, FrontElementCount> _elements{};
};
} // namespace Vantrel::Game::Cards::Skin
