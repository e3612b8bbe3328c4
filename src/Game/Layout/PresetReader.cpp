/*
 * Turns preset JSON into a RawLayout and back. Reading uses one Reader per preset: the piles are
 * read first, each card being marked in a bitset they share, and the checks that need the whole
 * deal follow. The first fault ends the reading with a LayoutError that carries the deal id.
 * Writing checks nothing and gives suits and ranks as numbers, a form the reader accepts.
 */
#include "Game/Layout/RawLayout.h"
#include "engine/Resources/JsonReader.h"
#include "engine/Resources/Utf8Text.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <nlohmann/json.hpp>

namespace Vantrel::Game::Layout
{

namespace M = Modules::Match::Model;
using nlohmann::json;

namespace
{

// A preset is an object of arrays of arrays of cards: four levels.
constexpr Engine::Resources::JsonLimits PresetLimits{256 * 1024, 4};

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

class Reader
{
  public:
    explicit Reader(std::string_view dealId) : _dealId(dealId) {}

    // Being noreturn, it lets Member and ReadEnum end in a call to it without a return statement.
    [[noreturn]] void Fail(const std::string& fault) const
    {
        throw LayoutError("Deal " + _dealId + ": " + fault);
    }

    // Returns a reference into `object`, so the parsed document must stay alive while the result
    // is used. If two keys differ only in case, the first in the object's sorted order is taken:
    // "ID" before "Id".
    const json& Member(const json& object, std::string_view key, const std::string& where) const
    {
        if (!object.is_object())
        {
            Fail(where + " is not an object");
        }
        const std::string wanted = Lower(key);
        for (const auto& [name, value] : object.items())
        {
            if (Lower(name) == wanted)
            {
                return value;
            }
        }
        Fail(where + " has no key \"" + std::string(key) + "\"");
    }

    // Accepts an integer in [0, count) or one of the names that `name` gives for those values, in
    // any letter case. With a count of 4, 3 is accepted and 4 is refused. Other JSON types, a
    // fraction such as 3.0 included, fall through to the last Fail.
    template <typename Enum>
    Enum ReadEnum(const json& value, int count, std::string_view (*name)(Enum),
                  const std::string& where) const
    {
        if (value.is_number_integer())
        {
            // The range is checked on the wide type before the cast, so a large number cannot be
            // narrowed into a valid enum value.
            const auto number = value.get<long long>();
            if (number < 0 || number >= count)
            {
                Fail(where + " is out of range: " + Engine::Resources::QuotePrefix(value.dump()));
            }
            return static_cast<Enum>(number);
        }
        if (value.is_string())
        {
            const std::string text = Lower(value.get<std::string>());
            for (int i = 0; i < count; ++i)
            {
                if (Lower(name(static_cast<Enum>(i))) == text)
                {
                    return static_cast<Enum>(i);
                }
            }
        }
        Fail(where + " is out of range: " + Engine::Resources::QuotePrefix(value.dump()));
    }

    // Marks each card in _seen as it goes, so reading the same array twice with one Reader would
    // fail on its first card.
    std::vector<CardData> ReadCards(const json& array, const std::string& where)
    {
        if (!array.is_array())
        {
            Fail(where + " is not an array");
        }
        std::vector<CardData> cards;
        for (std::size_t i = 0; i < array.size(); ++i)
        {
            // The path grows with the nesting: ReadPiles passes "CardsAtTableaus[2]" and the sixth
            // card there becomes "CardsAtTableaus[2][5]", so a fault points at the exact entry.
            const std::string at = where + "[" + std::to_string(i) + "]";
            CardData card;
            card.Suit =
                ReadEnum<M::CardSuit>(Member(array[i], "Suit", at), M::SuitCount, &M::ToString, at + ".Suit");
            card.Rank =
                ReadEnum<M::CardRank>(Member(array[i], "Rank", at), M::RankCount, &M::ToString, at + ".Rank");
            const json& opened = Member(array[i], "IsOpened", at);
            if (!opened.is_boolean())
            {
                Fail(at + ".IsOpened is not a boolean");
            }
            card.IsOpened = opened.get<bool>();
            const auto index = static_cast<std::size_t>(M::CardId(card.Suit, card.Rank).Index());
            // _seen covers all piles, so a card in the stock that turns up again on a desk is
            // caught here, in whichever pile is read later.
            if (_seen.test(index))
            {
                Fail("the card " + M::CardId(card.Suit, card.Rank).ToString() + " is dealt twice");
            }
            _seen.set(index);
            cards.push_back(card);
        }
        return cards;
    }

    std::vector<std::vector<CardData>> ReadPiles(const json& array, const std::string& where)
    {
        if (!array.is_array())
        {
            Fail(where + " is not an array");
        }
        std::vector<std::vector<CardData>> piles;
        for (std::size_t i = 0; i < array.size(); ++i)
        {
            piles.push_back(ReadCards(array[i], where + "[" + std::to_string(i) + "]"));
        }
        return piles;
    }

