#pragma once

// A switch: each click of its button (on the same object) flips IsOn and tells the listeners the
// new value. Setting IsOn from code tells them too, when it changes.

#include "engine/Scene/Component.h"
#include "runtime/Lifetime/Subscription.h"

#include <functional>
#include <map>
#include <memory>

namespace Engine::UI
{
class Button;

class Toggle : public Scene::Component
{
  public:
    ~Toggle() override;

    bool IsOn() const noexcept { return _isOn; }
    void SetIsOn(bool value);
    Lifetime::Subscription OnValueChanged(std::function<void(bool)> listener);

  protected:
    // Takes the button of its object, adding one when there is none.
    void OnCreated() override;

  private:
    bool _isOn = true;
    Lifetime::Subscription _click;
    std::map<std::uint64_t, std::function<void(bool)>> _listeners;
    std::uint64_t _nextListener = 1;
    std::shared_ptr<Toggle*> _self = std::make_shared<Toggle*>(this);
};
} // namespace Engine::UI
