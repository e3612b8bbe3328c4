// A deal preset as read from its JSON text, before it becomes the table's CardsLayout.
#pragma once

#include "Modules/Match/Model/Card.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Game::Layout
{

struct CardData
{
    Modules::Match::Model::CardSuit Suit = Modules::Match::Model::CardSuit::Diamonds;
    Modules::Match::Model::CardRank Rank = Modules::Match::Model::CardRank::King;
    bool IsOpened = false;
};

struct RawLayout
{
    std::string Id;
    std::vector<CardData> CardsAtWaste;
    std::vector<CardData> CardsAtStock;
    std::vector<std::vector<CardData>> CardsAtTableaus;
    std::vector<std::vector<CardData>> CardsAtFoundation;
};

// A preset that cannot be used; the message names the deal and the fault.
class LayoutError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// How many desks and foundations the table on screen has.
struct TableShape
{
    int Desks = 7;
    int Foundations = 4;
};

class PresetReader
{
  public:
    // Reads preset JSON (keys matched without regard to case; suits and ranks as numbers or names) and checks
    // it: all four arrays present, ranks and suits in range, the desk and foundation counts of the table,
    // each of the 52 cards exactly once, and every foundation one suit face up in order from the Ace. Raises
    // LayoutError naming `dealId` and the fault.
    static RawLayout Read(std::string_view text, std::string_view dealId, TableShape shape = {});
    // The preset JSON of a deal, in the key order and form the shipped presets use.
    static std::string Write(const RawLayout& layout);
};

} // namespace Vantrel::Game::Layout
