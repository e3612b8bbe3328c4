/*
 * Bridges five engine callbacks to five independent streams. Asking for a stream creates the
 * listener for that callback in its slot; when the engine later makes the callback, the arguments
 * are packed into a record and handed to that listener, which wakes its waiters. Callbacks that
 * came before the stream was first asked for are not replayed. The slots are used without locking,
 * so requests and callbacks belong on the same thread.
 */
#pragma once

#include "Extensions/Animator/Async/AsyncEnumerableListener.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorStateInfo.h"
#include "engine/Animation/StateMachineBehaviour.h"
#include "runtime/Async/AsyncStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

// A state behaviour that turns the engine's state callbacks into asynchronous streams, found by the
// identifier the scene author gave it (AnimatorAsyncExtensions looks it up). A listener exists only
// once someone asked for its stream; a callback without a listener does nothing. The streams'
// waiters are resumed inside the animator's update (step 6 of the frame).

namespace Extensions::Animator::Async
{
class AsyncStateMachineTrigger final : public Engine::Animation::StateMachineBehaviour
{
  public:
    // What a state callback reported. StateInfo is held by value and stays readable after the
    // callback has returned, while Animator is a borrowed pointer.
    struct OnStateInfo
    {
        Engine::Animation::Animator* Animator = nullptr;
        Engine::Animation::AnimatorStateInfo StateInfo;
        int LayerIndex = 0;
    };

    // Callbacks of a whole state machine bring a path hash instead of a state info and a layer.
    struct OnStateMachineInfo
    {
        Engine::Animation::Animator* Animator = nullptr;
        std::int32_t StateMachinePathHash = 0;
    };

    // Uniqueness is not checked here; a duplicate shows up when AnimatorAsyncExtensions searches
    // for the identifier.
    explicit AsyncStateMachineTrigger(std::string identifier) : _identifier(std::move(identifier)) {}

    // The reference is valid as long as the trigger lives.
    const std::string& Identifier() const noexcept { return _identifier; }

    ::Async::AsyncStream<OnStateInfo> OnStateEnterAsync() { return Listen(_enter); }
    ::Async::AsyncStream<OnStateInfo> OnStateUpdateAsync() { return Listen(_update); }
    ::Async::AsyncStream<OnStateInfo> OnStateExitAsync() { return Listen(_exit); }
    ::Async::AsyncStream<OnStateMachineInfo> OnStateMachineEnterAsync() { return Listen(_machineEnter); }
    ::Async::AsyncStream<OnStateMachineInfo> OnStateMachineExitAsync() { return Listen(_machineExit); }

    // The record is built on each call, with or without a listener; the test for one is in
    // Perform.
    void OnStateEnter(Engine::Animation::Animator& animator,
                      const Engine::Animation::AnimatorStateInfo& state, int layerIndex) override
    {
        Perform(_enter, OnStateInfo{&animator, state, layerIndex});
    }
    void OnStateUpdate(Engine::Animation::Animator& animator,
                       const Engine::Animation::AnimatorStateInfo& state, int layerIndex) override
    {
        Perform(_update, OnStateInfo{&animator, state, layerIndex});
    }
    void OnStateExit(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo& state,
                     int layerIndex) override
    {
        Perform(_exit, OnStateInfo{&animator, state, layerIndex});
    }
    // Goes to its own slot, so readers of the state streams do not see entries of a state machine.
    void OnStateMachineEnter(Engine::Animation::Animator& animator,
                             std::int32_t stateMachinePathHash) override
    {
        Perform(_machineEnter, OnStateMachineInfo{&animator, stateMachinePathHash});
    }
    void OnStateMachineExit(Engine::Animation::Animator& animator, std::int32_t stateMachinePathHash) override
    {
        Perform(_machineExit, OnStateMachineInfo{&animator, stateMachinePathHash});
    }

  private:
    // Takes the slot by reference so that it can fill it on first use. Later requests find the
    // same listener, and with it the same stream.
    template <typename T>
    static ::Async::AsyncStream<T> Listen(std::unique_ptr<AsyncEnumerableListener<T>>& listener)
    {
        if (!listener)
        {
            listener = std::make_unique<AsyncEnumerableListener<T>>();
        }
        return listener->ListenAsync();
    }

    // Takes the slot as const: a callback does not create a listener, so callbacks nobody has
    // asked for cost no allocation.
    template <typename T>
    static void Perform(const std::unique_ptr<AsyncEnumerableListener<T>>& listener, const T& data)
    {
        if (listener)
        {
            listener->Perform(data);
        }
    }

    std::string _identifier;
    // Empty until the matching stream is requested, then kept until the trigger is destroyed. The
    // listener sits on the heap, so its address, which its producers hold, stays fixed.
    std::unique_ptr<AsyncEnumerableListener<OnStateInfo>> _enter;
    std::unique_ptr<AsyncEnumerableListener<OnStateInfo>> _update;
    std::unique_ptr<AsyncEnumerableListener<OnStateInfo>> _exit;
    std::unique_ptr<AsyncEnumerableListener<OnStateMachineInfo>> _machineEnter;
    std::unique_ptr<AsyncEnumerableListener<OnStateMachineInfo>> _machineExit;
};
} // namespace Extensions::Animator::Async
