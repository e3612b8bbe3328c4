// What a channel carries: the game's sounds (muted by the sounds switch) or music (muted by the
// music switch).
#pragma once

#include <string_view>

namespace Vantrel::Modules::Audio::Model
{

enum class SoundType
{
    Foreground = 0,
    Background = 1,
};

constexpr std::string_view NameOf(SoundType type) noexcept
{
    switch (type)
    {
    case SoundType::Foreground:
        return "Foreground";
    case SoundType::Background:
        return "Background";
    }
    return "Unknown";
}

} // namespace Vantrel::Modules::Audio::Model
