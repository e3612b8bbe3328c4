#pragma once

#include "engine/Graph/GraphRunner.h"
#include "engine/Graph/ObjectVariables.h"
#include "engine/Scene/GameObject.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"

#include <any>
#include <string>
#include <vector>

// Starting a graph's animations and awaiting their end. The graph announces an animation's end by
// raising the custom event "AnimationFinished" on its object with the animation's name as first
// argument; the name of the start event is read from a text variable of the graph's object, so the
// graph's authors can rename events without touching code. The graph runner's bus must outlive the
// waits on it.

namespace Extensions::ScriptGraph::ScriptGraphExtensions
{
inline constexpr const char* AnimationFinishedEvent = "AnimationFinished";
inline constexpr const char* CustomEventName = "Custom";

// The object variable `name` of the graph's object; Engine::Graph::GraphVariableError when it is
// missing or holds another type.
template <typename T> T GetVariable(const Engine::Graph::GraphRunner& graph, const std::string& name)
{
    return Engine::Graph::ObjectVariables::Of(graph.GetGameObject()).template Get<T>(name);
}

// Raises the custom event `name` with `args` on the graph's object.
void Trigger(Engine::Graph::GraphRunner& graph, std::string name, std::vector<std::any> args = {});

// Raises the event named by the text variable `variableName`.
Engine::Graph::GraphRunner& TriggerVariable(Engine::Graph::GraphRunner& graph,
                                            const std::string& variableName, std::vector<std::any> args = {});

// Ends when the graph raises "AnimationFinished" for `name` on its object, resumed inside that
// Trigger call; or, successfully too, when `token` is cancelled (at once, without registering
// anything, when it already is). Finish events for other names, and ones without a text first
// argument, are ignored.
Async::Task<> OnAnimationFinished(Engine::Graph::GraphRunner& graph, std::string name,
                                  Async::CancellationToken token);

// Raises the event named by the variable, then waits for its finish. The event is raised before the
// wait begins, so the graph must announce the end in a later step than the one that starts it.
Async::Task<> TriggerVariableOnAnimationFinished(Engine::Graph::GraphRunner& graph,
                                                 const std::string& variableName,
                                                 Async::CancellationToken token,
                                                 std::vector<std::any> args = {});
} // namespace Extensions::ScriptGraph::ScriptGraphExtensions
