/*
 * Runs one detached task per enabling, which waits for the animator and then applies the
 * parameters. The component keeps the token source of the current run, and disabling, re-enabling
 * or destroying goes through Cleanup to end it.
 */
#include "Extensions/Animator/AutoTrigger/AnimatorAutoTrigger.h"

#include "Extensions/Animator/AnimatorExtensions.h"
#include "Extensions/Animator/Async/AnimatorAsyncExtensions.h"
#include "Extensions/CancellationTokenExtensions.h"
#include "engine/Scene/GameObject.h"

#include <utility>

namespace Extensions::Animator::AutoTrigger
{
namespace
{
::Async::Task<> ApplyWhenReady(Engine::Animation::Animator* animator, std::vector<Parameter> parameters,
                               ::Async::CancellationToken token)
{
    ::Async::Task<Engine::Animation::Animator*> ready =
        Async::AnimatorAsyncExtensions::OnInitializeAsync(*animator, std::move(token));
    // A cancelled wait leaves the coroutine here, before any parameter is set.
    co_await std::move(ready);
    for (const auto& parameter : parameters)
    {
        // A bad value throws and skips the rest of the list; parameters set before it stay set.
        AnimatorExtensions::SetParameter(*animator, parameter);
    }
}
} // namespace

void AnimatorAutoTrigger::OnCreated()
{
    if (Animator == nullptr)
    {
        Animator = GetGameObject().GetComponent<Engine::Animation::Animator>();
    }
}

void AnimatorAutoTrigger::OnEnabled()
{
    // Ends a run left from an earlier enabling, so two runs do not wait side by side.
    Cleanup();
    if (Animator == nullptr)
    {
        return;
    }
    // Linked to _destroySource, so destruction cancels the run as well.
    _disposable = &CancellationTokenExtensions::LinkedDisposableSource(_destroySource.Token());
    // The list is copied into the task, so later edits of Parameters take effect from the next
    // enabling.
    ApplyWhenReady(Animator, Parameters, _disposable->Token()).Forget();
}

void AnimatorAutoTrigger::OnDestroyed()
{
    Cleanup();
    _destroySource.Cancel();
}

void AnimatorAutoTrigger::Cleanup()
{
    // The pointer is cleared before Dispose, so repeated calls from disabling, destroying and the
    // destructor dispose a source once.
    if (auto* disposable = std::exchange(_disposable, nullptr))
    {
        disposable->Dispose();
    }
}
} // namespace Extensions::Animator::AutoTrigger
