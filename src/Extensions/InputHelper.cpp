/*
 * Keeps one process-wide pointer to the input state and builds the waits for a tap or a key on top
 * of it: SetInputState swaps the pointer, and the wait conditions read it back through Input each
 * time they are tested.
 */
#include "Extensions/InputHelper.h"

#include "runtime/Async/FramePhase.h"
#include "runtime/Async/Waits.h"

#include <stdexcept>
#include <utility>

namespace Extensions::InputHelper
{
namespace
{
const Engine::Input::InputState*& Current() noexcept
{
    static const Engine::Input::InputState* input = nullptr;
    return input;
}
} // namespace

const Engine::Input::InputState* SetInputState(const Engine::Input::InputState* input) noexcept
{
    return std::exchange(Current(), input);
}

const Engine::Input::InputState& Input()
{
    const auto* input = Current();
    if (input == nullptr)
    {
        throw std::logic_error("No input state is set for the input helpers.");
    }
    return *input;
}

Async::Task<> OnAnyTapAsync(Async::CancellationToken token)
{
    // The lambda looks the state up anew at each test, so a state swapped in during a wait is the
    // one read next.
    return Async::WaitUntilInput(
        []
        {
            const auto& input = Input();
            return input.TouchCount() > 0 || input.GetMouseButtonDown(0);
        },
        std::move(token), Async::FramePhase::Update);
}

Async::Task<> OnKeyPressedAsync(Engine::Input::KeyCode keyCode, Async::CancellationToken token)
{
    return Async::WaitUntilInput([keyCode] { return Input().GetKeyDown(keyCode); }, std::move(token),
                                 Async::FramePhase::Update);
}
} // namespace Extensions::InputHelper
