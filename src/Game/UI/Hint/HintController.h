#pragma once

#include "Game/UI/Hint/IHintController.h"
#include "Game/UI/Hint/IHintView.h"
#include "Modules/ViewModule/Controller.h"

// The hint's controller, on the hint view's object: it forwards to the view, and does nothing
// without one.

namespace Vantrel::Game::UI::Hint
{
class HintController final : public Modules::ViewModule::Controller<IHintView>, public IHintController
{
  public:
    void Show(const Modules::Match::Model::Move& move) override
    {
        if (IHintView* view = View())
        {
            view->Show(move);
        }
    }
    void Hide() override
    {
        if (IHintView* view = View())
        {
            view->Hide();
        }
    }
};
} // namespace Vantrel::Game::UI::Hint
