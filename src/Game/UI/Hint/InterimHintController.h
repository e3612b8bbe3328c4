#pragma once

#include "Game/UI/Hint/IHintController.h"
#include "Modules/ViewModule/Controller.h"

// Stands in for the hint view until it is built: a hint shows nothing.

namespace Vantrel::Game::UI::Hint
{
class InterimHintController final : public Modules::ViewModule::Controller<Modules::ViewModule::IView>,
                                    public IHintController
{
  public:
    void Show(const Modules::Match::Model::Move&) override {}
    void Hide() override {}
};
} // namespace Vantrel::Game::UI::Hint
