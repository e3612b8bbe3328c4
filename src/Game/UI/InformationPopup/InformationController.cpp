/*
 * Forwards a request to show the information popup to the attached view and sends the popup's two
 * link buttons to the platform's URL opener. Construct must run before either page is opened,
 * because both go through the application it stores.
 */
#include "Game/UI/InformationPopup/InformationController.h"

#include "BuildSettings.h"
#include "engine/Platform/Application.h"

#include <stdexcept>

namespace Vantrel::Game::UI::InformationPopup
{
const std::string InformationController::PrivacyPolicyPage =
    std::string(BuildSettings::MakerSite) + "/terms-of-service#!/privacy";
const std::string InformationController::TermOfServicePage =
    std::string(BuildSettings::MakerSite) + "/terms-of-service#!/terms";

void InformationController::Construct(std::shared_ptr<Modules::ViewModule::IControllerRegistry> registry,
                                      std::shared_ptr<Engine::Platform::Application> application)
{
    Controller::Construct(std::move(registry));
    _application = std::move(application);
}

Async::Task<> InformationController::Show()
{
    IInformationPopup* popup = View();
    // Show is a plain function, not a coroutine, so a missing view throws at the call itself and
    // not when the task is awaited.
    if (popup == nullptr)
    {
        throw std::logic_error("The information controller has no popup beside it");
    }
    return popup->Show();
}

void InformationController::OpenPrivacyPolicyPage()
{
    _application->OpenUrl(PrivacyPolicyPage);
}

void InformationController::OpenTermOfServicePage()
{
    _application->OpenUrl(TermOfServicePage);
}
} // namespace Vantrel::Game::UI::InformationPopup
