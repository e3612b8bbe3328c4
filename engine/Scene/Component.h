#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// The base of everything attached to a scene object. The scene calls the hooks in one fixed order:
//   injected (the scene's injector hook) -> OnCreated -> OnEnabled -> OnStarted (once, before the first
//   OnUpdate) -> OnUpdate / OnLateUpdate each frame -> OnDisabled -> OnDestroyed.
// OnCreated runs the first time the object is active in the hierarchy (at once when it already is);
// OnEnabled and OnDisabled follow "enabled and the object active in the hierarchy". A component that is
// destroyed while enabled gets OnDisabled before OnDestroyed; both run at the end of the frame. One
// that was never created (its object never became active) gets neither.
//
// An error that escapes a hook goes to the handler for unobserved errors (Async::ReportUnobservedError)
// and the scene carries on as if the hook had returned: the component still moves to its next stage,
// the other components still get their callbacks and destroyed objects are still freed.

namespace Engine::Scene
{
class GameObject;
class Transform;
class Scene;

// Where a component is in its life. Its own enabled switch and a pending destroy request are kept
// apart: they are wishes the scene acts on, this is what the scene has done.
enum class ComponentStage : std::uint8_t
{
    Attached, // added inside a callback batch (or its injection failed): not injected yet
    Injected, // waits for its object to become active in the hierarchy
    Created,  // created; not enabled and never started
    Enabled,  // enabled; its first OnStarted is still to come
    Started,  // enabled and started: updated every frame
    Disabled, // started once, now disabled
    Dying,    // in the destroy flush, OnDestroyed still to come
    Destroyed,
};

class Component
{
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& GetGameObject() const noexcept { return *_gameObject; }
    Transform& GetTransform() const noexcept;

    // The component's own switch; callbacks follow it only while the object is active.
    bool IsEnabled() const noexcept { return _enabled; }
    void SetEnabled(bool enabled);
    // Between its OnEnabled and its OnDisabled.
    bool IsActiveAndEnabled() const noexcept
    {
        return _stage == ComponentStage::Enabled || _stage == ComponentStage::Started;
    }
    ComponentStage Stage() const noexcept { return _stage; }
    // Destroy has been asked for (it happens at the end of the frame).
    bool IsDestroyRequested() const noexcept { return _destroyRequested; }

    // Runs the handler registered for the message name, if any; true when there was one.
    bool ReceiveMessage(std::string_view name, const std::string& argument);

  protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    // An engine message sent to this component's object by name (see Scene::SendMessage) reaches the
    // handler registered under that name; the one text argument is passed through.
    void HandleMessage(std::string name, std::function<void(const std::string&)> handler);

  private:
    friend class Scene;
    friend class GameObject;

    GameObject* _gameObject = nullptr;
    ComponentStage _stage = ComponentStage::Attached;
    bool _enabled = true;
    bool _destroyRequested = false;
    std::unordered_map<std::string, std::function<void(const std::string&)>> _messageHandlers;
};
} // namespace Engine::Scene
