// How a channel plays a new clip: Replace stops the clip it was playing, Overlap plays every clip
// once beside the others.
#pragma once

#include <string_view>

namespace Vantrel::Modules::Audio::Model
{

enum class PlaybackType
{
    Replace = 0,
    Overlap = 1,
};

constexpr std::string_view NameOf(PlaybackType type) noexcept
{
    switch (type)
    {
    case PlaybackType::Replace:
        return "Replace";
    case PlaybackType::Overlap:
        return "Overlap";
    }
    return "Unknown";
}

} // namespace Vantrel::Modules::Audio::Model
