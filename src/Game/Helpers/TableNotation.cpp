/*
 * Converts between a card table and its one-line text. Parse splits the text into piles at spaces
 * and into cards at commas, and stamps the cards with the pile they were named under. Format goes
 * the other way, and a live table is first copied into a layout so that both kinds of input share
 * one writer. The two letter tables serve reading and writing alike.
 */
#include "Game/Helpers/TableNotation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace Vantrel::Game::Helpers
{

using Modules::Match::Model::CardId;
using Modules::Match::Model::CardInfo;
using Modules::Match::Model::CardRank;
using Modules::Match::Model::CardsLayout;
using Modules::Match::Model::CardSuit;
using Modules::Match::Model::PileId;
using Modules::Match::Model::PileType;

namespace
{

// A letter's place is cast straight to the enum value and back, so both strings must keep the
// order of CardRank and CardSuit: '7' is rank 6 and 'S' is suit 2.
constexpr std::string_view RankLetters = "KQJT98765432A";
constexpr std::string_view SuitLetters = "DHSC";

// Empty text gives an empty pile, which is how "D1:" is read. An empty card between two commas is
// an error.
std::vector<CardInfo> ParseCards(std::string_view text, PileId pile)
{
    std::vector<CardInfo> cards;
    while (!text.empty())
    {
        const auto comma = text.find(',');
        const std::string_view token = text.substr(0, comma);
        auto card = TableNotation::ParseCard(token);
        if (!card.has_value())
        {
            throw std::invalid_argument("Cannot read the card '" + std::string(token) + "'");
        }
        // ParseCard knows no pile and leaves a default id, so the real one is set here.
        card->SetPileId(pile);
        cards.push_back(*card);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return cards;
}

void AppendPile(std::string& text, std::string_view name, const std::vector<CardInfo>& cards)
{
    if (!text.empty())
    {
        text += ' ';
    }
    text += name;
    text += ':';
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        if (i > 0)
        {
            text += ',';
        }
        text += TableNotation::FormatCard(cards[i].Id(), cards[i].IsOpen());
    }
}

std::vector<CardInfo> Snapshot(const Modules::Match::Model::IPile& pile)
{
    std::vector<CardInfo> cards;
    for (const auto* card : pile.Cards())
    {
        cards.emplace_back(card->Id(), card->IsOpen(), card->PileId());
    }
    return cards;
}

} // namespace

std::optional<CardInfo> TableNotation::ParseCard(std::string_view text)
{
    if (text.size() != 2)
    {
        return std::nullopt;
    }
    // The rank is read in either case, so "Ks" and "ks" are the same face-down card. The cast to
    // unsigned char is needed because toupper is undefined for negative values.
    const auto rank = RankLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    const auto suit = SuitLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[1]))));
    if (rank == std::string_view::npos || suit == std::string_view::npos)
    {
        return std::nullopt;
    }
    const bool isOpen = std::isupper(static_cast<unsigned char>(text[1])) != 0;
    return CardInfo(CardId(static_cast<CardSuit>(suit), static_cast<CardRank>(rank)), isOpen, PileId());
}

// The rank and suit index the letter tables unchecked, so they must lie within 0 to 12 and 0 to 3.
// Lower-casing leaves digits alone, which makes a face-down seven "7s".
std::string TableNotation::FormatCard(CardId id, bool isOpen)
{
    std::string text;
    text += RankLetters[static_cast<std::size_t>(id.Rank)];
    text += SuitLetters[static_cast<std::size_t>(id.Suit)];
    if (!isOpen)
    {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        text[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1])));
    }
    return text;
}

CardsLayout TableNotation::Parse(std::string_view text)
{
    CardsLayout layout;
    layout.Desks.resize(DefaultDesks);
    layout.Foundations.resize(DefaultFoundations);
    while (!text.empty())
    {
        const auto space = text.find(' ');
        const std::string_view token = text.substr(0, space);
        // The text moves past the token before anything else, so each continue below still makes
        // progress. Repeated spaces give empty tokens, which are skipped.
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (token.empty())
        {
            continue;
        }
        const auto colon = token.find(':');
        // Refusing a colon in first place also guarantees that name[0] exists.
        if (colon == std::string_view::npos || colon == 0)
        {
            throw std::invalid_argument("Cannot read the pile '" + std::string(token) + "'");
        }
        const std::string_view name = token.substr(0, colon);
        const std::string_view cards = token.substr(colon + 1);
        const char kind = name[0];
        if ((kind == 'W' || kind == 'S') && name.size() == 1)
        {
            auto& pile = kind == 'W' ? layout.Waste : layout.Stock;
            pile = ParseCards(cards, PileId(kind == 'W' ? PileType::Waste : PileType::Stock, 0));
            continue;
        }
        int index = -1;
        const auto parsed = std::from_chars(name.data() + 1, name.data() + name.size(), index);
        // The number must fill the rest of the name: "D", "D1x" and "D-1" are all refused, and so
        // is "W0" because of its letter. The limit of 51 keeps a large number from growing the
        // list without bound.
        if ((kind != 'D' && kind != 'F') || parsed.ec != std::errc() ||
            parsed.ptr != name.data() + name.size() || index < 0 || index > 51)
        {
            throw std::invalid_argument("Cannot read the pile '" + std::string(token) + "'");
        }
        auto& piles = kind == 'D' ? layout.Desks : layout.Foundations;
        if (static_cast<std::size_t>(index) >= piles.size())
        {
            // With the default seven desks, "D9" grows the list to ten and leaves D7 and D8 empty
            // unless they are named as well.
            piles.resize(static_cast<std::size_t>(index) + 1);
        }
        // A pile named twice keeps the later cards: "D0:KH D0:QH" leaves the queen alone.
        piles[static_cast<std::size_t>(index)] =
            ParseCards(cards, PileId(kind == 'D' ? PileType::Desk : PileType::Foundation, index));
    }
    return layout;
}

// Piles are numbered by their place in the list, not by the pile ids of their cards, and empty
// ones are written too, as in "D1:".
std::string TableNotation::Format(const CardsLayout& layout)
{
    std::string text;
    for (std::size_t i = 0; i < layout.Desks.size(); ++i)
    {
        AppendPile(text, "D" + std::to_string(i), layout.Desks[i]);
    }
    AppendPile(text, "W", layout.Waste);
    AppendPile(text, "S", layout.Stock);
    for (std::size_t i = 0; i < layout.Foundations.size(); ++i)
    {
        AppendPile(text, "F" + std::to_string(i), layout.Foundations[i]);
    }
    return text;
}

std::string TableNotation::Format(const Modules::Match::Model::ITable& table)
{
    CardsLayout layout;
    for (const auto* desk : table.Desks())
    {
        layout.Desks.push_back(Snapshot(*desk));
    }
    layout.Waste = Snapshot(table.Waste());
    layout.Stock = Snapshot(table.Stock());
    for (const auto* foundation : table.Foundations())
    {
        layout.Foundations.push_back(Snapshot(*foundation));
    }
    return Format(layout);
}

} // namespace Vantrel::Game::Helpers
