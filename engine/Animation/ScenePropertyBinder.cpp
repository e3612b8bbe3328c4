/*
 * Turns a path and a property into a small object that holds a raw pointer to the transform, game
 * object or alpha target it acts on. Bind walks down the children with Find, then picks the
 * binding class by property, so later reads and writes need no lookup. The bindings do not check
 * that their target still exists; the generation count, raised by the subscription made in the
 * constructor, tells their holder when to resolve them again.
 */
#include "engine/Animation/ScenePropertyBinder.h"

#include "engine/Animation/IAlphaTarget.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Engine::Animation
{
namespace
{
class TransformBinding final : public IPropertyBinding
{
  public:
    // The axis is 0 for x, 1 for y and 2 for z; `scale` picks the local scale instead of the local
    // position.
    TransformBinding(Scene::Transform& transform, bool scale, int axis)
        : _transform(&transform), _scale(scale), _axis(axis)
    {
    }

    float Read() const override
    {
        const auto value = _scale ? _transform->LocalScale() : _transform->LocalPosition();
        return _axis == 0 ? value.x : _axis == 1 ? value.y : value.z;
    }

    void Write(float component) override
    {
        // The setters take a whole vector, so the current one is read back and one component
        // replaced; the other axes keep what other bindings wrote to them.
        auto value = _scale ? _transform->LocalScale() : _transform->LocalPosition();
        float& slot = _axis == 0 ? value.x : _axis == 1 ? value.y : value.z;
        // Exact comparison: writing the value that is already there does not reach the setter.
        if (slot == component)
        {
            return;
        }
        slot = component;
        if (_scale)
        {
            _transform->SetLocalScale(value);
        }
        else
        {
            _transform->SetLocalPosition(value);
        }
    }

  private:
    Scene::Transform* _transform;
    bool _scale;
    int _axis;
};

class ActiveBinding final : public IPropertyBinding
{
  public:
    explicit ActiveBinding(Scene::GameObject& object) : _object(&object) {}
    float Read() const override { return _object->ActiveSelf() ? 1.0f : 0.0f; }
    void Write(float value) override
    {
        // A value between the keys has to become a flag: 0.5 counts as on, 0.49 as off.
        const bool active = value >= 0.5f;
        if (_object->ActiveSelf() != active)
        {
            _object->SetActive(active);
        }
    }

  private:
    Scene::GameObject* _object;
};

class AlphaBinding final : public IPropertyBinding
{
  public:
    explicit AlphaBinding(IAlphaTarget& target) : _target(&target) {}
    float Read() const override { return _target->GetAlpha(); }
    void Write(float value) override { _target->SetAlpha(value); }

  private:
    IAlphaTarget* _target;
};
} // namespace

// The callback captures `this`, so the binder must stay at its address while subscribed. Any
// destroyed object of the scene counts, even one outside the root's branch.
ScenePropertyBinder::ScenePropertyBinder(Scene::GameObject& root)
    : _root(&root),
      _destroyed(root.GetScene().SubscribeDestroyed([this](Scene::GameObject&) { ++_generation; }))
{
}

Scene::GameObject* ScenePropertyBinder::Find(Scene::GameObject& root, std::string_view path)
{
    Scene::GameObject* object = &root;
    while (!path.empty())
    {
        const auto slash = path.find('/');
        // Without a slash this takes the whole rest. "Panel/Title" gives "Panel" and leaves
        // "Title"; a trailing slash, as in "Panel/", leaves nothing and so resolves to Panel.
        const auto name = path.substr(0, slash);
        Scene::GameObject* next = nullptr;
        for (Scene::Transform* child : object->GetTransform().Children())
        {
            if (child->GetGameObject().Name() == name)
            {
                next = &child->GetGameObject();
                break;
            }
        }
        if (next == nullptr)
        {
            return nullptr;
        }
        object = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return object;
}

std::unique_ptr<IPropertyBinding> ScenePropertyBinder::Bind(std::string_view path, AnimatedProperty property)
{
    Scene::GameObject* object = Find(*_root, path);
    if (object == nullptr)
    {
        return nullptr;
    }
    switch (property)
    {
    case AnimatedProperty::Alpha:
        for (auto* component : object->Components())
        {
            if (auto* target = dynamic_cast<IAlphaTarget*>(component))
            {
                return std::make_unique<AlphaBinding>(*target);
            }
        }
        return nullptr;
    case AnimatedProperty::LocalPositionX:
    case AnimatedProperty::LocalPositionY:
    case AnimatedProperty::LocalPositionZ:
        // The axis is the distance from the X enumerator, so X, Y and Z must stay consecutive in
        // the enum: Y gives 1, Z gives 2.
        return std::make_unique<TransformBinding>(object->GetTransform(), false,
                                                  static_cast<int>(property) -
                                                      static_cast<int>(AnimatedProperty::LocalPositionX));
    case AnimatedProperty::LocalScaleX:
    case AnimatedProperty::LocalScaleY:
    case AnimatedProperty::LocalScaleZ:
        return std::make_unique<TransformBinding>(object->GetTransform(), true,
                                                  static_cast<int>(property) -
                                                      static_cast<int>(AnimatedProperty::LocalScaleX));
    case AnimatedProperty::Active:
        return std::make_unique<ActiveBinding>(*object);
    }
    return nullptr;
}
} // namespace Engine::Animation
