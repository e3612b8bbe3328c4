#pragma once

#include "Game/UI/InformationPopup/IInformationPopup.h"
#include "Modules/ViewModule/View.h"
#include "engine/Animation/AnimatorHash.h"
#include "runtime/Di/Inject.h"

#include <cstdint>
#include <memory>

// The information popup: "Build version: " and the application's version (written once, when the
// popup is first created), and the privacy policy and terms of service buttons, which open their
// pages each time they are pressed and leave the popup open.
//
// Show activates the popup, waits until its animator runs, takes the dimmer (with a fade), raises
// the popup above it and plays the show animation (bool "Show", not awaited); then waits for the
// first of the back key, a tap on the dimmer and the close button, plays the hide animation (up
// to the exit of the state tagged "Hide"), gives the dimmer back only then, deactivates the popup
// and completes. Deactivating the popup from outside ends the show cancelled without giving the
// dimmer back; the raise is released whatever ends the show.
//
// The dimmer, the animator, the label and the buttons must outlive the popup.

namespace Engine::Animation
{
class Animator;
}
namespace Engine::Platform
{
class Application;
}
namespace Engine::UI
{
class Button;
class Text;
} // namespace Engine::UI
namespace Vantrel::Game::UI
{
class FadeArea;
}

namespace Vantrel::Game::UI::InformationPopup
{
struct InformationPopupParts
{
    Engine::Animation::Animator* Animator = nullptr;
    UI::FadeArea* FadeArea = nullptr;
    Engine::UI::Button* CloseButton = nullptr;
    Engine::UI::Text* Text = nullptr;
    Engine::UI::Button* PrivacyPolicyButton = nullptr;
    Engine::UI::Button* TermOfServicePageButton = nullptr;
};

class InformationPopup final : public Modules::ViewModule::Popup<IInformationPopupController>,
                               public IInformationPopup
{
  public:
    struct Constants
    {
        static constexpr const char* ShowId = "Show";
        static constexpr const char* HideId = "Hide";
        static constexpr std::int32_t Show = Engine::Animation::StringToHash(ShowId);
        static constexpr const char* VersionPrefix = "Build version: ";
    };

    explicit InformationPopup(InformationPopupParts parts) : _parts(parts) {}

    using InjectMethod = Di::Inject<Engine::Platform::Application>;
    void Construct(std::shared_ptr<Engine::Platform::Application> application)
    {
        _application = std::move(application);
    }
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    Async::Task<> Show() override;

  protected:
    void OnCreation() override;
    void OnActivation() override;

  private:
    static Async::Task<> Run(InformationPopup* self, Async::CancellationToken disableToken);

    InformationPopupParts _parts;
    std::shared_ptr<Engine::Platform::Application> _application;
};
} // namespace Vantrel::Game::UI::InformationPopup
