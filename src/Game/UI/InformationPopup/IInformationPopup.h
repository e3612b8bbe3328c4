#pragma once

#include "Modules/ViewModule/IController.h"
#include "runtime/Async/Task.h"

// The information popup's view and the view-side operations its buttons call.

namespace Vantrel::Game::UI::InformationPopup
{
class IInformationPopup : public Modules::ViewModule::IView
{
  public:
    virtual Async::Task<> Show() = 0;
};

class IInformationPopupController : public Modules::ViewModule::IViewController
{
  public:
    // Open the page in the system browser; the popup stays open.
    virtual void OpenPrivacyPolicyPage() = 0;
    virtual void OpenTermOfServicePage() = 0;
};
} // namespace Vantrel::Game::UI::InformationPopup
