#pragma once

#include "engine/Graph/GraphVariables.h"
#include "engine/Scene/Component.h"

namespace Engine::Scene
{
class GameObject;
}

// The graph variables of one scene object, as a component of it: graphs and code read them by
// name (GraphVariables::Get<T>).

namespace Engine::Graph
{
class ObjectVariables : public Scene::Component
{
  public:
    GraphVariables& Values() noexcept { return _values; }
    const GraphVariables& Values() const noexcept { return _values; }

    // The variables of that object; throws GraphVariableError when it has no ObjectVariables.
    static GraphVariables& Of(const Scene::GameObject& object);

  private:
    GraphVariables _values;
};
} // namespace Engine::Graph
