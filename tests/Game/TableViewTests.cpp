/*
 * Checks how the table view groups its piles, keeps the registered cards and lays them out from a
 * model. The fixture keeps its own list of the pile facades, so the tests can compare the view's
 * answers with known positions in that list. Deal creates a model and registers a view for each of
 * its cards, but the cards reach their piles only through ForceRefresh. Tests that look at pile
 * contents therefore call Deal first and ForceRefresh second.
 */
#include "Game/Helpers/TableNotation.h"
#include "Game/TableView.h"
#include "Modules/Match/Model/TableFactory.h"
#include "support/TableTestKit.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
using namespace Vantrel::Game;
using Piles::IPileFacade;
using Piles::PileFacade;
using Vantrel::Game::Cards::ICardFacade;
using Vantrel::Modules::Match::Model::CardId;
using Vantrel::Modules::Match::Model::CardRank;
using Vantrel::Modules::Match::Model::CardSuit;
using Vantrel::Modules::Match::Model::ITable;
using Vantrel::Modules::Match::Model::PileType;

// Seven desks, four foundations, the waste and the stock, given in the table view's order.
class TableViewTest : public testing::Test
{
  protected:
    TableViewTest()
    {
        std::vector<IPileFacade*> piles;
        PileFacade* facade = nullptr;
        for (int i = 0; i < 7; ++i)
        {
            kit.BuildPile<Piles::DeskPileView>({PileType::Desk, i}, {1.5f * static_cast<float>(i), 0.0f},
                                               &facade);
            piles.push_back(facade);
        }
        for (int i = 0; i < 4; ++i)
        {
            kit.BuildPile<Piles::FoundationPileView>({PileType::Foundation, i},
                                                     {1.5f * static_cast<float>(i), 3.0f}, &facade);
            // The order of these pushes fixes the indices used below: desks are 0 to 6,
            // foundations 7 to 10, the waste 11 and the stock 12.
            piles.push_back(facade);
        }
        kit.BuildPile<Piles::WastePileView>({PileType::Waste, 0}, {7.5f, 3.0f}, &facade);
        piles.push_back(facade);
        kit.BuildPile<Piles::StockPileView>({PileType::Stock, 0}, {9.0f, 3.0f}, &facade);
        piles.push_back(facade);
        _piles = piles;
        _table = std::make_unique<TableView>(piles, kit.BuildSelection());
        // Room for a whole deck, which the won-table test deals in full.
        kit.PoolSize = 52;
    }

    // A match of the notation, its card views registered in the model's card order.
    void Deal(const char* notation)
    {
        _model = Vantrel::Modules::Match::Model::TableFactory().CreateFromLayout(
            Helpers::TableNotation::Parse(notation));
        _table->RegisterCardViews(kit.Pool().Provide(_model->Cards()));
    }

    // Declared first so that it is destroyed last: the list and the table below hold raw pointers
    // to piles that it built.
    TestSupport::TableTestKit kit;
    std::vector<IPileFacade*> _piles;
    std::unique_ptr<TableView> _table;
    std::unique_ptr<ITable> _model;
};

TEST_F(TableViewTest, PilesAreGroupedByTheirKindAndTheStockIsNeverADropTarget)
{
    ASSERT_EQ(_table->AllPiles().size(), 13u);
    EXPECT_EQ(_table->DeskPiles().size(), 7u);
    EXPECT_EQ(_table->FoundationPiles().size(), 4u);
    EXPECT_EQ(&_table->Stock(), _piles[12]);
    EXPECT_EQ(&_table->Waste(), _piles[11]);
    const auto droppable = _table->DroppablePiles();
    // The first twelve entries are everything but the stock, in the order given, so this also
    // fixes the order of the droppable piles.
    EXPECT_EQ(std::vector<IPileFacade*>(droppable.begin(), droppable.end()),
              std::vector<IPileFacade*>(_piles.begin(), _piles.begin() + 12));
    // Foundation 2 is the third of the foundations, which start at index 7, hence index 9.
    EXPECT_EQ(&_table->GetPile({PileType::Foundation, 2}), _piles[9]);
    // Desks are numbered from 0, so 7 is the first index past the seven that exist.
    EXPECT_THROW(_table->GetPile({PileType::Desk, 7}), std::out_of_range);
}

TEST_F(TableViewTest, ATableNeedsAStockAndAWasteAndOneFacadePerId)
{
    // The stock was pushed last, so leaving out the last entry removes just that pile.
    std::vector<IPileFacade*> noStock(_piles.begin(), _piles.end() - 1);
    EXPECT_THROW(TableView(noStock, _table->Selection()), std::invalid_argument);
    std::vector<IPileFacade*> twice = _piles;
    twice.push_back(_piles[0]);
    EXPECT_THROW(TableView(twice, _table->Selection()), std::invalid_argument);
}

TEST_F(TableViewTest, CardsAreKeptInRegistrationOrderUntilTheReset)
{
    Deal("D0:ks,QH D1:2c W:3D S:4d");
    ASSERT_EQ(_table->Cards().size(), 5u);
    EXPECT_EQ(_table->Cards()[0]->Info().Id(), (CardId{CardSuit::Spades, CardRank::King}));
    EXPECT_EQ(&_table->GetCard({CardSuit::Diamonds, CardRank::Four}), _table->Cards()[4]);
    // This card is already registered, and a second registration of it must throw rather than
    // replace the first.
    const std::vector<ICardFacade*> again{_table->Cards()[1]};
    EXPECT_THROW(_table->RegisterCardViews(again), std::invalid_argument);

    // The refresh puts the four of diamonds on the stock, so the check for an empty stock after
    // the reset has something to prove.
    _table->ForceRefresh(*_model);
    // The pool gets its cards back before the table is reset, because Reset empties the very list
    // that is passed here.
    kit.Pool().Reset(_table->Cards());
    _table->Reset();
    EXPECT_TRUE(_table->Cards().empty());
    EXPECT_TRUE(_table->Stock().View().AllCards().empty());
    EXPECT_THROW(_table->GetCard({CardSuit::Spades, CardRank::King}), std::out_of_range);
}

