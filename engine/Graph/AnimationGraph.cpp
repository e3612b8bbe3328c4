/*
 * Turns start events heard on one object's hook into finish events raised later from Tick. OnEvent
 * only queues an entry in _pending; Tick ages the entries, removes those that are due and then
 * triggers their finishes. The finish goes out on the hook the graph itself listens to, so it
 * passes through OnEvent as well.
 */
#include "engine/Graph/AnimationGraph.h"

#include <algorithm>
#include <limits>

namespace Engine::Graph
{
AnimationGraph::AnimationGraph(EventBus& bus, const Scene::GameObject* target,
                               std::vector<GraphAnimation> animations)
    : _bus(&bus), _hook{CustomEventHook, target}, _animations(std::move(animations))
{
}

AnimationGraph::~AnimationGraph()
{
    Stop();
}

void AnimationGraph::Start()
{
    if (!IsRunning())
    {
        _subscription = _bus->Subscribe(_hook, [this](const CustomEventArgs& args) { OnEvent(args); });
    }
}

void AnimationGraph::Stop()
{
    _subscription.Dispose();
    _pending.clear();
}

void AnimationGraph::OnEvent(const CustomEventArgs& args)
{
    // With two animations under one start event, the first in the list wins.
    auto animation = std::find_if(_animations.begin(), _animations.end(),
                                  [&](const GraphAnimation& a) { return a.StartEvent == args.Name; });
    if (animation == _animations.end())
    {
        return;
    }
    // Erasing first keeps at most one entry per name and moves a restarted animation to the back
    // of the Playing order.
    std::erase_if(_pending, [&](const Pending& p) { return p.Name == args.Name; });
    _pending.push_back({animation->StartEvent, animation->Duration});
}

double AnimationGraph::SecondsUntilFinish() const noexcept
{
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& pending : _pending)
    {
        // A fresh entry reports 0 because a tick is needed to start its clock; after that, 0.5
        // with 0.2 elapsed gives 0.3.
        earliest = std::min(earliest,
                            pending.Fresh ? 0.0 : std::max(0.0, double(pending.Duration - pending.Elapsed)));
    }
    return earliest;
}

void AnimationGraph::Tick(float deltaTime)
{
    std::vector<std::string> finished;
    for (auto& pending : _pending)
    {
        if (!pending.Fresh)
        {
            pending.Elapsed += deltaTime;
        }
    }
    for (auto it = _pending.begin(); it != _pending.end();)
    {
        // With a duration of 0.5 and ticks of 0.3, the first tick only clears Fresh, the second
        // reaches 0.3 and the third finishes at 0.6.
        if (!it->Fresh && it->Elapsed >= it->Duration)
        {
            finished.push_back(it->Name);
            it = _pending.erase(it);
        }
        else
        {
            it->Fresh = false;
            ++it;
        }
    }
    // Raised after the list is settled: a listener may start the next animation from here.
    for (const auto& name : finished)
    {
        // A listener may have called Stop, which drops the finishes not yet raised.
        if (!IsRunning())
        {
            return;
        }
        _bus->Trigger(_hook, {FinishedEvent, {std::any(name)}});
    }
}

std::vector<std::string> AnimationGraph::Playing() const
{
    std::vector<std::string> names;
    for (const auto& pending : _pending)
    {
        names.push_back(pending.Name);
    }
    return names;
}
} // namespace Engine::Graph
