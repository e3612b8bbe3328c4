#pragma once

#include "Modules/Match/Model/CardInfo.h"

// A pile's record of one of its cards: its open state when it was last laid out, and whether the
// next refresh must lay it out anew anyway.

namespace Vantrel::Game::Piles
{
struct CardState
{
    bool IsOpen = false;

    constexpr CardState() = default;
    constexpr explicit CardState(bool isOpen) : IsOpen(isOpen) {}

    bool IsChanged(const Modules::Match::Model::ICardInfo& cardInfo) const
    {
        return IsOpen != cardInfo.IsOpen() || _isForceChanged;
    }
    constexpr CardState SetForceChanged() const
    {
        CardState changed = *this;
        changed._isForceChanged = true;
        return changed;
    }

  private:
    bool _isForceChanged = false;
};
} // namespace Vantrel::Game::Piles
