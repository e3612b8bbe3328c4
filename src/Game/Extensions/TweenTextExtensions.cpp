/*
 * Animates a label from the value it shows to a new one, up or down. Both overloads stop the
 * label's running tween, parse its text as the start and write each step back as text, so an
 * interrupted count goes on from what is visible.
 */
#include "Game/Extensions/TweenTextExtensions.h"

#include "engine/UI/Text.h"
#include "runtime/Tween/Tweens.h"

#include <charconv>
#include <string>

namespace Vantrel::Game::Extensions
{
namespace
{
int ParseOrZero(const std::string& text)
{
    int value = 0;
    const char* begin = text.data();
    if (!text.empty() && text.front() == '+')
    {
        ++begin;
    }
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // The whole text must be a number: 12 gives 12, while 12 pts or a lone plus gives 0.
    return error == std::errc() && end == text.data() + text.size() && begin != end ? value : 0;
}
} // namespace

Tween::Tweener TweenTextExtensions::DoAnimate(Tween::TweenManager& manager, Engine::UI::Text& label,
                                              int value, float duration)
{
    // Has to come before the new tween takes the same target, or it would be killed as well.
    manager.KillTarget(&label);
    Engine::UI::Text* text = &label;
    int current = ParseOrZero(label.GetText());
    return Tween::To<int>(
               manager, [current] { return current; },
               [text](const int& step) { text->SetText(std::to_string(step)); }, value, duration)
        .SetTarget(&label);
}

Tween::Tweener TweenTextExtensions::DoAnimate(Tween::TweenManager& manager, Engine::UI::Text& label,
                                              TimeSpan value, float duration)
{
    manager.KillTarget(&label);
    Engine::UI::Text* text = &label;
    // Starts from the shown text, so hours are lost: 62 min shown as 02:00 starts at 120 s.
    const double current = TimeSpanExtensions::FromStringMS(label.GetText()).count();
    return Tween::To<double>(
               manager, [current] { return current; },
               [text](const double& seconds) { TimeSpanExtensions::SetTextMS(*text, TimeSpan(seconds)); },
               value.count(), duration)
        .SetTarget(&label);
}
} // namespace Vantrel::Game::Extensions
