/*
 * Keeps a map from prefab name to builder function and runs a builder on request.
 */
#include "engine/Resources/PrefabRegistry.h"

#include "engine/Scene/Scene.h"

namespace Engine::Resources
{
void PrefabRegistry::Register(const std::string& name, Builder builder)
{
    // emplace leaves the first builder in place when the name is taken.
    if (!_builders.emplace(name, std::move(builder)).second)
    {
        throw std::invalid_argument("prefab \"" + name + "\" is registered twice");
    }
}

Scene::GameObject& PrefabRegistry::Instantiate(const std::string& name, Scene::Scene& scene,
                                               Scene::Transform* parent) const
{
    const auto found = _builders.find(name);
    if (found == _builders.end())
    {
        throw std::out_of_range("no prefab named \"" + name + "\"");
    }
    // Opened after the lookup, so an unknown name leaves the scene alone, and closed after the
    // builder has returned.
    Scene::Scene::CallbackBatch batch(scene);
    return found->second(scene, parent);
}
} // namespace Engine::Resources
