/*
 * Runs the dimmer as a small state machine over _lastSource, the raise handle and the fade on the
 * image. Both shows go through Raise, which takes ownership and stops any fade before the image is
 * changed. TryHide undoes this only when its fade completes, so until then the owner stays set and
 * the object active. Every fade has _image as its target, which is how KillTarget finds it.
 */
#include "Game/UI/FadeArea.h"

#include "Game/Utils/UILayer/UILayerUtility.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "runtime/Tween/TweenManager.h"

namespace Vantrel::Game::UI
{
FadeArea::FadeArea(Tween::TweenManager& tweens, Engine::UI::Image& image, Engine::UI::Button& button)
    : _tweens(&tweens), _image(&image), _button(&button)
{
}

FadeArea::~FadeArea() = default;

void FadeArea::ShowFaded(const void* source)
{
    Raise(source);
    Engine::UI::Image* image = _image;
    Engine::Tween::TweenAlpha(
        *_tweens, [image] { return image->Alpha(); }, [image](float alpha) { image->SetAlpha(alpha); },
        ShownAlpha, FadeDuration, _image);
}

void FadeArea::Show(const void* source)
{
    Raise(source);
    // Raise has already stopped the fades; a fade-out still running would overwrite this alpha at
    // its next step.
    _image->SetColor(Engine::Rendering::Color::Black().WithAlpha(ShownAlpha));
}

void FadeArea::TryHide(const void* source)
{
    // With no owner, any source may start the fade.
    if (_lastSource != nullptr && _lastSource != source)
    {
        return;
    }
    // Hiding twice from the same source restarts the fade from the alpha reached, with one
    // completion pending and not two.
    _tweens->KillTarget(_image);
    Engine::UI::Image* image = _image;
    Engine::Tween::TweenAlpha(
        *_tweens, [image] { return image->Alpha(); }, [image](float alpha) { image->SetAlpha(alpha); }, 0.0f,
        FadeDuration, _image)
        .OnComplete(
            [this]
            {
                // The owner is cleared last, at the end of the fade, so Owner() still names the
                // popup while the dimmer fades out.
                ReleaseRaise();
                GetGameObject().SetActive(false);
                _lastSource = nullptr;
            });
}

Async::Task<> FadeArea::OnClickAsync(Async::CancellationToken token)
{
    return _button->NextClickAsync(std::move(token));
}

std::unique_ptr<Lifetime::IDisposable> FadeArea::OnClick(std::function<void()> listener)
{
    return std::make_unique<Lifetime::Subscription>(_button->OnClick(std::move(listener)));
}

void FadeArea::OnDestroyed()
{
    // The fade-out's completion captures this, so the tween must not outlive the component.
    _tweens->KillTarget(_image);
}

void FadeArea::Raise(const void* source)
{
    _lastSource = source;
    _tweens->KillTarget(_image);
    GetGameObject().SetActive(true);
    // The new raise first, so the object keeps a canvas throughout; then the one it replaces.
    std::unique_ptr<Lifetime::IDisposable> previous = std::move(_disposable);
    _disposable = Utils::UILayer::UILayerUtility::PlaceOnTop(GetGameObject(), true);
    if (previous)
    {
        previous->Dispose();
    }
}

void FadeArea::ReleaseRaise()
{
    // The handle is moved out before it is disposed, so IsRaised() is already false during Dispose
    // and a second call finds nothing to release.
    if (std::unique_ptr<Lifetime::IDisposable> raise = std::move(_disposable))
    {
        raise->Dispose();
    }
}
} // namespace Vantrel::Game::UI
