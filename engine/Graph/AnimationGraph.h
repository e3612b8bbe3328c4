#pragma once

#include "engine/Graph/CustomEvent.h"

#include <string>
#include <vector>

// A small graph that plays named animations for one scene object: when one of its start events
// is raised on the object's "Custom" hook, it waits the animation's duration and then raises
// "AnimationFinished" on the same hook with the start event's name as its one argument.
// The finish always comes at least one tick after the start, also for a duration of zero, so
// code that raises the start and then listens for the finish never misses it. Duration counts
// from the first tick after the start. Other events are ignored; a start that is already running
// restarts its wait.
//
// The bus must outlive the graph. While the graph is running it is registered on the bus;
// Stop() (and the destructor) unregister it and drop the animations still waiting.

namespace Engine::Graph
{
struct GraphAnimation
{
    std::string StartEvent;
    float Duration = 0.0f;
};

class AnimationGraph
{
  public:
    static constexpr const char* FinishedEvent = "AnimationFinished";

    AnimationGraph(EventBus& bus, const Scene::GameObject* target, std::vector<GraphAnimation> animations);
    ~AnimationGraph();
    AnimationGraph(const AnimationGraph&) = delete;
    AnimationGraph& operator=(const AnimationGraph&) = delete;

    void Start();
    void Stop();
    bool IsRunning() const noexcept { return _subscription.IsActive(); }

    void Tick(float deltaTime);

    // Seconds of ticks until the first waiting animation finishes (0: one arrived since the last
    // tick); infinity when none waits.
    double SecondsUntilFinish() const noexcept;

    // Start events heard and not yet finished, in the order they arrived.
    std::vector<std::string> Playing() const;

  private:
    struct Pending
    {
        std::string Name;
        float Duration = 0.0f;
        float Elapsed = 0.0f;
        bool Fresh = true; // arrived since the last tick
    };

    void OnEvent(const CustomEventArgs& args);

    EventBus* _bus;
    EventHook _hook;
    std::vector<GraphAnimation> _animations;
    std::vector<Pending> _pending;
    Lifetime::Subscription _subscription;
};
} // namespace Engine::Graph
