#pragma once

#include "engine/Animation/AnimatorStateMachine.h"

#include <string>
#include <vector>

// Turns state events into short readable lines ("Enter Show", "MachineExit Popup") for tests.

namespace Engine::Animation::Testing
{
// Update events are left out unless withUpdates is set.
std::vector<std::string> Describe(const AnimatorController& controller, const std::vector<StateEvent>& events,
                                  bool withUpdates = false);
} // namespace Engine::Animation::Testing
