/*
 * Turns a seed into a full starting layout. SeedRandom supplies the numbers; GenerateDeal shuffles
 * the card indices with them and hands the deck out from front to back, first to the desks and
 * then to the stock. Changing the number or order of draws changes the deal that a given seed
 * yields.
 */
#include "DealGenerator.h"

#include <array>
#include <numeric>

namespace Vantrel::Tools::Deals
{

namespace M = Modules::Match::Model;

std::uint64_t SeedRandom::Next()
{
    // splitmix64
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// `bound` must not be 0. For 52, UINT64_MAX % 52 is 15, so the 16 highest values are drawn again.
std::uint32_t SeedRandom::Below(std::uint32_t bound)
{
    // Rejection keeps the draw uniform.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t value = Next();
    while (value >= limit)
    {
        value = Next();
    }
    return static_cast<std::uint32_t>(value % bound);
}

Game::Layout::RawLayout GenerateDeal(std::uint64_t seed, const std::string& id)
{
    std::array<int, M::DeckSize> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    SeedRandom random(seed);
    // Each index swaps with one at or below itself, so a card may stay in place.
    for (std::uint32_t i = M::DeckSize - 1; i > 0; --i)
    {
        std::swap(deck[i], deck[random.Below(i + 1)]);
    }
    Game::Layout::RawLayout layout;
    layout.Id = id;
    std::size_t next = 0;
    const auto card = [&](bool isOpen)
    {
        const M::CardId cardId = M::CardId::FromIndex(deck[next++]);
        return Game::Layout::CardData{cardId.Suit, cardId.Rank, isOpen};
    };
    layout.CardsAtTableaus.resize(7);
    for (int desk = 0; desk < 7; ++desk)
    {
        for (int i = 0; i <= desk; ++i)
        {
            layout.CardsAtTableaus[static_cast<std::size_t>(desk)].push_back(card(i == desk));
        }
    }
    while (next < deck.size())
    {
        layout.CardsAtStock.push_back(card(false));
    }
    layout.CardsAtFoundation.resize(4);
    return layout;
}

} // namespace Vantrel::Tools::Deals
