#pragma once

#include "Game/Piles/IPileInput.h"
#include "Game/Piles/IPileView.h"

// A pile object as the table sees it: its view, its input and its drop-target highlight.

namespace Vantrel::Game::Piles
{
class IPileFacade
{
  public:
    virtual ~IPileFacade() = default;

    virtual IPileView& View() = 0;
    virtual IPileInput& Input() = 0;
    // Switches the highlight's tracking; nothing on a pile without a highlight.
    virtual void SetHighlightTracking(bool enabled) = 0;
};
} // namespace Vantrel::Game::Piles
