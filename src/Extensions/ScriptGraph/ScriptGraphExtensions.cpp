/*
 * Raises custom events on a graph's game object and waits for the event that reports an
 * animation's end. OnAnimationFinished hands its token to WaitForFinish, which registers a handler
 * on the event bus and a callback on the token; whichever runs first unregisters the handler and
 * completes the task the coroutine awaits. Cancellation therefore ends the wait normally, not as
 * cancelled, so a caller that must tell the two apart has to check the token.
 */
#include "Extensions/ScriptGraph/ScriptGraphExtensions.h"

#include "Extensions/ScriptGraph/GraphEventArgsExtensions.h"
#include "engine/Graph/CustomEvent.h"
#include "engine/Graph/EventBus.h"
#include "runtime/Async/CancellationRegistration.h"
#include "runtime/Async/CompletionSource.h"

#include <utility>

namespace Extensions::ScriptGraph::ScriptGraphExtensions
{
namespace
{
// What both callbacks need to remove the handler; the bus is not owned and must outlive the wait.
struct Wait
{
    Engine::Graph::EventBus* Bus = nullptr;
    Engine::Graph::EventHook Hook;
    Engine::Graph::EventBus::HandlerId Id = 0;

    void Unregister() const { Bus->Unregister(Hook, Id); }
};

Async::Task<> WaitForFinish(Engine::Graph::EventBus* bus, Engine::Graph::EventHook hook, std::string name,
                            Async::CancellationToken token)
{
    // Lives in this frame, which stays until the wait ends: the handler and the token callback,
    // which hold the only copies of the completion source, point at it.
    Wait wait{bus, std::move(hook), 0};
    Async::Task<> finished;
    Async::CancellationRegistration registration;
    {
        Async::CompletionSource<> source;
        finished = source.GetTask();
        Wait* state = &wait;
        // The id is known only once Register returns, so the handler reaches it through the
        // pointer to the wait instead of capturing it.
        wait.Id = bus->Register(wait.Hook,
                                [state, source, name](const Engine::Graph::CustomEventArgs& args) mutable
                                {
                                    std::string finishedName;
                                    // An event with another name, no argument or a different
                                    // animation name leaves the handler registered for the next
                                    // one.
                                    if (args.Name != AnimationFinishedEvent ||
                                        !GraphEventArgsExtensions::TryGet(args, finishedName) ||
                                        finishedName != name)
                                    {
                                        return;
                                    }
                                    // Unregistering may destroy this lambda together with its
                                    // captured source, so a local copy keeps the source alive for
                                    // the completion below.
                                    auto completion = source;
                                    state->Unregister();
                                    completion.TrySetResult();
                                });
        registration = token.Register(
            [state, source]() mutable
            {
                auto completion = source;
                state->Unregister();
                completion.TrySetResult();
            });
    }
    co_await std::move(finished);
}
} // namespace

void Trigger(Engine::Graph::GraphRunner& graph, std::string name, std::vector<std::any> args)
{
    Engine::Graph::TriggerCustomEvent(graph.Bus(), graph.GetGameObject(), std::move(name), std::move(args));
}

Engine::Graph::GraphRunner& TriggerVariable(Engine::Graph::GraphRunner& graph,
                                            const std::string& variableName, std::vector<std::any> args)
{
    Trigger(graph, GetVariable<std::string>(graph, variableName), std::move(args));
    return graph;
}

Async::Task<> OnAnimationFinished(Engine::Graph::GraphRunner& graph, std::string name,
                                  Async::CancellationToken token)
{
    // With a token that is already cancelled, nothing is registered on the bus.
    if (token.IsCancellationRequested())
    {
        return Async::Task<>::CompletedTask();
    }
    return WaitForFinish(&graph.Bus(), Engine::Graph::CustomHookOf(graph.GetGameObject()), std::move(name),
                         std::move(token));
}

Async::Task<> TriggerVariableOnAnimationFinished(Engine::Graph::GraphRunner& graph,
                                                 const std::string& variableName,
                                                 Async::CancellationToken token, std::vector<std::any> args)
{
    // Read once, before the trigger, so a graph that changes the variable in response cannot alter
    // which name is awaited.
    std::string name = GetVariable<std::string>(graph, variableName);
    Trigger(graph, name, std::move(args));
    return OnAnimationFinished(graph, std::move(name), std::move(token));
}
} // namespace Extensions::ScriptGraph::ScriptGraphExtensions
