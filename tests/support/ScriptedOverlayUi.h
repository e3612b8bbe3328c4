/*
 * Replaces the interactive widgets with a script: a test queues actions by widget path, and the
 * widget call with that path applies its action and records the result. A frame is NewFrame, then
 * the Draw of the code under test, then a look at Widgets and Texts. Queued actions are not tied
 * to a frame; they wait until their widget is drawn and are then removed, so each takes effect
 * once. The selected tab is different and stays until another is chosen.
 */
#pragma once

#include "engine/Overlay/IOverlayUi.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The overlay's widgets without drawing, for tests: every frame it records what was drawn and applies
// what the test asked for, as a user would have done in that frame. A widget is named by its path: the
// pushed ids and its label, joined by "/" ("GameOptions/Win/Win"). Windows and headers are open; of the
// tabs, the selected one (the first by default) shows its contents.

namespace TestSupport
{
class ScriptedOverlayUi final : public Engine::Overlay::IOverlayUi
{
  public:
    // One drawn widget. Value holds what the widget showed after a queued action was applied, and
    // is empty for tabs, headers and buttons.
    struct Widget
    {
        std::string Kind;
        std::string Path;
        std::string Value;
    };

    void SelectTab(std::string label) { _tab = std::move(label); }
    // Presses are a list, so pressing the same path twice gives two clicks, one for each time the
    // button is drawn. Type, Set and Choose keep one entry for a path, and a later call replaces a
    // waiting one.
    void Press(std::string path) { _presses.push_back(std::move(path)); }
    void Type(std::string path, std::string text) { _texts[std::move(path)] = std::move(text); }
    void Set(std::string path, bool value) { _switches[std::move(path)] = value; }
    void Choose(std::string path, int index) { _choices[std::move(path)] = index; }

    // Forgets the last frame's record; call before each Draw.
    void NewFrame()
    {
        Widgets.clear();
        Texts.clear();
        // Without this reset no tab would open by default from the second frame on, because
        // BeginTab clears the flag at the first tab it meets. Windows is not cleared and grows
        // over the frames.
        _firstTab = true;
    }
    // Gives the first widget with this path, or null when none was drawn. The pointer goes into
    // Widgets, so it is valid only until the next widget is recorded or NewFrame is called.
    const Widget* Find(const std::string& path) const
    {
        for (const Widget& widget : Widgets)
        {
            if (widget.Path == path)
            {
                return &widget;
            }
        }
        return nullptr;
    }

    std::vector<Widget> Widgets;
    std::vector<std::string> Texts;
    std::vector<std::string> Windows;

    bool BeginWindow(std::string_view title, bool startCollapsed) override
    {
        Windows.push_back(std::string(title) + (startCollapsed ? " (collapsed at first)" : ""));
        return true;
    }
    void EndWindow() override {}
    bool BeginTabBar(std::string_view) override { return true; }
    void EndTabBar() override {}
    bool BeginTab(std::string_view label) override
    {
        // A tab is recorded under its bare label, without the pushed ids, which is also what
        // SelectTab compares with.
        Widgets.push_back({"tab", std::string(label), ""});
        // With tabs A and B and SelectTab("B"), A answers false and B true. A label that matches
        // no tab leaves them all closed.
        const bool selected = _tab ? *_tab == label : _firstTab;
        _firstTab = false;
        return selected;
    }
    void EndTab() override {}
    bool Header(std::string_view label) override
    {
        Widgets.push_back({"header", PathOf(label), ""});
        return true;
    }
    void BeginScrollRegion(std::string_view, float) override {}
    void EndScrollRegion() override {}
    void PushId(std::string_view id) override { _ids.emplace_back(id); }
    // Needs an earlier PushId, since pop_back on an empty vector is undefined. An id left pushed
    // would also prefix the paths of later frames.
    void PopId() override { _ids.pop_back(); }

    bool Checkbox(std::string_view label, bool& value) override
    {
        const std::string path = PathOf(label);
        bool changed = false;
        if (auto found = _switches.find(path); found != _switches.end())
        {
            value = found->second;
            _switches.erase(found);
            // Reports a change even when the value set equals the old one.
            changed = true;
        }
        Widgets.push_back({"checkbox", path, value ? "true" : "false"});
        return changed;
    }
    bool Combo(std::string_view label, int& selected, std::span<const std::string> items) override
    {
        const std::string path = PathOf(label);
        bool changed = false;
        if (auto found = _choices.find(path); found != _choices.end())
        {
            selected = found->second;
            _choices.erase(found);
            changed = true;
        }
        // The chosen index reaches the caller unchecked; only the recorded text guards the range.
        // With two items, index 1 records the second item and index 2 or -1 records "?".
        std::string value = selected >= 0 && static_cast<std::size_t>(selected) < items.size()
                                ? items[static_cast<std::size_t>(selected)]
                                : "?";
        Widgets.push_back({"combo", path, value});
        return changed;
    }
    bool InputText(std::string_view label, std::string& value) override
    {
        return Input("text", label, value);
    }
    bool InputTextMultiline(std::string_view label, std::string& value) override
    {
        return Input("multiline", label, value);
    }
    bool Button(std::string_view label, bool enabled) override
    {
        const std::string path = PathOf(label);
        Widgets.push_back({enabled ? "button" : "disabled button", path, ""});
        for (auto press = _presses.begin(); press != _presses.end(); ++press)
        {
            // A press on a disabled button is not used up. It stays queued and takes effect once
            // the button is drawn enabled.
            if (*press == path && enabled)
            {
                _presses.erase(press);
                return true;
            }
        }
        return false;
    }
    void Text(std::string_view text, Engine::Rendering::Color) override { Texts.emplace_back(text); }
    void SameLine() override {}
    void Separator() override {}

  private:
    std::string PathOf(std::string_view label) const
    {
        std::string path;
        for (const std::string& id : _ids)
        {
            path += id + "/";
        }
        return path + std::string(label);
    }
    bool Input(const char* kind, std::string_view label, std::string& value)
    {
        const std::string path = PathOf(label);
        bool changed = false;
        if (auto found = _texts.find(path); found != _texts.end())
        {
            value = found->second;
            _texts.erase(found);
            changed = true;
        }
        Widgets.push_back({kind, path, value});
        return changed;
    }

    std::optional<std::string> _tab;
    bool _firstTab = true;
    std::vector<std::string> _ids;
    std::vector<std::string> _presses;
    std::map<std::string, std::string> _texts;
    std::map<std::string, bool> _switches;
    std::map<std::string, int> _choices;
};
} // namespace TestSupport
