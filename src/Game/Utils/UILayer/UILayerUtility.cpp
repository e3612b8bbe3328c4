/*
 * Turns a request into a SortingOrder with Get, then lets Raise put it on the object as a
 * DynamicUILayer and wrap its removal in a handle. The order counter and the event system are
 * shared by the whole process and are not locked.
 */
#include "Game/Utils/UILayer/UILayerUtility.h"

#include "Extensions/Disposable.h"
#include "Game/Constants/LayerMasks.h"
#include "Game/Constants/SortingLayers.h"
#include "Game/Extensions/LayerMaskExtensions.h"
#include "Game/Utils/UILayer/DynamicUILayer.h"

namespace Vantrel::Game::Utils::UILayer
{
namespace
{
int CurrentOrder = UILayerUtility::InitialOrder;
Engine::Events::EventSystem* CurrentEventSystem = nullptr;
} // namespace

std::unique_ptr<Lifetime::IDisposable> UILayerUtility::PlaceOnTop(Engine::Scene::GameObject& target,
                                                                  bool withRaycaster)
{
    return Raise(target, Get(std::nullopt, withRaycaster));
}

std::unique_ptr<Lifetime::IDisposable> UILayerUtility::PlaceOn(Engine::Scene::GameObject& target, int order,
                                                               bool withRaycaster)
{
    return Raise(target, Get(order, withRaycaster));
}

int UILayerUtility::LastOrder() noexcept
{
    return CurrentOrder;
}

void UILayerUtility::ResetOrder() noexcept
{
    CurrentOrder = InitialOrder;
}

Engine::Events::EventSystem* UILayerUtility::SetEventSystem(Engine::Events::EventSystem* eventSystem) noexcept
{
    Engine::Events::EventSystem* previous = CurrentEventSystem;
    // Read at the moment a layer adds a raycaster, so a change affects later additions and leaves
    // existing registrations where they are.
    CurrentEventSystem = eventSystem;
    return previous;
}

Engine::Events::EventSystem* UILayerUtility::EventSystem() noexcept
{
    return CurrentEventSystem;
}

SortingOrder UILayerUtility::Get(std::optional<int> layer, bool withGraphicRaycaster)
{
    // The layers first: a raise that cannot be made takes no order.
    const int uiLayer = Constants::SortingLayers::UI();
    const Engine::Scene::LayerMask blockingMask =
        Extensions::LayerMaskExtensions::Only(Constants::LayerMasks::UI());
    if (!layer)
    {
        // Moves before it is read below: from 150 the first raise gets 200. A given order such as
        // 120 is used as it is and leaves the counter at 200.
        CurrentOrder += OrderGap;
    }
    return SortingOrder{
        .Layer = uiLayer,
        .Order = layer ? *layer : CurrentOrder,
        .IsRaycasterRequired = withGraphicRaycaster,
        .BlockingMask = blockingMask,
        .BlockingObjects = BlockingObjects::None,
    };
}

std::unique_ptr<Lifetime::IDisposable> UILayerUtility::Raise(Engine::Scene::GameObject& target,
                                                             SortingOrder layer)
{
    DynamicUILayer& raised = DynamicUILayer::Create(target, layer);
    return ::Extensions::Disposable::Create(
        [component = &raised, alive = raised.AliveToken()]
        {
            // The handle can outlive the component, so the token is checked before the raw pointer
            // is used. Until the end of the frame a released component still exists, and Release
            // itself ignores the repeat.
            if (!alive.expired())
            {
                component->Release();
            }
        });
}
} // namespace Vantrel::Game::Utils::UILayer
