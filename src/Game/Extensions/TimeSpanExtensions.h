#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Times of a match as minutes and seconds, "mm:ss". Hours and days are not shown: 1 h 2 min 3 s is
// written 02:03. A span's components count towards zero, as its whole seconds do.

namespace Engine::UI
{
class Text;
}

namespace Vantrel::Game::Extensions
{
using TimeSpan = std::chrono::duration<double>;

struct TimeSpanExtensions
{
    // "{0:D2}:{1:D2}" of the span's minutes component and seconds component.
    static std::string ToStringMS(TimeSpan span);
    // The first part of text split at ':' (empty parts dropped) read as whole minutes, the last
    // part as whole seconds; zero when either does not read as a whole number (also for an empty
    // text).
    static TimeSpan FromStringMS(std::string_view text);
    static void SetTextMS(Engine::UI::Text& label, TimeSpan time);
};
} // namespace Vantrel::Game::Extensions
