/*
 * Turns clicks on the object's button into an on/off value and passes each change to the
 * listeners.
 */
#include "engine/UI/Toggle.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace Engine::UI
{
Toggle::~Toggle()
{
    *_self = nullptr;
}

void Toggle::OnCreated()
{
    Button* button = GetGameObject().GetComponent<Button>();
    if (button == nullptr)
        button = &GetGameObject().AddComponent<Button>();
    _click = button->OnClick([this] { SetIsOn(!_isOn); });
}

void Toggle::SetIsOn(bool value)
{
    if (value == _isOn)
        return;
    _isOn = value;
    // Listeners may subscribe or unsubscribe while being called, so the loop runs over a copy. One
    // removed meanwhile is skipped; one added waits for the next change.
    const auto listeners = _listeners;
    for (const auto& [id, listener] : listeners)
        if (_listeners.contains(id))
            listener(value);
}

Lifetime::Subscription Toggle::OnValueChanged(std::function<void(bool)> listener)
{
    const std::uint64_t id = _nextListener++;
    _listeners.emplace(id, std::move(listener));
    // The subscription holds only a weak handle, so it may outlive the toggle.
    return Lifetime::Subscription(
        [self = std::weak_ptr<Toggle*>(_self), id]
        {
            if (auto alive = self.lock(); alive && *alive != nullptr)
                (*alive)->_listeners.erase(id);
        });
}
} // namespace Engine::UI
