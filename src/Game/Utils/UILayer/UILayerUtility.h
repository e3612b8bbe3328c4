#pragma once

#include "Game/Utils/UILayer/SortingOrder.h"
#include "runtime/Lifetime/IDisposable.h"

#include <memory>
#include <optional>

// Raises UI objects (popups, the dimmer) above everything raised before them. Each PlaceOnTop
// hands out the next order of a process-wide counter, 50 above the last (200, 250, 300, ... in the
// UI sorting layer), which never goes down, also when earlier raises are released. The raise is a
// DynamicUILayer on the object; the returned handle destroys it (a second Dispose, or one after the
// object is gone, does nothing). Raycasters the raises add join the event system set here.
//
// Needs the game's layers (Constants::EngineLayers). Main thread only; tests reset the counter.

namespace Engine::Events
{
class EventSystem;
}
namespace Engine::Scene
{
class GameObject;
}

namespace Vantrel::Game::Utils::UILayer
{
class UILayerUtility final
{
  public:
    UILayerUtility() = delete;

    static constexpr int OrderGap = 50;
    static constexpr int InitialOrder = 150;

    static std::unique_ptr<Lifetime::IDisposable> PlaceOnTop(Engine::Scene::GameObject& target,
                                                             bool withRaycaster);
    // The same at a given order; the counter is not touched.
    static std::unique_ptr<Lifetime::IDisposable> PlaceOn(Engine::Scene::GameObject& target, int order,
                                                          bool withRaycaster);

    // The last order handed out.
    static int LastOrder() noexcept;
    // Puts the counter back to its start (tests).
    static void ResetOrder() noexcept;

    // Returns the previous one; null unsets it. The event system must outlive the raises.
    static Engine::Events::EventSystem* SetEventSystem(Engine::Events::EventSystem* eventSystem) noexcept;
    static Engine::Events::EventSystem* EventSystem() noexcept;

  private:
    static SortingOrder Get(std::optional<int> layer, bool withGraphicRaycaster);
    static std::unique_ptr<Lifetime::IDisposable> Raise(Engine::Scene::GameObject& target,
                                                        SortingOrder layer);
};
} // namespace Vantrel::Game::Utils::UILayer
