#pragma once

#include "Game/Piles/IPileFacade.h"
#include "engine/Scene/Component.h"

// A pile object's facade: its view and input are the components of those kinds on the same object
// (looked up on first use), its highlight the one found on the object or below it when the facade
// is created.

namespace Vantrel::Game::Piles
{
class IPileHighlight;

class PileFacade final : public Engine::Scene::Component, public IPileFacade
{
  public:
    IPileView& View() override;
    IPileInput& Input() override;
    void SetHighlightTracking(bool enabled) override;

  protected:
    void OnCreated() override;

  private:
    IPileInput* _input = nullptr;
    IPileView* _pileView = nullptr;
    IPileHighlight* _highlight = nullptr;
};
} // namespace Vantrel::Game::Piles
