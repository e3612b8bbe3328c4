/*
 * Implements an object's active state, layer, component ownership and message delivery, reporting
 * changes to its scene.
 */
#include "engine/Scene/GameObject.h"

#include "engine/Scene/Scene.h"

#include <stdexcept>

namespace Engine::Scene
{
GameObject::GameObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _transform(*this)
{
}

// Members die in reverse order of declaration, so the components go before the transform and the
// name.
GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const noexcept
{
    for (const GameObject* object = this; object != nullptr;)
    {
        // One inactive ancestor is enough to make the object inactive, whatever its own flag says.
        if (!object->_activeSelf)
        {
            return false;
        }
        Transform* parent = object->_transform.Parent();
        object = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return true;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
    {
        return;
    }
    // Set before RefreshTree, so that ActiveInHierarchy already gives the new answer during the
    // refresh.
    _activeSelf = active;
    _scene->MarkChanged();
    _scene->RefreshTree(*this);
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer >= LayerCount)
    {
        throw std::out_of_range("layer index " + std::to_string(layer) + " is outside 0..31");
    }
    if (layer != _layer)
    {
        _layer = layer;
        _scene->MarkChanged();
    }
}

std::vector<Component*> GameObject::Components() const
{
    std::vector<Component*> result;
    CollectOwn(result);
    return result;
}

bool GameObject::SendMessage(std::string_view name, const std::string& argument)
{
    bool handled = false;
    // Loops over a copied list, so a handler may add components here; those miss this message.
    for (Component* component : Components())
    {
        if (!component->_destroyRequested)
        {
            // The call stands left of `||`; the other way round, delivery would stop at the first
            // component that handled it.
            handled = component->ReceiveMessage(name, argument) || handled;
        }
    }
    return handled;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    component->_gameObject = this;
    Component& attached = *component;
    // Moves the pointer, not the component, so `attached` stays valid.
    _components.push_back(std::move(component));
    _scene->Attach(attached);
}
} // namespace Engine::Scene
