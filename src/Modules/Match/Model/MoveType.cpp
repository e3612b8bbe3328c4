/*
 * Gives move types and search strategies fixed names; the returned views point at string literals,
 * so they stay valid for the whole run.
 */
#include "Modules/Match/Model/MoveType.h"

namespace Vantrel::Modules::Match::Model
{

std::string_view ToString(MoveType type)
{
    switch (type)
    {
    case MoveType::Tap:
        return "Tap";
    case MoveType::Drag:
        return "Drag";
    case MoveType::StockTap:
        return "StockTap";
    case MoveType::StockFlip:
        return "StockFlip";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "Unknown";
}

std::string_view ToString(SearchStrategy strategy)
{
    switch (strategy)
    {
    case SearchStrategy::Simple:
        return "Simple";
    case SearchStrategy::Smart:
        return "Smart";
    }
    return "Unknown";
}

} // namespace Vantrel::Modules::Match::Model
