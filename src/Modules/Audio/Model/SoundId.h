// The name of a clip in the sound library. Ids compare by their exact text (letter case counts).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Vantrel::Modules::Audio::Model
{

struct SoundId
{
    std::string Id;

    SoundId() = default;
    SoundId(std::string id) : Id(std::move(id)) {}
    SoundId(std::string_view id) : Id(id) {}
    SoundId(const char* id) : Id(id) {}

    friend bool operator==(const SoundId&, const SoundId&) = default;
};

} // namespace Vantrel::Modules::Audio::Model

template <> struct std::hash<Vantrel::Modules::Audio::Model::SoundId>
{
    std::size_t operator()(const Vantrel::Modules::Audio::Model::SoundId& id) const noexcept
    {
        return std::hash<std::string>{}(id.Id);
    }
};
