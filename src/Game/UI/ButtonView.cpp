/*
 * Turns calls on the view into animator bools and button calls. The two parts are looked up once
 * at creation and checked at each use, so a view with only one of them still serves the calls that
 * need just that one. The click stream is the one piece with its own loop: OnClickEnumerable wraps
 * the button's stream, and ForwardClicks passes its values on under two tokens.
 */
#include "Game/UI/ButtonView.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/StreamWriter.h"

#include <stdexcept>

namespace Vantrel::Game::UI
{
namespace
{
// The stream and tokens are taken by value because the coroutine goes on after the lambda that
// started it has returned; the writer is a reference and must outlive the loop.
Async::Task<> ForwardClicks(Async::AsyncStream<int> clicks, Async::CancellationToken token,
                            Async::StreamWriter<int>& writer, Async::CancellationToken readerToken)
{
    // Either token ends the reading. The linked source is a local, so it lives in the coroutine's
    // frame for as long as the reader uses its token.
    Async::CancellationTokenSource either = Async::CancellationTokenSource::CreateLinked(token, readerToken);
    Async::AsyncStreamReader<int> reader = clicks.GetReader(either.Token());
    while (true)
    {
        Async::Task<bool> next = reader.MoveNext();
        if (!co_await std::move(next))
        {
            break;
        }
        // The next MoveNext starts only once this yield has completed, so no click is awaited in
        // between.
        co_await writer.YieldAsync(reader.Current());
    }
    Async::Task<> release = reader.DisposeAsync();
    co_await std::move(release);
}
} // namespace

void ButtonView::OnCreation()
{
    ComponentBase::OnCreation();
    FindParts();
}

void ButtonView::FindParts()
{
    // A part given to the constructor is kept; one not found stays null and is reported only when
    // it is used.
    if (_button == nullptr)
    {
        _button = GetGameObject().GetComponent<Engine::UI::Button>();
    }
    if (_animator == nullptr)
    {
        _animator = GetGameObject().GetComponent<Engine::Animation::Animator>();
    }
}

Engine::UI::Button& ButtonView::Button() const
{
    if (_button == nullptr)
    {
        throw std::logic_error("The button view " + GetGameObject().Name() + " has no button");
    }
    return *_button;
}

Engine::Animation::Animator& ButtonView::Animator() const
{
    if (_animator == nullptr)
    {
        throw std::logic_error("The button view " + GetGameObject().Name() + " has no animator");
    }
    return *_animator;
}

void ButtonView::Show()
{
    Animator().SetBool(Constants::Show, true);
}

void ButtonView::Hide()
{
    Animator().SetBool(Constants::Show, false);
}

void ButtonView::Glint(bool glint)
{
    Animator().SetBool(Constants::Glint, glint);
}

void ButtonView::Disable(bool disable)
{
    Button().SetInteractable(!disable);
}

Async::Task<> ButtonView::OnClick(Async::CancellationToken token)
{
    return Button().NextClickAsync(std::move(token));
}

std::unique_ptr<Lifetime::IDisposable> ButtonView::OnClick(std::function<void()> action)
{
    return std::make_unique<Lifetime::Subscription>(Button().OnClick(std::move(action)));
}

Async::AsyncStream<int> ButtonView::OnClickEnumerable(Async::CancellationToken token)
{
    // The button is looked up here, so a missing one throws at the call and not at the first read.
    return Async::AsyncStream<int>([clicks = Button().ClickStream(), token](
                                       Async::StreamWriter<int>& writer, Async::CancellationToken readerToken)
                                   { return ForwardClicks(clicks, token, writer, std::move(readerToken)); });
}
} // namespace Vantrel::Game::UI
