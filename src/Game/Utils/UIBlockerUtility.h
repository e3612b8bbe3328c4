#pragma once

#include "runtime/Lifetime/IDisposable.h"

#include <memory>

// Switches all UI and pointer input off until a handle is disposed. Block disables the current
// pointer event system (which ends a drag in progress); the handle enables that same event system
// again each time it is disposed. Blocks are not counted: with two taken, the first release turns
// input back on. The application sets the current event system at start-up and unsets it at its
// end (tests set their own and put the previous one back); with none set, Block fails with
// std::logic_error. Main thread only.

namespace Engine::Events
{
class EventSystem;
}

namespace Vantrel::Game::Utils
{
class UIBlockerUtility final
{
  public:
    UIBlockerUtility() = delete;

    static std::unique_ptr<Lifetime::IDisposable> Block();

    // Returns the previous one; null unsets it. The event system must outlive its blocks.
    static Engine::Events::EventSystem* SetEventSystem(Engine::Events::EventSystem* eventSystem) noexcept;
};
} // namespace Vantrel::Game::Utils
