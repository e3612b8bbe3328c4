#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

// Prefabs are builder functions registered by name. Instantiate runs the builder inside a
// Scene::CallbackBatch, so every component of the new objects is injected before any is created.

namespace Engine::Scene
{
class GameObject;
class Scene;
class Transform;
} // namespace Engine::Scene

namespace Engine::Resources
{
class PrefabRegistry
{
  public:
    using Builder = std::function<Scene::GameObject&(Scene::Scene&, Scene::Transform* parent)>;

    // Throws std::invalid_argument for a name registered before.
    void Register(const std::string& name, Builder builder);
    bool Contains(const std::string& name) const { return _builders.contains(name); }
    // Throws std::out_of_range for an unknown name.
    Scene::GameObject& Instantiate(const std::string& name, Scene::Scene& scene,
                                   Scene::Transform* parent = nullptr) const;

  private:
    std::map<std::string, Builder> _builders;
};
} // namespace Engine::Resources
