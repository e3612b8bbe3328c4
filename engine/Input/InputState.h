#pragma once

#include "engine/Input/KeyCode.h"
#include "engine/Math/Vector2.h"

#include <unordered_set>

// What the player is doing this frame: keys held, pressed and released this frame, the one pointer
// (mouse or first finger) and the touch count. The backend writes it in step 2 of a frame
// (BeginFrame first, then one call per event); everything else reads it.

namespace Engine::Input
{
class InputState
{
  public:
    // Forgets this-frame presses and releases; held keys and the pointer stay.
    void BeginFrame();

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void PointerDown(Math::Vector2 screenPosition);
    void PointerMove(Math::Vector2 screenPosition);
    void PointerUp(Math::Vector2 screenPosition);

    bool GetKey(KeyCode key) const { return _held.contains(static_cast<int>(key)); }
    bool GetKeyDown(KeyCode key) const { return _downThisFrame.contains(static_cast<int>(key)); }
    bool GetKeyUp(KeyCode key) const { return _upThisFrame.contains(static_cast<int>(key)); }

    // Button 0 is the primary button (or the finger); the others never go down here.
    bool GetMouseButton(int button) const noexcept { return button == 0 && _pointerPressed; }
    bool GetMouseButtonDown(int button) const noexcept { return button == 0 && _pointerDownThisFrame; }
    bool GetMouseButtonUp(int button) const noexcept { return button == 0 && _pointerUpThisFrame; }
    // Fingers on the screen: 0 or 1, as multi-touch is not tracked beyond the first pointer.
    int TouchCount() const noexcept { return _touchInput && _pointerPressed ? 1 : 0; }

    Math::Vector2 PointerPosition() const noexcept { return _pointerPosition; }
    bool IsPointerPressed() const noexcept { return _pointerPressed; }

    // Whether the pointer is a finger (counted in TouchCount) or a mouse.
    void SetTouchInput(bool touch) noexcept { _touchInput = touch; }
    bool MultiTouchEnabled() const noexcept { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) noexcept { _multiTouch = enabled; }

  private:
    std::unordered_set<int> _held;
    std::unordered_set<int> _downThisFrame;
    std::unordered_set<int> _upThisFrame;
    Math::Vector2 _pointerPosition{};
    bool _pointerPressed = false;
    bool _pointerDownThisFrame = false;
    bool _pointerUpThisFrame = false;
    bool _touchInput = true;
    bool _multiTouch = true;
};
} // namespace Engine::Input
