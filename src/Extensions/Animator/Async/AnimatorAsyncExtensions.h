#pragma once

#include "Extensions/Animator/AnimatorState.h"
#include "Extensions/Animator/Async/AsyncStateMachineTrigger.h"
#include "engine/Animation/Animator.h"
#include "runtime/Async/AsyncStream.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"

#include <cstdint>
#include <string_view>

// Awaiting animator states: set a parameter, then wait for the next enter, update or exit of the
// state whose AsyncStateMachineTrigger carries the given identifier (exactly one per animator, or
// the call throws std::logic_error at once, after any parameter was set). The waits are resumed
// inside the animator's update (step 6 of the frame) when the callback comes.
//
// A token already cancelled when the wait starts ends it cancelled at once. A token cancelled
// while the wait is pending does not end it: it completes at the next matching callback, and never
// if that never comes (its frame is then freed with the animator or the frame scheduler).
// The setters wake a culled animator first (Culling::CullCheck).

namespace Extensions::Animator::Async
{
namespace AnimatorAsyncExtensions
{
using Engine::Animation::Animator;

::Async::Task<> OnStateAsync(Animator& animator, AnimatorState state, std::string_view identifier,
                             ::Async::CancellationToken token);
::Async::Task<> OnStateEnterAsync(Animator& animator, std::string_view identifier,
                                  ::Async::CancellationToken token);
::Async::Task<> OnStateExitAsync(Animator& animator, std::string_view identifier,
                                 ::Async::CancellationToken token);

// Every later callback of that kind, not only the first.
::Async::AsyncStream<AsyncStateMachineTrigger::OnStateInfo> OnStateMultipleAsync(Animator& animator,
                                                                                 AnimatorState state,
                                                                                 std::string_view identifier);

::Async::Task<> SetBoolAsync(Animator& animator, std::string_view parameter, bool value, AnimatorState state,
                             std::string_view identifier, ::Async::CancellationToken token);
::Async::Task<> SetBoolAsync(Animator& animator, std::int32_t parameterId, bool value, AnimatorState state,
                             std::string_view identifier, ::Async::CancellationToken token);
::Async::Task<> SetIntegerAsync(Animator& animator, std::string_view parameter, int value,
                                AnimatorState state, std::string_view identifier,
                                ::Async::CancellationToken token);
::Async::Task<> SetIntegerAsync(Animator& animator, std::int32_t parameterId, int value, AnimatorState state,
                                std::string_view identifier, ::Async::CancellationToken token);
::Async::Task<> SetTriggerAsync(Animator& animator, std::string_view parameter, AnimatorState state,
                                std::string_view identifier, ::Async::CancellationToken token);
::Async::Task<> SetTriggerAsync(Animator& animator, std::int32_t parameterId, AnimatorState state,
                                std::string_view identifier, ::Async::CancellationToken token);

::Async::Task<> SetBoolOnExitAsync(Animator& animator, std::string_view parameter, bool value,
                                   std::string_view identifier, ::Async::CancellationToken token);
::Async::Task<> SetBoolOnExitAsync(Animator& animator, std::int32_t parameterId, bool value,
                                   std::string_view identifier, ::Async::CancellationToken token);
::Async::Task<> SetIntegerOnExitAsync(Animator& animator, std::string_view parameter, int value,
                                      std::string_view identifier, ::Async::CancellationToken token);
::Async::Task<> SetIntegerOnExitAsync(Animator& animator, std::int32_t parameterId, int value,
                                      std::string_view identifier, ::Async::CancellationToken token);
::Async::Task<> SetTriggerOnExitAsync(Animator& animator, std::string_view parameter,
                                      std::string_view identifier, ::Async::CancellationToken token);
::Async::Task<> SetTriggerOnExitAsync(Animator& animator, std::int32_t parameterId,
                                      std::string_view identifier, ::Async::CancellationToken token);

// Completes with the animator once it is initialised and its component active and enabled, tested
// at once and then once per frame at the update phase; the token cancels the wait.
::Async::Task<Animator*> OnInitializeAsync(Animator& animator, ::Async::CancellationToken token);

// The stream of one callback kind; ArgumentOutOfRangeError ("state") for another value.
::Async::AsyncStream<AsyncStateMachineTrigger::OnStateInfo> ListenState(AsyncStateMachineTrigger& trigger,
                                                                        AnimatorState state);
} // namespace AnimatorAsyncExtensions
} // namespace Extensions::Animator::Async
