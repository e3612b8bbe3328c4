#pragma once

#include "Modules/Match/Model/Move.h"
#include "Modules/ViewModule/IController.h"

// The hint view as its controller drives it.

namespace Vantrel::Game::UI::Hint
{
class IHintView : public Modules::ViewModule::IView
{
  public:
    virtual void Show(const Modules::Match::Model::Move& move) = 0;
    virtual void Hide() = 0;
};
} // namespace Vantrel::Game::UI::Hint