    // Every card of the deck dealt once: the missing ones are named, the first few of them.
    void CheckWholeDeck() const
    {
        // Duplicates were refused while reading, so a full bitset means each card was dealt
        // exactly once.
        if (_seen.all())
        {
            return;
        }
        std::string missing;
        int named = 0;
        for (int index = 0; index < M::DeckSize && named < 4; ++index)
        {
            if (!_seen.test(static_cast<std::size_t>(index)))
            {
                missing += (named++ == 0 ? "" : ", ") + M::CardId::FromIndex(index).ToString();
            }
        }
        // With 46 cards dealt, 6 are absent: the loop named four of them and the message ends with
        // "and 2 more".
        const std::size_t absent = M::DeckSize - _seen.count();
        Fail("it deals " + std::to_string(_seen.count()) + " of the " + std::to_string(M::DeckSize) +
             " cards; missing " + missing +
             (absent > 4 ? " and " + std::to_string(absent - 4) + " more" : ""));
    }

    // A foundation holds one suit face up, from the Ace upwards.
    void CheckFoundation(const std::vector<CardData>& cards, std::size_t pile) const
    {
        const std::string where = "CardsAtFoundation[" + std::to_string(pile) + "]";
        for (std::size_t i = 0; i < cards.size(); ++i)
        {
            const std::string card = M::CardId(cards[i].Suit, cards[i].Rank).ToString();
            if (!cards[i].IsOpened)
            {
                Fail(where + " holds " + card + " face down");
            }
            // The first card sets the suit for the pile, and the place in the array sets the rank
            // expected there. An empty foundation never enters the loop and passes.
            if (cards[i].Rank != M::RankAboveAce(static_cast<int>(i)) || cards[i].Suit != cards[0].Suit)
            {
                Fail(where + " is not one suit in order from the Ace: " + card + " lies at " +
                     std::to_string(i));
            }
        }
    }

  private:
    std::string _dealId;
    std::bitset<M::DeckSize> _seen;
};

// The card objects are plain json, which sorts its keys, so they come out as IsOpened, Rank, Suit
// whatever the order here.
json WriteCards(const std::vector<CardData>& cards)
{
    json array = json::array();
    for (const CardData& card : cards)
    {
        array.push_back(json{{"Suit", static_cast<int>(card.Suit)},
                             {"Rank", static_cast<int>(card.Rank)},
                             {"IsOpened", card.IsOpened}});
    }
    return array;
}

} // namespace

RawLayout PresetReader::Read(std::string_view text, std::string_view dealId, TableShape shape)
{
    Reader reader(dealId);
    json root;
    try
    {
        root = Engine::Resources::ReadJson(text, "the preset", PresetLimits);
    }
    catch (const Engine::Resources::JsonError& error)
    {
        // Rethrown as a LayoutError because that is the only type LayoutProvider::Read turns into
        // a fallback; a JsonError would escape it.
        reader.Fail(error.what());
    }
    RawLayout layout;
    const json& id = reader.Member(root, "Id", "the preset");
    if (!id.is_string())
    {
        reader.Fail("Id is not a string");
    }
    layout.Id = id.get<std::string>();
    // The order of these reads decides which pile a duplicate is reported in: waste, stock, desks,
    // then foundations.
    layout.CardsAtWaste = reader.ReadCards(reader.Member(root, "CardsAtWaste", "the preset"), "CardsAtWaste");
    layout.CardsAtStock = reader.ReadCards(reader.Member(root, "CardsAtStock", "the preset"), "CardsAtStock");
    layout.CardsAtTableaus =
        reader.ReadPiles(reader.Member(root, "CardsAtTableaus", "the preset"), "CardsAtTableaus");
    layout.CardsAtFoundation =
        reader.ReadPiles(reader.Member(root, "CardsAtFoundation", "the preset"), "CardsAtFoundation");
    if (static_cast<int>(layout.CardsAtTableaus.size()) != shape.Desks)
    {
        reader.Fail("it has " + std::to_string(layout.CardsAtTableaus.size()) + " desks, the table has " +
                    std::to_string(shape.Desks));
    }
    if (static_cast<int>(layout.CardsAtFoundation.size()) != shape.Foundations)
    {
        reader.Fail("it has " + std::to_string(layout.CardsAtFoundation.size()) +
                    " foundations, the table has " + std::to_string(shape.Foundations));
    }
    // Has to come after all four arrays are read, as until then _seen lacks the cards of the
    // remaining piles.
    reader.CheckWholeDeck();
    for (std::size_t i = 0; i < layout.CardsAtFoundation.size(); ++i)
    {
        reader.CheckFoundation(layout.CardsAtFoundation[i], i);
    }
    return layout;
}

std::string PresetReader::Write(const RawLayout& layout)
{
    // An ordered_json keeps its keys in the order they are assigned, so moving the assignments
    // below changes the text written.
    nlohmann::ordered_json root;
    root["Id"] = layout.Id;
    root["CardsAtWaste"] = WriteCards(layout.CardsAtWaste);
    root["CardsAtStock"] = WriteCards(layout.CardsAtStock);
    json desks = json::array();
    for (const auto& desk : layout.CardsAtTableaus)
    {
        desks.push_back(WriteCards(desk));
    }
    root["CardsAtTableaus"] = desks;
    json foundations = json::array();
    for (const auto& foundation : layout.CardsAtFoundation)
    {
        foundations.push_back(WriteCards(foundation));
    }
    root["CardsAtFoundation"] = foundations;
    return root.dump() + "\n";
}

} // namespace Vantrel::Game::Layout
