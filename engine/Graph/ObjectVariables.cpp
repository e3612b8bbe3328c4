/*
 * Looks up an object's variables through its component and returns a reference, so changes made
 * through it reach the component itself.
 */
#include "engine/Graph/ObjectVariables.h"

#include "engine/Scene/GameObject.h"

namespace Engine::Graph
{
GraphVariables& ObjectVariables::Of(const Scene::GameObject& object)
{
    auto* variables = object.GetComponent<ObjectVariables>();
    if (variables == nullptr)
    {
        throw GraphVariableError("object '" + object.Name() + "' has no graph variables");
    }
    return variables->Values();
}
} // namespace Engine::Graph
