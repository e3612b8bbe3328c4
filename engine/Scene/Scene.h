#pragma once

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Layers.h"
#include "runtime/Lifetime/CallbackList.h"
#include "runtime/Lifetime/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Owns the scene objects and runs their components' callbacks. The frame loop calls RunStarts,
// RunUpdates, RunLateUpdates and FlushDestroyed; tests without a loop may call them directly.
//
// Destroy never frees anything under a running callback: it marks the object or component and
// FlushDestroyed (the end of the frame) disables, destroys and frees it. Components added during a
// frame start at the next frame's RunStarts.
//
// The injector hook (the game's DI container) is called once for every component, before its
// OnCreated; a component whose injection throws is reported like a throwing hook and never created.
// Errors escaping component hooks never reach the caller of RunStarts, RunUpdates, ... (see
// Component.h). Inside a CallbackBatch (used by prefab builders) components are only collected; when
// the outermost batch ends, all of them are injected first, then created and enabled in the order
// they were added, so a component's OnCreated can see its siblings.

namespace Engine::Scene
{
class Scene
{
  public:
    using Injector = std::function<void(Component&)>;

    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Frees every object without callbacks.
    ~Scene();

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    // Schedules the object (with its descendants) or the component for the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    void SetInjector(Injector injector) { _injector = std::move(injector); }

    LayerNames& Layers() noexcept { return _layers; }
    const LayerNames& Layers() const noexcept { return _layers; }

    // Root objects in sibling order.
    std::span<GameObject* const> Roots() const noexcept { return _roots; }
    // The first object with that name that is active in the hierarchy and not being destroyed.
    GameObject* Find(std::string_view name) const;
    // Engine message to a named object: false when no such object exists or none of its
    // components handles the message.
    bool SendMessage(std::string_view objectName, std::string_view message, const std::string& argument);

    // Called for each object just before it is freed (after its components' OnDestroyed), so that
    // holders of references (pointer events, tweens) can forget it.
    Lifetime::Subscription SubscribeDestroyed(std::function<void(GameObject&)> listener);

    // Grows whenever anything that is drawn may look different: a transform, an active flag, the
    // hierarchy, a component switched on or off, a renderer's look. A renderer (and the frame loop)
    // compare it to decide whether to draw.
    std::uint64_t Revision() const noexcept { return _revision; }
    // Grows whenever the set of drawn things or their order may have changed (everything Revision
    // counts except moves and looks): the hierarchy, active flags, components switched, sorting,
    // layers, cameras. A renderer walks the scene again only when it grew.
    std::uint64_t StructureRevision() const noexcept { return _structureRevision; }
    void MarkChanged() noexcept
    {
        ++_revision;
        ++_structureRevision;
    }
    // Only where things are or how they look changed (a transform moved, a colour, a sprite).
    void MarkAppearanceChanged() noexcept { ++_revision; }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyed();

    std::size_t ObjectCount() const noexcept { return _objects.size(); }

    class CallbackBatch
    {
      public:
        explicit CallbackBatch(Scene& scene) noexcept : _scene(&scene) { ++_scene->_batchDepth; }
        CallbackBatch(const CallbackBatch&) = delete;
        CallbackBatch& operator=(const CallbackBatch&) = delete;
        ~CallbackBatch();

      private:
        Scene* _scene;
    };

  private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    // Runs one of the component's hooks; an error it throws goes to the unobserved-error handler.
    static void RunHook(Component& component, void (Component::*hook)()) noexcept;
    void Inject(Component& component) noexcept;
    void Attach(Component& component);
    void Refresh(Component& component);
    void RefreshTree(GameObject& object);
    static void MarkDestroyRequested(GameObject& object);
    std::vector<GameObject*>& RootList() noexcept { return _roots; }

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    std::vector<Component*> _components;
    std::vector<Component*> _toStart;
    std::vector<Component*> _batched;
    std::vector<GameObject*> _pendingObjects;
    std::vector<Component*> _pendingComponents;
    Lifetime::CallbackList<GameObject&> _destroyedListeners;
    Injector _injector;
    LayerNames _layers;
    int _batchDepth = 0;
    bool _flushing = false;
    std::uint64_t _revision = 0;
    std::uint64_t _structureRevision = 0;
};
} // namespace Engine::Scene
