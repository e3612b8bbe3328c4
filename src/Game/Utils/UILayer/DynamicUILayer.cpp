/*
 * Applies and takes back sorting layers through the component's enable and disable callbacks.
 * Apply saves what the object had, unless another layer did so already, and Enforce writes this
 * layer's settings to the canvas, particle systems and raycaster. OnDisabled either calls Restore,
 * when no other layer applies, or keeps the saved state with the remaining layers and enforces the
 * newest of them. The layers find each other through OthersApplied, whose order by sequence tells
 * which one holds the state and which one is in force.
 */
#include "Game/Utils/UILayer/DynamicUILayer.h"

#include "Game/Constants/EngineLayers.h"
#include "Game/Utils/UILayer/DynamicUILayerParticleSystem.h"
#include "Game/Utils/UILayer/UILayerUtility.h"
#include "engine/Events/EventSystem.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/GraphicRaycaster.h"

#include <algorithm>

namespace Vantrel::Game::Utils::UILayer
{
namespace
{
// Tells the layers of one object apart by when they applied; never reused.
std::uint64_t LastSequence = 0;

// The object's component of that type that is not on its way out.
template <typename T> T* Usable(const Engine::Scene::GameObject& object)
{
    // A destroyed component stays on its object until the end of the frame, so one removed earlier
    // in the same frame must be passed over, or a new layer would build on a canvas about to
    // vanish.
    for (T* component : object.GetComponents<T>())
    {
        if (!component->IsDestroyRequested())
        {
            return component;
        }
    }
    return nullptr;
}

template <typename T> void Remove(T& component)
{
    // Disabling takes effect now, while the destruction waits for the end of the frame.
    component.SetEnabled(false);
    component.GetGameObject().GetScene().Destroy(component);
}
} // namespace

// Only the lifetime of this pointer matters, not its value: the weak tokens expire when the
// component is destroyed.
DynamicUILayer::DynamicUILayer() : _alive(std::make_shared<int>(0)) {}

DynamicUILayer::~DynamicUILayer() = default;

DynamicUILayer& DynamicUILayer::Create(Engine::Scene::GameObject& target, SortingOrder layer)
{
    DynamicUILayer& component = target.AddComponent<DynamicUILayer>();
    component._layer = layer;
    // On an active object the component was enabled (and switched itself off) inside AddComponent.
    component.SetEnabled(true);
    return component;
}

void DynamicUILayer::Release()
{
    if (IsDestroyRequested())
    {
        return;
    }
    // Runs OnDisabled while the component is still on its object, so the settings are taken back
    // now and not at the end of the frame.
    SetEnabled(false);
    GetGameObject().GetScene().Destroy(*this);
}

void DynamicUILayer::OnEnabled()
{
    if (!_layer)
    {
        SetEnabled(false);
        return;
    }
    Apply();
}

void DynamicUILayer::Apply()
{
    const std::vector<DynamicUILayer*> others = OthersApplied();
    // The increment comes first, so sequences start at 1 and 0 stays free to mean "not applied".
    _appliedSequence = ++LastSequence;
    if (!others.empty())
    {
        // Settings read now would be those of another layer, so the state saved by the oldest one
        // is used instead and may gain a raycaster entry.
        Enforce(*others.front()->_original);
        return;
    }
    Original& original = _original.emplace();
    if (Engine::UI::Canvas* canvas = Usable<Engine::UI::Canvas>(GetGameObject()))
    {
        original.CanvasOverride = canvas->OverrideSorting();
        original.CanvasLayer = canvas->SortingLayerId();
        original.CanvasOrder = canvas->SortingOrder();
    }
    else
    {
        // The result is not needed, as Enforce looks the canvas up again.
        GetGameObject().AddComponent<Engine::UI::Canvas>();
        original.AddedCanvas = true;
    }
    Enforce(original);
}

void DynamicUILayer::Enforce(Original& original)
{
    Engine::Scene::GameObject& object = GetGameObject();
    const SortingOrder& layer = *_layer;

    _canvas = Usable<Engine::UI::Canvas>(object);
    if (_canvas != nullptr)
    {
        _canvas->SetOverrideSorting(true);
        _canvas->SetSortingLayerId(layer.Layer);
        _canvas->SetSortingOrder(layer.Order);
    }

    _particleSystems.clear();
    for (auto* particles : object.GetComponentsInChildren<Engine::Particles::ParticleSystem>(true))
    {
        Engine::Scene::GameObject& owner = particles->GetGameObject();
        auto* lifted = Usable<DynamicUILayerParticleSystem>(owner);
        if (lifted == nullptr)
        {
            lifted = &owner.AddComponent<DynamicUILayerParticleSystem>();
        }
        lifted->Apply(layer);
        _particleSystems.push_back(lifted);
    }

    _raycaster = nullptr;
    if (!layer.IsRaycasterRequired)
    {
        return;
    }
    _raycaster = Usable<Engine::UI::GraphicRaycaster>(object);
    if (_raycaster == nullptr)
    {
        _raycaster = &object.AddComponent<Engine::UI::GraphicRaycaster>(Constants::EngineLayers::Sorting());
        original.AddedRaycaster = true;
        if (Engine::Events::EventSystem* events = UILayerUtility::EventSystem())
        {
            original.Registration = events->AddRaycaster(*_raycaster);
        }
    }
    else if (!original.AddedRaycaster && !original.RaycasterMask)
    {
        // Saved once, before the first mask of the stack is written; a later Enforce would read a
        // mask set by a layer. A raycaster the stack added has no earlier mask to save.
        original.RaycasterMask = _raycaster->BlockingMask();
    }
    _raycaster->SetBlockingMask(layer.BlockingMask);
}

void DynamicUILayer::OnDisabled()
{
    if (!IsApplied())
    {
        return;
    }
    const std::vector<DynamicUILayer*> others = OthersApplied();
    // Must be worked out before the sequence is cleared. With layers 1, 2 and 3 applied, removing
    // 3 finds 2 as the last of the others, so 2 is enforced; removing 1 finds 3, which stays in
    // force, and only the saved state moves to 2.
    const bool wasNewest = others.empty() || others.back()->_appliedSequence < _appliedSequence;
    _appliedSequence = 0;
    if (others.empty())
    {
        Restore(*_original);
        _original.reset();
    }
    else
    {
        if (_original)
        {
            others.front()->_original = std::move(_original);
            _original.reset();
        }
        if (wasNewest)
        {
            others.back()->Enforce(*others.front()->_original);
        }
    }
    // Cleared only after Restore, which still needs the list to cancel the lifts.
    _particleSystems.clear();
    _canvas = nullptr;
    _raycaster = nullptr;
}

void DynamicUILayer::Restore(Original& original)
{
    // The registration was made with the event system, not on the object, so it is ended even when
    // the object is being destroyed.
    original.Registration.Dispose();
    Engine::Scene::GameObject& object = GetGameObject();
    if (object.IsDestroyRequested())
    {
        return; // everything below goes with the object
    }
    if (auto* raycaster = Usable<Engine::UI::GraphicRaycaster>(object))
    {
        if (original.AddedRaycaster)
        {
            Remove(*raycaster);
        }
        else if (original.RaycasterMask)
        {
            raycaster->SetBlockingMask(*original.RaycasterMask);
        }
    }
    if (auto* canvas = Usable<Engine::UI::Canvas>(object))
    {
        if (original.AddedCanvas)
        {
            Remove(*canvas);
        }
        else
        {
            canvas->SetOverrideSorting(original.CanvasOverride);
            canvas->SetSortingLayerId(original.CanvasLayer);
            canvas->SetSortingOrder(original.CanvasOrder);
        }
    }
    const auto present = object.GetComponentsInChildren<DynamicUILayerParticleSystem>(true);
    for (DynamicUILayerParticleSystem* particles : _particleSystems)
    {
        // A child may have been destroyed since the list was filled, so the pointer is looked up
        // by address among the present components before it is dereferenced; the order of the two
        // tests matters.
        if (std::find(present.begin(), present.end(), particles) != present.end() &&
            !particles->IsDestroyRequested())
        {
            particles->Cancel();
        }
    }
}

std::vector<DynamicUILayer*> DynamicUILayer::OthersApplied() const
{
    std::vector<DynamicUILayer*> others;
    for (DynamicUILayer* layer : GetGameObject().GetComponents<DynamicUILayer>())
    {
        if (layer != this && layer->IsApplied())
        {
            others.push_back(layer);
        }
    }
    std::sort(others.begin(), others.end(),
              [](const DynamicUILayer* a, const DynamicUILayer* b)
              { return a->_appliedSequence < b->_appliedSequence; });
    return others;
}
} // namespace Vantrel::Game::Utils::UILayer
