/*
 * Folds raw key and pointer events into held state plus this-frame edges. An edge is recorded only
 * when the held state really changes, and BeginFrame must run before a frame's events or it would
 * wipe them.
 */
#include "engine/Input/InputState.h"

namespace Engine::Input
{
void InputState::BeginFrame()
{
    _downThisFrame.clear();
    _upThisFrame.clear();
    _pointerDownThisFrame = false;
    _pointerUpThisFrame = false;
}

void InputState::KeyDown(KeyCode key)
{
    // Key repeat sends downs for a held key; only the first counts as pressed.
    if (_held.insert(static_cast<int>(key)).second)
    {
        _downThisFrame.insert(static_cast<int>(key));
    }
}

void InputState::KeyUp(KeyCode key)
{
    // An up without a matching down is ignored. A key pressed and released within one frame shows
    // as both down and up, but not as held.
    if (_held.erase(static_cast<int>(key)) > 0)
    {
        _upThisFrame.insert(static_cast<int>(key));
    }
}

void InputState::PointerDown(Math::Vector2 screenPosition)
{
    _pointerPosition = screenPosition;
    if (!_pointerPressed)
    {
        _pointerPressed = true;
        _pointerDownThisFrame = true;
    }
}

void InputState::PointerMove(Math::Vector2 screenPosition)
{
    _pointerPosition = screenPosition;
}

void InputState::PointerUp(Math::Vector2 screenPosition)
{
    _pointerPosition = screenPosition;
    if (_pointerPressed)
    {
        _pointerPressed = false;
        _pointerUpThisFrame = true;
    }
}
} // namespace Engine::Input
