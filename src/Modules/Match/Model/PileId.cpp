/*
 * Turns pile types and ids into readable text, as used in the table's error for a repeated pile.
 */
#include "Modules/Match/Model/PileId.h"

namespace Vantrel::Modules::Match::Model
{

std::string_view ToString(PileType type)
{
    switch (type)
    {
    case PileType::Desk:
        return "Desk";
    case PileType::Stock:
        return "Stock";
    case PileType::Waste:
        return "Waste";
    case PileType::Foundation:
        return "Foundation";
    }
    return "Unknown";
}

std::string PileId::ToString() const
{
    std::string text = "[";
    // The Model:: prefix is needed because the member ToString hides the free function of that
    // name.
    text += Model::ToString(Type);
    text += "] ";
    text += std::to_string(Id);
    return text;
}

} // namespace Vantrel::Modules::Match::Model
