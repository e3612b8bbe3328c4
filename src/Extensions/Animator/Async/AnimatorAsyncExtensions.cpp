/*
 * Builds awaitable operations on top of the state triggers attached to an animator. A setter call
 * first wakes the animator and writes the parameter, then finds the trigger by identifier, takes
 * the stream for the requested callback and returns a task that ends with the stream's first
 * record. The variants ending in OnExit only fix the state to Exit and forward. Lookup errors are
 * thrown from the call, while the waiting itself lives in the small coroutines of the unnamed
 * namespace. The animator has to stay alive while a wait on it is pending.
 */
#include "Extensions/Animator/Async/AnimatorAsyncExtensions.h"

#include "Extensions/Animator/Culling/AnimatorExtensions.h"
#include "Extensions/ArgumentErrors.h"
#include "Extensions/AsyncStreamExtensions.h"
#include "runtime/Async/FramePhase.h"
#include "runtime/Async/Waits.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Extensions::Animator::Async::AnimatorAsyncExtensions
{
namespace
{
using OnStateInfo = AsyncStateMachineTrigger::OnStateInfo;

// Returns a reference to a behaviour that belongs to the animator, so it must not be kept beyond
// the animator or a change of its controller.
AsyncStateMachineTrigger& FindTrigger(Animator& animator, std::string_view identifier)
{
    AsyncStateMachineTrigger* found = nullptr;
    // The loop does not stop at the first match: it has to see all triggers to notice an
    // identifier used twice.
    for (auto* trigger : animator.GetBehaviours<AsyncStateMachineTrigger>())
    {
        if (trigger->Identifier() != identifier)
        {
            continue;
        }
        // With identifiers "Open", "Close", "Open" and a search for "Open", the third trigger
        // lands here, because the first is already in found.
        if (found != nullptr)
        {
            throw std::logic_error("More than one state trigger of the animator has the identifier '" +
                                   std::string(identifier) + "'.");
        }
        found = trigger;
    }
    if (found == nullptr)
    {
        throw std::logic_error("No state trigger of the animator has the identifier '" +
                               std::string(identifier) + "'.");
    }
    return *found;
}

::Async::Task<> AwaitFirst(::Async::AsyncStream<OnStateInfo> stream, ::Async::CancellationToken token)
{
    ::Async::Task<OnStateInfo> first =
        AsyncStreamExtensions::FirstAsyncWithCancellation<OnStateInfo>(std::move(stream), std::move(token));
    // The record is dropped, so callers learn that the callback came but not its details; those
    // who need them use OnStateMultipleAsync. Stream and token are taken by value, which lets the
    // coroutine own them after the caller has returned.
    co_await std::move(first);
}

::Async::Task<Animator*> WaitForInitialized(Animator* animator, ::Async::CancellationToken token)
{
    ::Async::Task<> ready =
        ::Async::WaitUntil([animator] { return animator->IsInitialized() && animator->IsActiveAndEnabled(); },
                           std::move(token), ::Async::FramePhase::Update);
    // Both conditions are tested together in the same frame, so an animator that is initialised
    // but disabled keeps the wait going. The predicate holds a bare pointer and is called until
    // the wait ends.
    co_await std::move(ready);
    // Not reached when the wait is cancelled, so a returned animator has passed the test.
    co_return animator;
}
} // namespace

::Async::AsyncStream<OnStateInfo> ListenState(AsyncStateMachineTrigger& trigger, AnimatorState state)
{
    // There is no default case: a value cast from a number outside the enum falls through to the
    // throw below.
    switch (state)
    {
    case AnimatorState::Enter:
        return trigger.OnStateEnterAsync();
    case AnimatorState::Update:
        return trigger.OnStateUpdateAsync();
    case AnimatorState::Exit:
        return trigger.OnStateExitAsync();
    }
    throw ArgumentOutOfRangeError("state",
                                  "Unknown animator state " + std::to_string(static_cast<int>(state)) + ".");
}

::Async::Task<> OnStateAsync(Animator& animator, AnimatorState state, std::string_view identifier,
                             ::Async::CancellationToken token)
{
    // The lookup throws from the call itself, before any task exists.
    auto stream = ListenState(FindTrigger(animator, identifier), state);
    // The identifier is used only by the lookup above and is not passed on to the coroutine, so
    // the caller's text need not outlive this call.
    return AwaitFirst(std::move(stream), std::move(token));
}

::Async::Task<> OnStateEnterAsync(Animator& animator, std::string_view identifier,
                                  ::Async::CancellationToken token)
{
    return OnStateAsync(animator, AnimatorState::Enter, identifier, std::move(token));
}

::Async::Task<> OnStateExitAsync(Animator& animator, std::string_view identifier,
                                 ::Async::CancellationToken token)
{
    return OnStateAsync(animator, AnimatorState::Exit, identifier, std::move(token));
}

::Async::AsyncStream<OnStateInfo> OnStateMultipleAsync(Animator& animator, AnimatorState state,
                                                       std::string_view identifier)
{
    // Takes no token, because the stream's reader brings its own. Calls for the same trigger and
    // state get the stream of one shared listener.
    return ListenState(FindTrigger(animator, identifier), state);
}

::Async::Task<> SetBoolAsync(Animator& animator, std::string_view parameter, bool value, AnimatorState state,
                             std::string_view identifier, ::Async::CancellationToken token)
{
    // The parameter is written before the stream is requested. The state callback comes from the
    // animator's update and not from this write, so a wait begun before that update does not miss
    // it.
    Culling::SetBoolCull(animator, parameter, value);
    return OnStateAsync(animator, state, identifier, std::move(token));
}

::Async::Task<> SetBoolAsync(Animator& animator, std::int32_t parameterId, bool value, AnimatorState state,
                             std::string_view identifier, ::Async::CancellationToken token)
{
    // Same order as the overload by name; only the key of the parameter differs.
    Culling::SetBoolCull(animator, parameterId, value);
    return OnStateAsync(animator, state, identifier, std::move(token));
}

::Async::Task<> SetIntegerAsync(Animator& animator, std::string_view parameter, int value,
                                AnimatorState state, std::string_view identifier,
                                ::Async::CancellationToken token)
{
    // The value is written even when the lookup in the next line throws, and it is not put back.
    Culling::SetIntegerCull(animator, parameter, value);
    return OnStateAsync(animator, state, identifier, std::move(token));
}

::Async::Task<> SetIntegerAsync(Animator& animator, std::int32_t parameterId, int value, AnimatorState state,
                                std::string_view identifier, ::Async::CancellationToken token)
{
    Culling::SetIntegerCull(animator, parameterId, value);
    return OnStateAsync(animator, state, identifier, std::move(token));
}

::Async::Task<> SetTriggerAsync(Animator& animator, std::string_view parameter, AnimatorState state,
                                std::string_view identifier, ::Async::CancellationToken token)
{
    // A trigger has no value to pass, so setting it is the whole change.
    Culling::SetTriggerCull(animator, parameter);
    return OnStateAsync(animator, state, identifier, std::move(token));
}

::Async::Task<> SetTriggerAsync(Animator& animator, std::int32_t parameterId, AnimatorState state,
                                std::string_view identifier, ::Async::CancellationToken token)
{
    Culling::SetTriggerCull(animator, parameterId);
    return OnStateAsync(animator, state, identifier, std::move(token));
}

::Async::Task<> SetBoolOnExitAsync(Animator& animator, std::string_view parameter, bool value,
                                   std::string_view identifier, ::Async::CancellationToken token)
{
    // Any next exit of the state completes the task, whatever caused it: if the state is already
    // being left for another reason, that exit counts too.
    return SetBoolAsync(animator, parameter, value, AnimatorState::Exit, identifier, std::move(token));
}

::Async::Task<> SetBoolOnExitAsync(Animator& animator, std::int32_t parameterId, bool value,
                                   std::string_view identifier, ::Async::CancellationToken token)
{
    return SetBoolAsync(animator, parameterId, value, AnimatorState::Exit, identifier, std::move(token));
}

::Async::Task<> SetIntegerOnExitAsync(Animator& animator, std::string_view parameter, int value,
                                      std::string_view identifier, ::Async::CancellationToken token)
{
    // As with the bool variant, the wait is for the end of the identified state, so it stays
    // pending if that state is not entered and left.
    return SetIntegerAsync(animator, parameter, value, AnimatorState::Exit, identifier, std::move(token));
}

::Async::Task<> SetIntegerOnExitAsync(Animator& animator, std::int32_t parameterId, int value,
                                      std::string_view identifier, ::Async::CancellationToken token)
{
    return SetIntegerAsync(animator, parameterId, value, AnimatorState::Exit, identifier, std::move(token));
}

::Async::Task<> SetTriggerOnExitAsync(Animator& animator, std::string_view parameter,
                                      std::string_view identifier, ::Async::CancellationToken token)
{
    // The trigger is set at once, within this call; only the wait for the exit is deferred.
    return SetTriggerAsync(animator, parameter, AnimatorState::Exit, identifier, std::move(token));
}

::Async::Task<> SetTriggerOnExitAsync(Animator& animator, std::int32_t parameterId,
                                      std::string_view identifier, ::Async::CancellationToken token)
{
    return SetTriggerAsync(animator, parameterId, AnimatorState::Exit, identifier, std::move(token));
}

::Async::Task<Animator*> OnInitializeAsync(Animator& animator, ::Async::CancellationToken token)
{
    // A ready animator gives a finished task without starting a coroutine. The token is not looked
    // at on this path, so even a cancelled one yields the animator.
    if (animator.IsInitialized() && animator.IsActiveAndEnabled())
    {
        return ::Async::Task<Animator*>::FromResult(&animator);
    }
    // The coroutine gets a pointer, which its frame keeps between frames.
    return WaitForInitialized(&animator, std::move(token));
}
} // namespace Extensions::Animator::Async::AnimatorAsyncExtensions
