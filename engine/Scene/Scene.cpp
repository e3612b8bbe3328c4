/*
 * Moves components through a chain of stages and frees objects at the end of the frame. Attach
 * injects a component, or holds it back for a batch, and Refresh then fires the created, enabled
 * and disabled hooks as the object's active state and the component's switch demand. Newly enabled
 * components queue in _toStart until RunStarts; after that the update loops pick them up by stage.
 * Destroy only sets flags and fills the pending lists, which FlushDestroyed empties. _objects owns
 * the objects, while the other lists hold plain pointers into them.
 */
#include "engine/Scene/Scene.h"

#include "runtime/Async/UnobservedErrors.h"

#include <algorithm>
#include <exception>

namespace Engine::Scene
{
Scene::Scene() = default;

Scene::~Scene()
{
    // Children hold pointers to their parents' transforms only; freeing in any order is safe as
    // no destructor walks the hierarchy.
    _components.clear();
    _objects.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent)
{
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& result = *object;
    _objects.push_back(std::move(object));
    // The object starts as a root because SetParent takes it out of the list it is in, and without
    // a parent that list is the roots. Passing false there keeps the fresh local values.
    _roots.push_back(&result);
    if (parent != nullptr)
    {
        result.GetTransform().SetParent(parent, false);
    }
    MarkChanged();
    return result;
}

// Flags the tree depth first, so Find and the update loops skip it at once. A later Destroy on one
// of the flagged components returns early.
void Scene::MarkDestroyRequested(GameObject& object)
{
    object._destroyRequested = true;
    for (const auto& component : object._components)
    {
        component->_destroyRequested = true;
    }
    for (Transform* child : object.GetTransform().Children())
    {
        MarkDestroyRequested(child->GetGameObject());
    }
}

void Scene::Destroy(GameObject& object)
{
    if (object._destroyRequested)
    {
        return;
    }
    // The whole tree stops updating and receiving messages now; the callbacks come at the end of
    // the frame.
    MarkDestroyRequested(object);
    // Only the top of the tree is queued; FlushDestroyed walks down from it again, so children
    // added in between go as well.
    _pendingObjects.push_back(&object);
}

void Scene::Destroy(Component& component)
{
    if (component._destroyRequested)
    {
        return;
    }
    component._destroyRequested = true;
    _pendingComponents.push_back(&component);
}

// Searches in creation order, as objects are appended and erasing keeps the order. With two active
// objects of the same name the older one is returned.
GameObject* Scene::Find(std::string_view name) const
{
    for (const auto& object : _objects)
    {
        if (object->Name() == name && !object->_destroyRequested && object->ActiveInHierarchy())
        {
            return object.get();
        }
    }
    return nullptr;
}

bool Scene::SendMessage(std::string_view objectName, std::string_view message, const std::string& argument)
{
    GameObject* object = Find(objectName);
    return object != nullptr && object->SendMessage(message, argument);
}

Lifetime::Subscription Scene::SubscribeDestroyed(std::function<void(GameObject&)> listener)
{
    return _destroyedListeners.Subscribe(std::move(listener));
}

// Catches and reports whatever the hook throws, so one failing component does not stop the loop
// that calls the rest. A stage the caller set beforehand is not rolled back.
void Scene::RunHook(Component& component, void (Component::*hook)()) noexcept
{
    try
    {
        (component.*hook)();
    }
    catch (...)
    {
        Async::ReportUnobservedError(std::current_exception());
    }
}

void Scene::Inject(Component& component) noexcept
{
    if (_injector)
    {
        try
        {
            _injector(component);
        }
        catch (...)
        {
            // Without its dependencies it would only fail later: it stays attached and inert.
            Async::ReportUnobservedError(std::current_exception());
            return;
        }
    }
    // Reached without an injector too: Refresh passes over a component that is still Attached, so
    // the stage has to move on either way.
    component._stage = ComponentStage::Injected;
}

void Scene::Attach(Component& component)
{
    _components.push_back(&component);
    // In a batch the component waits without injection, so a Refresh caused by building the tree
    // leaves it alone.
    if (_batchDepth > 0)
    {
        _batched.push_back(&component);
        return;
    }
    Inject(component);
    Refresh(component);
}

Scene::CallbackBatch::~CallbackBatch()
{
    // With two nested batches the depth goes from 2 to 1 to 0, and only the step to 0 runs the
    // collected components.
    if (--_scene->_batchDepth > 0)
    {
        return;
    }
    // The list is moved out first because a hook may open a batch of its own, which fills _batched
    // again while this one is being worked through.
    auto batched = std::move(_scene->_batched);
    _scene->_batched.clear();
    for (Component* component : batched)
    {
        _scene->Inject(*component);
    }
    for (Component* component : batched)
    {
        _scene->Refresh(*component);
    }
}

// Brings the component's callbacks in line with its object and its switch. The stage moves before
// the callback runs, so a change made from inside a callback sees the new stage and sends the
// opposite callback itself.
void Scene::Refresh(Component& component)
{
    using enum ComponentStage;
    if (component._stage == Attached || component._stage >= Dying)
    {
        return;
    }
    const auto live = [&component]
    { return component._stage < Dying && component._gameObject->ActiveInHierarchy(); };
    // OnCreated waits for the object to be active in the hierarchy; a component added to an
    // inactive object stays Injected until a later Refresh finds it live.
    if (component._stage == Injected)
    {
        if (!live())
        {
            return;
        }
        component._stage = Created;
        RunHook(component, &Component::OnCreated);
    }
    // Both values are read after OnCreated, which may have deactivated the object or caused a
    // nested Refresh that already enabled the component.
    const bool wanted = live() && component._enabled;
    const bool enabled = component.IsActiveAndEnabled();
    if (wanted != enabled)
    {
        // What is drawn, hit or sorted may follow any component's switch.
        MarkChanged();
    }
    if (wanted && !enabled && component._stage < Dying)
    {
        // Disabled means OnStarted has been run before, so the component returns straight to
        // Started. From Created it goes to Enabled and queues for RunStarts.
        if (component._stage == Disabled)
        {
            component._stage = Started;
        }
        else
        {
            component._stage = Enabled;
            _toStart.push_back(&component);
        }
        RunHook(component, &Component::OnEnabled);
    }
    else if (!wanted && enabled)
    {
        component._stage = component._stage == Started ? Disabled : Created;
        RunHook(component, &Component::OnDisabled);
    }
}

void Scene::RefreshTree(GameObject& object)
{
    for (Component* component : object.Components())
    {
        Refresh(*component);
    }
    // The children are copied because hooks run by the recursion may reparent or reorder them,
    // which would invalidate iterators into the live list.
    const auto children = object.GetTransform().Children();
    const std::vector<Transform*> snapshot(children.begin(), children.end());
    for (Transform* child : snapshot)
    {
        RefreshTree(child->GetGameObject());
    }
}

void Scene::RunStarts()
{
    // Taking the queue first makes a component enabled from an OnStarted hook wait for the next
    // call. One that was enabled, disabled and enabled again is queued twice; its first entry
    // moves it to Started, so the second is skipped.
    auto pending = std::move(_toStart);
    _toStart.clear();
    for (Component* component : pending)
    {
        // A component disabled before its start is queued again when it is next enabled.
        if (component->_stage == ComponentStage::Enabled && !component->_destroyRequested)
        {
            component->_stage = ComponentStage::Started;
            RunHook(*component, &Component::OnStarted);
        }
    }
}

void Scene::RunUpdates()
{
    // Index loop: callbacks may add components (they are not started yet and are skipped).
    for (std::size_t i = 0, count = _components.size(); i < count; ++i)
    {
        Component* component = _components[i];
        if (component->_stage == ComponentStage::Started && !component->_destroyRequested)
        {
            RunHook(*component, &Component::OnUpdate);
        }
    }
}

void Scene::RunLateUpdates()
{
    // A component destroyed during RunUpdates is still in the list, but its flag keeps it from
    // getting a late update in the same frame.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i)
    {
        Component* component = _components[i];
        if (component->_stage == ComponentStage::Started && !component->_destroyRequested)
        {
            RunHook(*component, &Component::OnLateUpdate);
        }
    }
}

namespace
{
// Appends each parent before its children, which also sets the order in which the listeners hear
// about a tree.
void CollectTree(GameObject& object, std::vector<GameObject*>& out)
{
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children())
    {
        CollectTree(child->GetGameObject(), out);
    }
}
} // namespace

