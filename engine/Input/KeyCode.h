#pragma once

// Key codes as the game sees them. Printable keys use their lowercase ASCII code; the phone's back
// key arrives as Escape.

namespace Engine::Input
{
enum class KeyCode : int
{
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    A = 97,
    Z = 122,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282,
};
} // namespace Engine::Input
