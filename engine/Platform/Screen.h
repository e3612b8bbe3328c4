#pragma once

#include "engine/Math/Rect.h"

#include <string>

// The screen as the layout sees it: size in pixels, dots per inch, the safe area (the part not
// covered by notches or system bars, in pixels from the lower-left corner) and the orientation.
// The backend sets it from the window (or the test from its chosen device); the game only reads it.

namespace Engine::Platform
{
enum class ScreenOrientation
{
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
};

class Screen
{
  public:
    int Width() const noexcept { return _width; }
    int Height() const noexcept { return _height; }
    float Dpi() const noexcept { return _dpi; }
    Math::Rect SafeArea() const noexcept { return _safeArea; }
    ScreenOrientation Orientation() const noexcept
    {
        return _width > _height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }

    // Sets the size; the safe area becomes the whole screen unless set afterwards.
    void SetSize(int width, int height) noexcept
    {
        _width = width;
        _height = height;
        _safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    }
    void SetDpi(float dpi) noexcept { _dpi = dpi; }
    void SetSafeArea(Math::Rect area) noexcept { _safeArea = area; }

  private:
    int _width = 1080;
    int _height = 1920;
    float _dpi = 96.0f;
    Math::Rect _safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
};

inline std::string NameOf(ScreenOrientation orientation)
{
    switch (orientation)
    {
    case ScreenOrientation::Portrait:
        return "Portrait";
    case ScreenOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight:
        return "LandscapeRight";
    }
    return "Unknown";
}
} // namespace Engine::Platform