TEST_F(TableViewTest, AForcedRefreshLaysEveryPileOutAsTheModelSaysAtOnce)
{
    Deal("D0:ks,QH,JC D2:2c W:3D,4C S:5d,6d F1:AH");
    // Whatever ran before: a card left mid-flight somewhere else.
    _table->GetCard({CardSuit::Clubs, CardRank::Two}).View().Transform().SetPosition({-4.0f, 7.0f, 0.0f});
    _table->ForceRefresh(*_model);

    for (IPileFacade* pile : _table->AllPiles())
    {
        // The model's pile is looked up by the view's id, so empty piles are compared as well and
        // must show no cards.
        const auto* model = _model->FindPile(pile->View().Id());
        const auto views = pile->View().AllCards();
        ASSERT_EQ(views.size(), model->Cards().size()) << pile->View().Id().ToString();
        for (std::size_t i = 0; i < views.size(); ++i)
        {
            ICardFacade* card = views[i];
            // Compares addresses: a card view must refer to the model's own card object, not to a
            // copy with the same id.
            EXPECT_EQ(&card->Info(), model->Cards()[i]);
            EXPECT_EQ(card->View().Order(), static_cast<int>(i));
            // GetCardPosition is an offset from the pile, so the pile's position is added. The
            // waste is left out here, and its two cards are checked by number below.
            if (pile != &_table->Waste())
            {
                EXPECT_EQ(card->View().Position(),
                          pile->View().Position() + pile->View().GetCardPosition(static_cast<int>(i)))
                    << card->Info().Id().ToString();
            }
            EXPECT_NEAR(card->View().LocalTransform().LocalEulerAngles().y,
                        card->Info().IsOpen() ? 0.0f : 180.0f, 1e-4f);
            EXPECT_FALSE(card->View().IsAnimating());
        }
    }
    // The jack is third on desk 0. The closed king above it takes a step of 1.85/6 and the open
    // queen one of 1.85/3, so the jack lies 0.925 below the pile's origin.
    EXPECT_NEAR(_table->GetCard({CardSuit::Clubs, CardRank::Jack}).View().Position().y,
                -(1.85f / 6 + 1.85f / 3), 1e-5f);
    // The waste fans out to the left: its last card lies on the pile's own x of 7.5, and the card
    // before it 0.46875 to the left, at 7.03125.
    EXPECT_NEAR(_table->GetCard({CardSuit::Diamonds, CardRank::Three}).View().Position().x, 7.5f - 0.46875f,
                1e-5f);
    EXPECT_NEAR(_table->GetCard({CardSuit::Clubs, CardRank::Four}).View().Position().x, 7.5f, 1e-5f);
    // No tween may be left running, since a forced refresh places the cards without any flight.
    EXPECT_EQ(kit.Tweens.ActiveCount(), 0u);
}

TEST_F(TableViewTest, AForcedRefreshOfAWonTableFillsOnlyTheFoundations)
{
    // Builds " F0:AD,2D,...,KD F1:AH,..." with one suit per foundation. The king is the last rank,
    // so no comma follows it.
    std::string notation;
    const char* suits = "DHSC";
    for (int f = 0; f < 4; ++f)
    {
        notation += " F" + std::to_string(f) + ":";
        for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"})
        {
            notation += std::string(rank) + suits[f] + (rank[0] == 'K' ? "" : ",");
        }
    }
    Deal(notation.c_str());
    _table->ForceRefresh(*_model);
    for (IPileFacade* pile : _table->AllPiles())
    {
        const bool isFoundation = pile->View().Id().Type == PileType::Foundation;
        EXPECT_EQ(pile->View().AllCards().size(), isFoundation ? 13u : 0u) << pile->View().Id().ToString();
        if (isFoundation)
        {
            // Thirteen cards have the indices 0 to 12, so the king has draw order 12 and the ace
            // lies at the bottom.
            EXPECT_EQ(pile->View().AllCards()[12]->View().Order(), 12);
            EXPECT_EQ(pile->View().AllCards()[0]->Info().Id().Rank, CardRank::Ace);
        }
    }
    EXPECT_EQ(kit.Vibration.Played.size(), 52u) << "one landing haptic per foundation card";
}

TEST_F(TableViewTest, BlockingAllCardsTurnsTheirInputOnOrOffAsWritten)
{
    Deal("D0:KS,QH S:4d");
    // The argument is the new enabled state of the inputs, not a blocked flag: false turns them
    // off and true turns them on again. Closed cards are included.
    _table->BlockAllCards(false);
    for (ICardFacade* card : _table->Cards())
    {
        EXPECT_FALSE(card->Input().IsEnabled());
    }
    _table->BlockAllCards(true);
    for (ICardFacade* card : _table->Cards())
    {
        EXPECT_TRUE(card->Input().IsEnabled());
    }
}
} // namespace
