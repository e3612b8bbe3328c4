#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// A scene object: a name, an active flag, a layer (0..31), a transform and its components. Objects
// are made and owned by a Scene (Scene::CreateObject) and destroyed through it at the end of a frame.
// Lookups cover this object's components, its children's and its descendants', inactive ones included
// on request.

namespace Engine::Scene
{
class Scene;

class GameObject
{
  public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& GetScene() const noexcept { return *_scene; }
    Transform& GetTransform() noexcept { return _transform; }
    const Transform& GetTransform() const noexcept { return _transform; }

    const std::string& Name() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const noexcept { return _activeSelf; }
    bool ActiveInHierarchy() const noexcept;
    // Changing it runs the enabled or disabled callbacks of every component below, parents first.
    void SetActive(bool active);

    int Layer() const noexcept { return _layer; }
    // Throws std::out_of_range outside 0..31.
    void SetLayer(int layer);

    bool IsDestroyRequested() const noexcept { return _destroyRequested; }

    // Adds a component; it is injected and created at once (or when the surrounding
    // Scene::CallbackBatch ends), and created only once the object is active.
    template <typename T, typename... Args> T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    template <typename T> T* GetComponent() const
    {
        for (const auto& component : _components)
        {
            if (auto* typed = dynamic_cast<T*>(component.get());
                typed != nullptr && component->_stage != ComponentStage::Destroyed)
            {
                return typed;
            }
        }
        return nullptr;
    }

    template <typename T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> result;
        CollectOwn(result);
        return result;
    }

    // This object first, then its descendants depth first in sibling order.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
        {
            return nullptr;
        }
        if (T* own = GetComponent<T>())
        {
            return own;
        }
        for (Transform* child : _transform.Children())
        {
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive))
            {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }

    // This object first, then up the parents.
    template <typename T> T* GetComponentInParent() const
    {
        for (const GameObject* object = this; object != nullptr;)
        {
            if (T* found = object->GetComponent<T>())
            {
                return found;
            }
            Transform* parent = object->_transform.Parent();
            object = parent != nullptr ? &parent->GetGameObject() : nullptr;
        }
        return nullptr;
    }

    // Every component in the order they were added, destroyed ones excluded.
    std::vector<Component*> Components() const;

    // Delivers a named message with one text argument to every component of this object that
    // handles it; true when at least one did.
    bool SendMessage(std::string_view name, const std::string& argument);

  private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);

    template <typename T> void CollectOwn(std::vector<T*>& out) const
    {
        for (const auto& component : _components)
        {
            if (auto* typed = dynamic_cast<T*>(component.get());
                typed != nullptr && component->_stage != ComponentStage::Destroyed)
            {
                out.push_back(typed);
            }
        }
    }

    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !ActiveInHierarchy())
        {
            return;
        }
        CollectOwn(out);
        for (Transform* child : _transform.Children())
        {
            child->GetGameObject().CollectInChildren(out, includeInactive);
        }
    }

    Scene* _scene;
    std::string _name;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    int _layer = 0;
    bool _destroyRequested = false;
    bool _dying = false;
};
} // namespace Engine::Scene
