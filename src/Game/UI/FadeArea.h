#pragma once

#include "engine/Scene/Component.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"
#include "runtime/Lifetime/IDisposable.h"

#include <functional>
#include <memory>

// The dimmer behind popups: an image over the whole screen that darkens the table, blocks the
// touches behind the popup and reports a tap outside it (its button covers the same area). One
// popup owns it at a time, named by an opaque source pointer (the popup itself).
//
//   ShowFaded(source) / Show(source): source becomes the owner, running fades stop, the dimmer
//     object is activated and raised above every earlier raise (UILayerUtility, with a raycaster;
//     the raise it held before is released), then the image's alpha fades to 0.7 in 0.25 s (its
//     colour kept) or, with Show, the image turns black at alpha 0.7 at once.
//   TryHide(source): unless another owner holds the dimmer, running fades stop and the alpha fades
//     to 0 in 0.25 s; then the raise is released, the object deactivated and the owner forgotten.
//     A show during that fade-out stops it, so the dimmer stays up for the new owner, and a late
//     hide of a popup never takes the dimmer from one that has shown it since.
//
// The image, the button and the tween manager must outlive the component, which sits on the
// dimmer object (below the root canvas). Main thread only.

namespace Engine::UI
{
class Button;
class Image;
} // namespace Engine::UI
namespace Tween
{
class TweenManager;
}

namespace Vantrel::Game::UI
{
class FadeArea final : public Engine::Scene::Component
{
  public:
    static constexpr float ShownAlpha = 0.7f;
    static constexpr float FadeDuration = 0.25f;

    FadeArea(Tween::TweenManager& tweens, Engine::UI::Image& image, Engine::UI::Button& button);
    ~FadeArea() override;

    void ShowFaded(const void* source);
    void Show(const void* source);
    void TryHide(const void* source);

    // Completes at the next tap on the dimmer; ends cancelled with the token.
    Async::Task<> OnClickAsync(Async::CancellationToken token);
    // Calls the listener at every tap on the dimmer until the handle is disposed.
    std::unique_ptr<Lifetime::IDisposable> OnClick(std::function<void()> listener);

    // The popup that owns the dimmer now, or null.
    const void* Owner() const noexcept { return _lastSource; }
    bool IsRaised() const noexcept { return _disposable != nullptr; }

  protected:
    void OnDestroyed() override;

  private:
    void Raise(const void* source);
    void ReleaseRaise();

    Tween::TweenManager* _tweens;
    Engine::UI::Image* _image;
    Engine::UI::Button* _button;
    std::unique_ptr<Lifetime::IDisposable> _disposable;
    const void* _lastSource = nullptr;
};
} // namespace Vantrel::Game::UI
