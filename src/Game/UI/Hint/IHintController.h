#pragma once

#include "Modules/Match/Model/Move.h"
#include "Modules/ViewModule/IController.h"

// Shows the player a suggested move on the table, and hides a hint that is showing. Show returns at
// once; the hint runs on by itself and hides at its end, on any tap or at the next Show.

namespace Vantrel::Game::UI::Hint
{
class IHintController : public Modules::ViewModule::IController
{
  public:
    virtual void Show(const Modules::Match::Model::Move& move) = 0;
    virtual void Hide() = 0;
};
} // namespace Vantrel::Game::UI::Hint
