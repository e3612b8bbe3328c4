/*
 * Keeps one current event system pointer for the process and hands out handles that undo a
 * disable.
 */
#include "Game/Utils/UIBlockerUtility.h"

#include "Extensions/Disposable.h"
#include "engine/Events/EventSystem.h"

#include <stdexcept>
#include <utility>

namespace Vantrel::Game::Utils
{
namespace
{
Engine::Events::EventSystem* currentEventSystem = nullptr;
}

std::unique_ptr<Lifetime::IDisposable> UIBlockerUtility::Block()
{
    Engine::Events::EventSystem* eventSystem = currentEventSystem;
    if (eventSystem == nullptr)
    {
        throw std::logic_error("UIBlockerUtility: no event system is set");
    }
    eventSystem->SetEnabled(false);
    // The lambda copies the pointer rather than reading the variable again, so a SetEventSystem
    // call during the block does not change which system is enabled.
    return Extensions::Disposable::Create([eventSystem] { eventSystem->SetEnabled(true); });
}

Engine::Events::EventSystem* UIBlockerUtility::SetEventSystem(
    Engine::Events::EventSystem* eventSystem) noexcept
{
    return std::exchange(currentEventSystem, eventSystem);
}
} // namespace Vantrel::Game::Utils