void Scene::FlushDestroyed()
{
    // A hook that calls this again returns here; what it destroyed is picked up by the next round
    // of the outer loop.
    if (_flushing)
    {
        return;
    }
    _flushing = true;
    struct FlushingReset
    {
        // Clears the flag on an exception too; left set, it would make later calls return without
        // doing anything.
        bool& Flag;
        ~FlushingReset() { Flag = false; }
    } reset{_flushing};
    // Destroy callbacks may destroy more; keep going until nothing is pending.
    while (!_pendingObjects.empty() || !_pendingComponents.empty())
    {
        auto objects = std::move(_pendingObjects);
        auto components = std::move(_pendingComponents);
        _pendingObjects.clear();
        _pendingComponents.clear();

        std::vector<GameObject*> dyingObjects;
        for (GameObject* object : objects)
        {
            // An object can be reached twice, for example when a child and then its parent were
            // destroyed in one frame; _dying lets it through once.
            if (!object->_dying)
            {
                std::vector<GameObject*> tree;
                CollectTree(*object, tree);
                for (GameObject* member : tree)
                {
                    if (!member->_dying)
                    {
                        member->_dying = true;
                        member->_destroyRequested = true;
                        dyingObjects.push_back(member);
                    }
                }
            }
        }
        std::vector<Component*> dying;
        for (GameObject* object : dyingObjects)
        {
            for (const auto& component : object->_components)
            {
                if (component->_stage < ComponentStage::Dying)
                {
                    dying.push_back(component.get());
                }
            }
        }
        for (Component* component : components)
        {
            if (component->_stage < ComponentStage::Dying)
            {
                dying.push_back(component);
            }
        }
        // Every dying component leaves its stage before any callback runs, so none of them is
        // enabled again from another one's OnDisabled.
        std::vector<Component*> toDisable;
        for (Component* component : dying)
        {
            component->_destroyRequested = true;
            // Asked while the component still has its old stage, because that stage is overwritten
            // just below.
            if (component->IsActiveAndEnabled())
            {
                toDisable.push_back(component);
            }
            const bool created = component->_stage >= ComponentStage::Created;
            component->_stage = created ? ComponentStage::Dying : ComponentStage::Destroyed;
        }
        for (Component* component : toDisable)
        {
            RunHook(*component, &Component::OnDisabled);
        }
        for (Component* component : dying)
        {
            if (component->_stage == ComponentStage::Dying)
            {
                component->_stage = ComponentStage::Destroyed;
                RunHook(*component, &Component::OnDestroyed);
            }
        }

        const auto destroyed = [](const Component* c) { return c->_stage == ComponentStage::Destroyed; };
        // These lists hold plain pointers, so their entries are dropped before the components
        // themselves are freed further down.
        std::erase_if(_components, destroyed);
        std::erase_if(_toStart, destroyed);
        std::erase_if(_batched, destroyed);

        for (GameObject* object : dyingObjects)
        {
            _destroyedListeners.Invoke(*object);
        }
        // Components destroyed on their own (their object lives on) are freed here.
        for (Component* component : dying)
        {
            GameObject& owner = *component->_gameObject;
            if (!owner._dying)
            {
                std::erase_if(owner._components, [component](const auto& c) { return c.get() == component; });
            }
        }
        for (GameObject* object : dyingObjects)
        {
            // Only the top of a dying tree hangs on something that survives; below it, the child
            // list goes away together with the dying parent.
            Transform& transform = object->GetTransform();
            Transform* parent = transform.Parent();
            if (parent == nullptr)
            {
                std::erase(_roots, object);
            }
            else if (!parent->GetGameObject()._dying)
            {
                std::erase(parent->_children, &transform);
            }
        }
        // The objects are freed last because the loops above still read owners and parents that
        // may be dying themselves.
        std::erase_if(_objects, [](const auto& object) { return object->_dying; });
        if (!dyingObjects.empty() || !dying.empty())
        {
            MarkChanged();
        }
    }
}
} // namespace Engine::Scene
