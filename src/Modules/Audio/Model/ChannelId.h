// The name of a channel sounds play on. Names compare by their exact text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Vantrel::Modules::Audio::Model
{

struct ChannelId
{
    std::string Name;

    ChannelId() = default;
    ChannelId(std::string name) : Name(std::move(name)) {}
    ChannelId(std::string_view name) : Name(name) {}
    ChannelId(const char* name) : Name(name) {}

    friend bool operator==(const ChannelId&, const ChannelId&) = default;
};

} // namespace Vantrel::Modules::Audio::Model

template <> struct std::hash<Vantrel::Modules::Audio::Model::ChannelId>
{
    std::size_t operator()(const Vantrel::Modules::Audio::Model::ChannelId& id) const noexcept
    {
        return std::hash<std::string>{}(id.Name);
    }
};
