/*
 * Turns a sprite name into an element, a list of suits and a list of ranks by cutting it into
 * upper-case parts and looking these up in fixed tables. The three getters are independent: each
 * cuts the name again, reads only its own parts and keeps no state, so they can be called in any
 * order. A name is therefore fully checked only once all three have returned.
 */
#include "Game/Cards/Skin/FrontElementsNameParser.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

namespace Vantrel::Game::Cards::Skin
{
namespace
{
using Modules::Match::Model::CardRank;
using Modules::Match::Model::CardSuit;

// The result has at least one part, even for an empty name, so callers may use front() unchecked.
// "tl_h_a" gives "TL", "H", "A".
std::vector<std::string> UpperParts(std::string_view name)
{
    std::string upper(name);
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // a plain char may hold.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t cut = upper.find('_', start);
        parts.push_back(upper.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos)
        {
            return parts;
        }
        // After a trailing "_" start equals the length of the name. The next find then fails and
        // substr returns an empty last part, so "BG_" gives "BG" and "".
        start = cut + 1;
    }
}

const std::map<std::string, FrontElement, std::less<>>& Elements()
{
    static const std::map<std::string, FrontElement, std::less<>> elements{
        {"TL", FrontElement::TopLeft},      {"TR", FrontElement::TopRight},
        {"M", FrontElement::Middle},        {"BL", FrontElement::BottomLeft},
        {"BR", FrontElement::BottomRight},  {"BG", FrontElement::Background},
        {"LD", FrontElement::LeftDiagonal}, {"RD", FrontElement::RightDiagonal}};
    return elements;
}

// The same letter can mean different things by position: "R" and "B" are colours here, while "D"
// is a suit and never an element. The order within a list has no effect on CardSkin, since each
// suit leads to a different face.
const std::map<std::string, std::vector<CardSuit>, std::less<>>& Suits()
{
    static const std::map<std::string, std::vector<CardSuit>, std::less<>> suits{
        {"H", {CardSuit::Hearts}},
        {"D", {CardSuit::Diamonds}},
        {"S", {CardSuit::Spades}},
        {"C", {CardSuit::Clubs}},
        {"R", {CardSuit::Diamonds, CardSuit::Hearts}},
        {"B", {CardSuit::Clubs, CardSuit::Spades}},
        {"U", {CardSuit::Clubs, CardSuit::Spades, CardSuit::Diamonds, CardSuit::Hearts}}};
    return suits;
}

// Keys must match a whole part, so the Ten is written "10" and neither "1" nor "02" is found.
const std::map<std::string, CardRank, std::less<>>& Ranks()
{
    static const std::map<std::string, CardRank, std::less<>> ranks{
        {"2", CardRank::Two},  {"3", CardRank::Three}, {"4", CardRank::Four},  {"5", CardRank::Five},
        {"6", CardRank::Six},  {"7", CardRank::Seven}, {"8", CardRank::Eight}, {"9", CardRank::Nine},
        {"10", CardRank::Ten}, {"J", CardRank::Jack},  {"Q", CardRank::Queen}, {"K", CardRank::King},
        {"A", CardRank::Ace}};
    return ranks;
}
} // namespace

// Looks at the first part only, so "TL" alone passes here although GetSuits refuses it.
FrontElement FrontElementsNameParser::GetElementType(std::string_view name) const
{
    const std::vector<std::string> parts = UpperParts(name);
    const auto found = Elements().find(parts.front());
    if (found == Elements().end())
    {
        throw std::invalid_argument("There is no position for " + parts.front() + " key");
    }
    return found->second;
}

std::vector<CardSuit> FrontElementsNameParser::GetSuits(std::string_view name) const
{
    const std::vector<std::string> parts = UpperParts(name);
    if (parts.size() < 2)
    {
        throw std::invalid_argument("Trying to resolve suits from invalid file name " + std::string(name));
    }
    const auto found = Suits().find(parts[1]);
    if (found == Suits().end())
    {
        throw std::invalid_argument("There are no suits marked as " + parts[1]);
    }
    return found->second;
}

// Two parts mean all ranks, so "BG_U" serves each of them, while "M_R_J_Q" gives Jack and Queen. A
// trailing "_" counts as a third, empty part: "BG_U_" throws instead of serving all ranks.
std::vector<CardRank> FrontElementsNameParser::GetRanks(std::string_view name) const
{
    const std::vector<std::string> parts = UpperParts(name);
    std::vector<CardRank> ranks;
    if (parts.size() < 3)
    {
        for (int rank = 0; rank < Modules::Match::Model::RankCount; ++rank)
        {
            ranks.push_back(static_cast<CardRank>(rank));
        }
        return ranks;
    }
    for (std::size_t i = 2; i < parts.size(); ++i)
    {
        const auto found = Ranks().find(parts[i]);
        if (found == Ranks().end())
        {
            throw std::invalid_argument("There is no rank for " + parts[i] + " key");
        }
        // Repeats are kept: "TL_H_A_A" lists the Ace twice, and the second one meets a slot
        // already taken in FrontSkin::AddSprite.
        ranks.push_back(found->second);
    }
    return ranks;
}
} // namespace Vantrel::Game::Cards::Skin
