// The kind of a move request: a tap or a drag of desk, waste or foundation cards, a stock tap that draws one
// card, or the recycle of the waste back into the stock.
#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Modules::Match::Model
{

enum class MoveType : std::int32_t
{
    Tap = 0,
    Drag = 1,
    StockTap = 2,
    StockFlip = 3,
};

std::string_view ToString(MoveType type);

enum class SearchStrategy : std::int32_t
{
    Simple = 0,
    Smart = 1,
};

std::string_view ToString(SearchStrategy strategy);

} // namespace Vantrel::Modules::Match::Model
