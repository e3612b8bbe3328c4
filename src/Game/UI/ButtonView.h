#pragma once

#include "Modules/ViewModule/ComponentBase.h"
#include "engine/Animation/AnimatorHash.h"
#include "runtime/Async/AsyncStream.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"
#include "runtime/Lifetime/IDisposable.h"

#include <cstdint>
#include <functional>
#include <memory>

// A button with an animator that shows and hides it (bool "Show") and makes it glint to draw the
// player's eye (bool "Glint"). Disable(d) makes the button not interactable while d holds. Clicks
// are awaited (the next one), subscribed to, or read as a stream; the button's own rules hold: a
// click reaches nobody while the button is not interactable or not active.
//
// The button and the animator are given or, when not, taken from the component's own object when
// it is created. The animator needs a controller with both bools.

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
class ButtonView final : public Modules::ViewModule::ComponentBase
{
  public:
    struct Constants
    {
        static constexpr const char* ShowName = "Show";
        static constexpr const char* GlintName = "Glint";
        static constexpr std::int32_t Show = Engine::Animation::StringToHash(ShowName);
        static constexpr std::int32_t Glint = Engine::Animation::StringToHash(GlintName);
    };

    explicit ButtonView(Engine::UI::Button* button = nullptr, Engine::Animation::Animator* animator = nullptr)
        : _button(button), _animator(animator)
    {
    }

    void Show();
    void Hide();
    void Glint(bool glint);
    void Disable(bool disable);

    // The next click; ends cancelled with the token or when the button is destroyed.
    Async::Task<> OnClick(Async::CancellationToken token);
    // The action runs at every click until the handle is disposed.
    std::unique_ptr<Lifetime::IDisposable> OnClick(std::function<void()> action);
    // The clicks from the first read on, counted from 1; ends with the token (or the reader's).
    // A click made while the reader is not waiting for one is not kept.
    Async::AsyncStream<int> OnClickEnumerable(Async::CancellationToken token);

    Engine::UI::Button& Button() const;
    Engine::Animation::Animator& Animator() const;

  protected:
    void OnCreation() override;

  private:
    void FindParts();

    Engine::UI::Button* _button;
    Engine::Animation::Animator* _animator;
};
} // namespace Vantrel::Game::UI
