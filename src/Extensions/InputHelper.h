#pragma once

#include "engine/Input/InputState.h"
#include "engine/Input/KeyCode.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"

// Waits for raw input, and the one input state that the static helpers of this library read (the
// back-key stack too). The composition root sets it once at start-up; tests set their own and put
// the previous one back.
//
// The waits test their condition once per frame at the update phase, starting with the next run of
// that phase, and are resumed by the frame scheduler there; cancelling the token ends them
// cancelled. With no input state set, the wait fails with std::logic_error at its first test.

namespace Extensions::InputHelper
{
// Returns the previous one; null unsets it. The state must outlive its use here.
const Engine::Input::InputState* SetInputState(const Engine::Input::InputState* input) noexcept;
// The current input state; throws std::logic_error when none is set.
const Engine::Input::InputState& Input();

// Ends at the first test at which a finger is on the screen or the primary button went down that
// frame (a finger already resting on the screen counts at the first test).
Async::Task<> OnAnyTapAsync(Async::CancellationToken token = {});

// Ends at the first test at which `keyCode` went down that frame.
Async::Task<> OnKeyPressedAsync(Engine::Input::KeyCode keyCode, Async::CancellationToken token = {});
} // namespace Extensions::InputHelper
