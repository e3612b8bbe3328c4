/*
 * Keeps one sprite pointer per element in an array indexed by the element's enum value, with null
 * marking an empty slot. AddSprite fills a slot once and the lookups only read, so what a face
 * shows depends on the order in which sprites are offered.
 */
#include "Game/Cards/Skin/FrontSkin.h"

#include "engine/Diagnostics/EngineLog.h"

#include <algorithm>
#include <array>
#include <string>

namespace Vantrel::Game::Cards::Skin
{
// The names must stay in the order of the enum values: Background is 5 and so reads names[5]. A
// negative value becomes a huge index and gives "Unknown".
std::string_view ToString(FrontElement element)
{
    static constexpr std::array<std::string_view, FrontElementCount> names{
        "TopLeft",     "TopRight",   "Middle",       "BottomLeft",
        "BottomRight", "Background", "LeftDiagonal", "RightDiagonal"};
    const auto index = static_cast<std::size_t>(element);
    return index < names.size() ? names[index] : std::string_view("Unknown");
}

int FrontSkin::SpritesCount() const noexcept
{
    return static_cast<int>(std::count_if(_elements.begin(), _elements.end(),
                                          [](const Engine::Rendering::Sprite* sprite)
                                          { return sprite != nullptr; }));
}

void FrontSkin::AddSprite(FrontElement position, const Engine::Rendering::Sprite& sprite)
{
    // A reference to the array's pointer, so the assignment below fills the slot itself. at()
    // throws std::out_of_range for a value that is no element.
    const Engine::Rendering::Sprite*& slot = _elements.at(static_cast<std::size_t>(position));
    if (slot == nullptr)
    {
        slot = &sprite;
        return;
    }
    // Without a log the later sprite is dropped silently.
    if (_log != nullptr)
    {
        _log->LogWarning("Card " + std::string(Modules::Match::Model::ToString(_suit)) + " " +
                         std::string(Modules::Match::Model::ToString(_rank)) + " already has sprite " +
                         slot->Name + " assigned to " + std::string(ToString(position)) +
                         " and you trying to assign " + sprite.Name);
    }
}

const Engine::Rendering::Sprite* FrontSkin::TryGetFor(FrontElement position) const noexcept
{
    // Checked by hand because at() could throw, which would end the program in a noexcept method.
    const auto index = static_cast<std::size_t>(position);
    return index < _elements.size() ? _elements[index] : nullptr;
}
} // namespace Vantrel::Game::Cards::Skin
