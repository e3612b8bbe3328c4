#pragma once

#include "engine/Animation/IPropertyBinding.h"
#include "runtime/Lifetime/Subscription.h"

#include <cstdint>

namespace Engine::Scene
{
class GameObject;
}

// Binds clip properties to a scene object and the objects below it: a path names children by
// their names, '/' between generations ("" is the object itself; the first child with a name is
// taken). Position and scale act on the local transform, Active on the object's own active flag,
// Alpha on the first component of the object that is an IAlphaTarget. The root object must
// outlive the binder. When any object of the scene is destroyed the generation changes, so that
// the animator drops its bindings and resolves them again.

namespace Engine::Animation
{
class ScenePropertyBinder final : public IPropertyBinder
{
  public:
    explicit ScenePropertyBinder(Scene::GameObject& root);

    std::unique_ptr<IPropertyBinding> Bind(std::string_view path, AnimatedProperty property) override;
    std::uint64_t Generation() const noexcept override { return _generation; }

    static Scene::GameObject* Find(Scene::GameObject& root, std::string_view path);

  private:
    Scene::GameObject* _root;
    std::uint64_t _generation = 0;
    Lifetime::Subscription _destroyed;
};
} // namespace Engine::Animation
