#pragma once

#include "Modules/ViewModule/IController.h"
#include "runtime/Async/Task.h"

// The information popup (build version, the maker's privacy and terms pages), as the settings popup
// opens it: Show completes when the popup has closed.

namespace Vantrel::Game::UI::InformationPopup
{
class IInformationController : public Modules::ViewModule::IController
{
  public:
    virtual Async::Task<> Show() = 0;
};
} // namespace Vantrel::Game::UI::InformationPopup
