// Pile identity: the pile's type and its index among the piles of that type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Vantrel::Modules::Match::Model
{

enum class PileType : std::int32_t
{
    Desk = 1,
    Stock = 2,
    Waste = 3,
    Foundation = 4,
};

std::string_view ToString(PileType type);

struct PileId
{
    std::int32_t Id = 0;
    PileType Type = PileType::Desk;

    constexpr PileId() = default;
    constexpr PileId(PileType type, std::int32_t id) : Id(id), Type(type) {}

    friend constexpr bool operator==(PileId, PileId) = default;
    // Comparing with a type looks at the type only: `pile == PileType::Desk` asks "is it a desk pile".
    friend constexpr bool operator==(PileId pile, PileType type) { return pile.Type == type; }

    // "[Desk] 3": type first, then the index.
    std::string ToString() const;
};

} // namespace Vantrel::Modules::Match::Model

template <> struct std::hash<Vantrel::Modules::Match::Model::PileId>
{
    std::size_t operator()(Vantrel::Modules::Match::Model::PileId id) const noexcept
    {
        return static_cast<std::size_t>(id.Id) * 8u + static_cast<std::size_t>(id.Type);
    }
};
