#pragma once

#include "engine/Rendering/Color.h"

#include <span>
#include <string>
#include <string_view>

// The widgets an overlay draws itself with, in immediate mode: every frame it is drawn, the overlay
// calls these in order, and each call both shows the widget and reports what the user did with it
// since the last frame (a press, an edit). The SDL backend implements them with Dear ImGui; tests use
// a scripted implementation that presses and types by label.
//
// Pairs: EndWindow and EndScrollRegion follow their Begin whatever it returned; EndTabBar and EndTab
// only follow a Begin that returned true. PushId/PopId scope the labels after them, so equal labels
// in different scopes are different widgets.

namespace Engine::Overlay
{
class IOverlayUi
{
  public:
    virtual ~IOverlayUi() = default;

    // A movable window; collapsed the first time it is shown when `startCollapsed`. True when its
    // contents are visible.
    virtual bool BeginWindow(std::string_view title, bool startCollapsed) = 0;
    virtual void EndWindow() = 0;
    virtual bool BeginTabBar(std::string_view id) = 0;
    virtual void EndTabBar() = 0;
    // True while the tab is the selected one.
    virtual bool BeginTab(std::string_view label) = 0;
    virtual void EndTab() = 0;
    // A collapsing section; true when open.
    virtual bool Header(std::string_view label) = 0;
    // A region of `height` pixels that scrolls its contents (0: the rest of the window).
    virtual void BeginScrollRegion(std::string_view id, float height) = 0;
    virtual void EndScrollRegion() = 0;
    virtual void PushId(std::string_view id) = 0;
    virtual void PopId() = 0;

    // Each returns true in the frame the user changed the value or pressed the button.
    virtual bool Checkbox(std::string_view label, bool& value) = 0;
    virtual bool Combo(std::string_view label, int& selected, std::span<const std::string> items) = 0;
    virtual bool InputText(std::string_view label, std::string& value) = 0;
    // A field of several lines across the window, its label above it.
    virtual bool InputTextMultiline(std::string_view label, std::string& value) = 0;
    // A disabled button shows but cannot be pressed.
    virtual bool Button(std::string_view label, bool enabled = true) = 0;
    // Wrapped at the window's edge.
    virtual void Text(std::string_view text, Rendering::Color color = Rendering::Color::White()) = 0;
    virtual void SameLine() = 0;
    virtual void Separator() = 0;
};
} // namespace Engine::Overlay
