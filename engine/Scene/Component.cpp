/*
 * Implements the parts of a component that reach its object or scene, and its table of named
 * message handlers.
 */
#include "engine/Scene/Component.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Engine::Scene
{
Transform& Component::GetTransform() const noexcept
{
    return _gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
    {
        return;
    }
    _enabled = enabled;
    // Null until GameObject::Attach, so a derived constructor may call this and merely set the
    // flag.
    if (_gameObject != nullptr)
    {
        _gameObject->GetScene().Refresh(*this);
    }
}

void Component::HandleMessage(std::string name, std::function<void(const std::string&)> handler)
{
    // Registering a name again replaces its earlier handler.
    _messageHandlers[std::move(name)] = std::move(handler);
}

bool Component::ReceiveMessage(std::string_view name, const std::string& argument)
{
    const auto found = _messageHandlers.find(std::string(name));
    if (found == _messageHandlers.end())
    {
        return false;
    }
    // Copy: the handler may replace itself.
    auto handler = found->second;
    handler(argument);
    return true;
}
} // namespace Engine::Scene
