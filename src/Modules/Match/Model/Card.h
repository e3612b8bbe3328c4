// Card identity of the match: rank, suit and the CardId value record that names one card of the deck.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Vantrel::Modules::Match::Model
{

// Numbered downwards: a card one rank lower in play has a rank number greater by one.
enum class CardRank : std::int32_t
{
    King = 0,
    Queen = 1,
    Jack = 2,
    Ten = 3,
    Nine = 4,
    Eight = 5,
    Seven = 6,
    Six = 7,
    Five = 8,
    Four = 9,
    Three = 10,
    Two = 11,
    Ace = 12,
};

enum class CardSuit : std::int32_t
{
    Diamonds = 0,
    Hearts = 1,
    Spades = 2,
    Clubs = 3,
};

inline constexpr int RankCount = 13;
inline constexpr int SuitCount = 4;
inline constexpr int DeckSize = RankCount * SuitCount;

std::string_view ToString(CardRank rank);
std::string_view ToString(CardSuit suit);

inline constexpr bool IsValidRank(int value)
{
    return value >= 0 && value < RankCount;
}
inline constexpr bool IsValidSuit(int value)
{
    return value >= 0 && value < SuitCount;
}
inline constexpr bool IsRedSuit(CardSuit suit)
{
    return static_cast<int>(suit) < 2;
}

// Rank comparisons in play, where the Ace is the lowest card and the King the highest (the rank
// numbers run the other way).
inline constexpr bool IsOneRankLower(CardRank card, CardRank than)
{
    return static_cast<int>(card) - static_cast<int>(than) == 1;
}
inline constexpr bool IsOneRankHigher(CardRank card, CardRank than)
{
    return IsOneRankLower(than, card);
}
// The rank `steps` above the Ace in play: 0 the Ace, 1 the Two, 12 the King.
inline constexpr CardRank RankAboveAce(int steps)
{
    return static_cast<CardRank>(static_cast<int>(CardRank::Ace) - steps);
}

struct CardId
{
    CardRank Rank = CardRank::King;
    CardSuit Suit = CardSuit::Diamonds;

    constexpr CardId() = default;
    constexpr CardId(CardSuit suit, CardRank rank) : Rank(rank), Suit(suit) {}

    constexpr bool IsRed() const { return IsRedSuit(Suit); }
    constexpr bool IsBlack() const { return !IsRedSuit(Suit); }

    // A dense index 0..51, suit-major; used for card maps and bit sets.
    constexpr int Index() const { return static_cast<int>(Suit) * RankCount + static_cast<int>(Rank); }
    static constexpr CardId FromIndex(int index)
    {
        return CardId(static_cast<CardSuit>(index / RankCount), static_cast<CardRank>(index % RankCount));
    }

    friend constexpr bool operator==(CardId, CardId) = default;

    // "[Hearts] Ace": suit first, then rank.
    std::string ToString() const;
};

} // namespace Vantrel::Modules::Match::Model

template <> struct std::hash<Vantrel::Modules::Match::Model::CardId>
{
    std::size_t operator()(Vantrel::Modules::Match::Model::CardId id) const noexcept
    {
        return static_cast<std::size_t>(id.Index());
    }
};
