#pragma once

#include "engine/Animation/AnimationDriver.h"
#include "engine/Graph/AnimationGraph.h"
#include "engine/Scene/Component.h"

#include <memory>
#include <vector>

// Runs an AnimationGraph for its scene object: the graph listens on the object's custom-event
// hook while the component is enabled and ticks in the animation step of each frame (scaled
// time). Disabling it (deactivating the object) drops the animations still waiting, so no
// finish event arrives for them. The bus and the driver must outlive the component.

namespace Engine::Graph
{
class GraphRunner : public Scene::Component, public Animation::IAnimated
{
  public:
    GraphRunner(EventBus& bus, Animation::AnimationDriver& driver, std::vector<GraphAnimation> animations);

    EventBus& Bus() const noexcept { return *_bus; }
    // Null until the component has been created (its object first became active).
    const AnimationGraph* Graph() const noexcept { return _graph.get(); }

    void Advance(float scaledDelta, float unscaledDelta) override;
    // Until the first waiting animation finishes.
    double SecondsUntilChange() const override;

  protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    EventBus* _bus;
    Animation::AnimationDriver* _driver;
    std::vector<GraphAnimation> _animations;
    std::unique_ptr<AnimationGraph> _graph;
    Lifetime::Subscription _registration;
};
} // namespace Engine::Graph
