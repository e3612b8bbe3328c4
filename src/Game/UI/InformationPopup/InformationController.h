#pragma once

#include "Game/UI/InformationPopup/IInformationController.h"
#include "Game/UI/InformationPopup/IInformationPopup.h"
#include "Modules/ViewModule/Controller.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string>

// The information popup's controller, for the settings popup (Show) and for the popup's own
// buttons: the maker's privacy policy and terms of service, both on the page "/terms-of-service" of
// the maker's site (BuildSettings::MakerSite), told apart by their fragments, open in the system
// browser through the application's link opener.

namespace Engine::Platform
{
class Application;
}

namespace Vantrel::Game::UI::InformationPopup
{
class InformationController final : public Modules::ViewModule::Controller<IInformationPopup>,
                                    public IInformationController,
                                    public IInformationPopupController
{
  public:
    static const std::string PrivacyPolicyPage;
    static const std::string TermOfServicePage;

    using InjectMethod = Di::Inject<Modules::ViewModule::IControllerRegistry, Engine::Platform::Application>;
    void Construct(std::shared_ptr<Modules::ViewModule::IControllerRegistry> registry,
                   std::shared_ptr<Engine::Platform::Application> application);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    Async::Task<> Show() override;
    void OpenPrivacyPolicyPage() override;
    void OpenTermOfServicePage() override;

  private:
    std::shared_ptr<Engine::Platform::Application> _application;
};
} // namespace Vantrel::Game::UI::InformationPopup
