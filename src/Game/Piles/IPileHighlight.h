#pragma once

// The drop-target highlight of a pile: while tracking is on, it lights up as the pointer hovers the
// pile. Tracking is the component's enabled state.

namespace Vantrel::Game::Piles
{
class IPileHighlight
{
  public:
    virtual ~IPileHighlight() = default;

    virtual bool IsTrackingEnabled() const = 0;
    virtual void SetIsTrackingEnabled(bool enabled) = 0;
};
} // namespace Vantrel::Game::Piles
