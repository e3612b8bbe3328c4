/*
 * Ties an AnimationGraph to the component's life: built on creation, started and ticked while
 * enabled.
 */
#include "engine/Graph/GraphRunner.h"

#include "engine/Scene/GameObject.h"

namespace Engine::Graph
{
GraphRunner::GraphRunner(EventBus& bus, Animation::AnimationDriver& driver,
                         std::vector<GraphAnimation> animations)
    : _bus(&bus), _driver(&driver), _animations(std::move(animations))
{
}

void GraphRunner::OnCreated()
{
    _graph = std::make_unique<AnimationGraph>(*_bus, &GetGameObject(), _animations);
}

void GraphRunner::OnEnabled()
{
    _graph->Start();
    _registration = _driver->Register(*this);
}

void GraphRunner::OnDisabled()
{
    // Leaves the driver before stopping the graph, the reverse of OnEnabled.
    _registration.Dispose();
    _graph->Stop();
}

void GraphRunner::Advance(float scaledDelta, float /*unscaledDelta*/)
{
    _graph->Tick(scaledDelta);
}
} // namespace Engine::Graph

namespace Engine::Graph
{
double GraphRunner::SecondsUntilChange() const
{
    // The graph is null before OnCreated, so a query that early answers Still.
    return _graph ? _graph->SecondsUntilFinish() : Still;
}
} // namespace Engine::Graph
