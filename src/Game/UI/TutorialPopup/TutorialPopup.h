#pragma once

#include "Game/UI/TutorialPopup/ITutorialPopup.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "Modules/ViewModule/View.h"
#include "engine/Animation/AnimatorHash.h"
#include "runtime/Async/CompletionSource.h"
#include "runtime/Di/Inject.h"
#include "runtime/Lifetime/IDisposable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The paged tutorial. Show reports "tutorial_show", activates the popup, takes the dimmer (with a
// fade) and raises the popup above it, plays the show animation (bool "Show", not awaited) and
// starts at the first page; it completes when the popup has closed. A Show while the tutorial is
// showing joins that same wait.
//
// While active: OK pages forward and closes on the last page; previous and next page back and
// forth (a page outside the range is ignored; the arrows are interactable where there is a page
// to go to, from the end of the frame of each page change); the close button, a tap on the dimmer
// and the back key close it at any page. Closing gives the dimmer back at once, plays the hide
// animation (bool "Show" false, up to the exit of the state tagged "Hide"), completes the wait
// and deactivates the popup. Deactivating the popup from outside ends the wait cancelled. On
// every way out the dimmer is given back and the raise released.
//
// The dimmer, the animator, the buttons and the pages must outlive the popup.

namespace Engine::Animation
{
class Animator;
}
namespace Engine::UI
{
class Button;
}
namespace Vantrel::Game::UI
{
class FadeArea;
}

namespace Vantrel::Game::UI::TutorialPopup
{
class TutorialPage;

struct TutorialPopupParts
{
    UI::FadeArea* FadeArea = nullptr;
    Engine::Animation::Animator* Animator = nullptr;
    Engine::UI::Button* OkButton = nullptr;
    Engine::UI::Button* CloseButton = nullptr;
    std::vector<TutorialPage*> Pages;
    Engine::UI::Button* NextButton = nullptr;
    Engine::UI::Button* PrevButton = nullptr;
};

class TutorialPopup final : public Modules::ViewModule::Popup<>, public ITutorialPopup
{
  public:
    struct Constants
    {
        static constexpr const char* ShowId = "Show";
        static constexpr const char* HideId = "Hide";
        static constexpr std::int32_t Show = Engine::Animation::StringToHash(ShowId);
    };

    explicit TutorialPopup(TutorialPopupParts parts);
    ~TutorialPopup() override;

    using InjectMethod = Di::Inject<Modules::Reporting::Module::IReportingModule>;
    void Construct(std::shared_ptr<Modules::Reporting::Module::IReportingModule> reportingModule);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    Async::Task<> Show() override;

    int CurrentPage() const noexcept { return _currentPage; }
    bool IsShowing() const noexcept;

  protected:
    void OnActivation() override;

  private:
    static Async::Task<> WaitForClose(TutorialPopup* self, Async::CompletionSource<> source,
                                      Async::CancellationToken disableToken);
    static Async::Task<> HideAsync(TutorialPopup* self, Async::CancellationToken disableToken);
    static Async::Task<> UpdateArrowsAtEndOfFrame(TutorialPopup* self, Async::CancellationToken disableToken);

    void OnOkButton();
    void SwitchPage(int index);
    void Hide();
    void ReturnDimmer();
    void EndShow();

    FadeArea* _fadeArea;
    Engine::Animation::Animator* _animator;
    Engine::UI::Button* _okButton;
    Engine::UI::Button* _closeButton;
    std::vector<TutorialPage*> _pages;
    Engine::UI::Button* _nextButton;
    Engine::UI::Button* _prevButton;
    int _currentPage = 0;
    std::optional<Async::CompletionSource<>> _hideTaskCompletionSource;
    std::shared_ptr<Modules::Reporting::Module::IReportingModule> _reportingModule;
    std::unique_ptr<Lifetime::IDisposable> _raise;
    bool _ownsDimmer = false;
};
} // namespace Vantrel::Game::UI::TutorialPopup
