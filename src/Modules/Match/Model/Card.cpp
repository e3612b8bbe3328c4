/*
 * Gives ranks, suits and card ids their English names, using the enum's number as the index into a
 * name table.
 */
#include "Modules/Match/Model/Card.h"

#include <array>

namespace Vantrel::Modules::Match::Model
{

std::string_view ToString(CardRank rank)
{
    // Must follow the enum's numbering, King at 0 down to Ace at 12.
    static constexpr std::array<std::string_view, RankCount> names{"King",  "Queen", "Jack", "Ten",  "Nine",
                                                                   "Eight", "Seven", "Six",  "Five", "Four",
                                                                   "Three", "Two",   "Ace"};
    const auto index = static_cast<int>(rank);
    // A number outside the enum, such as 13, gives "Unknown" instead of reading past the table.
    return IsValidRank(index) ? names[static_cast<std::size_t>(index)] : std::string_view("Unknown");
}

std::string_view ToString(CardSuit suit)
{
    static constexpr std::array<std::string_view, SuitCount> names{"Diamonds", "Hearts", "Spades", "Clubs"};
    const auto index = static_cast<int>(suit);
    return IsValidSuit(index) ? names[static_cast<std::size_t>(index)] : std::string_view("Unknown");
}

std::string CardId::ToString() const
{
    std::string text = "[";
    // The qualifier is needed: inside CardId the member ToString hides the free functions.
    text += Model::ToString(Suit);
    text += "] ";
    text += Model::ToString(Rank);
    return text;
}

} // namespace Vantrel::Modules::Match::Model
