/*
 * Checks how taps and drags on cards and piles turn into moves. A fixture builds a table, deals a
 * position written in short notation, binds one source and then raises input events by hand. The
 * moves the source reports are collected in a vector, which the tests compare with the position.
 * Sources are bound after the deal, and disposing of the binding must stop all reports. The drag
 * tests also watch the raycaster's event mask, which loses the cards layer while a drag is under
 * way.
 */
#include "Game/Cards/CardInput.h"
#include "Game/Constants/LayerMasks.h"
#include "Game/Helpers/TableNotation.h"
#include "Game/Input/Source/CardsDragMoveSource.h"
#include "Game/Input/Source/CardsTapMoveSource.h"
#include "Game/Input/Source/StockTapMoveSource.h"
#include "Game/Piles/PileInput.h"
#include "Game/TableView.h"
#include "Modules/Match/Model/TableFactory.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Platform/Application.h"
#include "support/TableTestKit.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Vantrel::Game;
namespace M = Vantrel::Modules::Match::Model;
using Cards::ICardFacade;
using Piles::IPileFacade;
using Piles::PileFacade;
using Vantrel::Modules::Vibration::Model::Platform;
using Vantrel::Modules::Vibration::Model::VibrationType;

// The table of the game's shape (seven desks, four foundations, waste, stock) on the test kit, with
// the three card and stock sources bound to its cards.
class MoveSourceTest : public testing::Test
{
  protected:
    MoveSourceTest()
    {
        std::vector<IPileFacade*> piles;
        PileFacade* facade = nullptr;
        for (int i = 0; i < 7; ++i)
        {
            kit.BuildPile<Piles::DeskPileView>({M::PileType::Desk, i},
                                               {-4.5f + 1.5f * static_cast<float>(i), 0.0f}, &facade);
            piles.push_back(facade);
        }
        for (int i = 0; i < 4; ++i)
        {
            kit.BuildPile<Piles::FoundationPileView>({M::PileType::Foundation, i},
                                                     {-4.5f + 1.5f * static_cast<float>(i), 3.0f}, &facade);
            piles.push_back(facade);
        }
        kit.BuildPile<Piles::WastePileView>({M::PileType::Waste, 0}, {2.5f, 3.0f}, &facade);
        piles.push_back(facade);
        kit.BuildPile<Piles::StockPileView>({M::PileType::Stock, 0}, {4.5f, 3.0f}, &facade);
        piles.push_back(facade);
        // Room for a full deck, however few cards a test deals.
        kit.PoolSize = 52;
        _table = std::make_shared<TableView>(piles, kit.BuildSelection());
        // Screen points pass through unconverted; the fixture itself only reads this raycaster's
        // event mask.
        _raycaster = &kit.Scene.CreateObject("Raycaster")
                          .AddComponent<Engine::Events::Physics2DRaycaster>([](Engine::Math::Vector2 screen)
                                                                            { return screen; });
    }

    // In the notation an upper-case card lies face up and a lower-case one face down: "D0:ks,QH"
    // puts a closed King under an open Queen on desk 0. The views are registered before the
    // refresh, which needs them to show the model.
    void Deal(const char* notation)
    {
        _model = M::TableFactory().CreateFromLayout(Helpers::TableNotation::Parse(notation));
        _table->RegisterCardViews(kit.Pool().Provide(_model->Cards()));
        _table->ForceRefresh(*_model);
    }

    // Looks the card up by its id alone, so "KS" also finds a card dealt as "ks". The name must be
    // a readable card, as the parsed result is used unchecked.
    ICardFacade& CardOf(const char* name)
    {
        const auto card = Helpers::TableNotation::ParseCard(name);
        return _table->GetCard(card->Id());
    }

    // The handler captures the fixture, so the returned binding has to go before the fixture does.
    // The tests keep it in a local, which ensures that.
    std::unique_ptr<Lifetime::IDisposable> Bind(Input::IMoveSource& source)
    {
        return source.OnMove([this](const M::Move& move) { Moves.push_back(move); });
    }

    // Joins the cards in the order the move lists them, with the face shown by the case of the
    // letters, so one string comparison covers cards, order and faces.
    static std::string Names(const M::Move& move)
    {
        std::string names;
        for (M::ICardInfo* card : move.Cards)
        {
            names +=
                (names.empty() ? "" : ",") + Helpers::TableNotation::FormatCard(card->Id(), card->IsOpen());
        }
        return names;
    }

    // A drag of the card: begun at its middle, moved by (dx, dy) world units, ended there.
    Engine::Events::PointerEventData Pointer(ICardFacade& card, float dx = 0.0f, float dy = 0.0f)
    {
        const Engine::Math::Vector2 world = card.View().Position() + Engine::Math::Vector2{dx, dy};
        Engine::Events::PointerEventData data;
        // Pointer events carry screen positions, so the world point goes through the camera first.
        data.Position = kit.Camera->WorldToScreenPoint({world.x, world.y, 0.0f}).XY();
        data.Dragging = true;
        return data;
    }
    // The drag handlers are called on the concrete input class. A card with any other input makes
    // the cast throw std::bad_cast and fails the test.
    static Cards::CardInput& InputOf(ICardFacade& card)
    {
        return dynamic_cast<Cards::CardInput&>(card.Input());
    }
    bool CardsLayerInMask() const { return _raycaster->EventMask().Contains(Constants::LayerMasks::Cards()); }

    // Declared first and so destroyed last, because the table is built from its piles and the
    // raycaster lives in its scene.
    TestSupport::TableTestKit kit;
    std::shared_ptr<TableView> _table;
    std::unique_ptr<M::ITable> _model;
    Engine::Events::Physics2DRaycaster* _raycaster = nullptr;
    Engine::Platform::Application _application{{}};
    std::vector<M::Move> Moves;
};

TEST_F(MoveSourceTest, ATapOnAFaceUpCardReportsItAndTheCardsAboveAndOnAFaceDownCardNothing)
{
    Deal("D0:ks,QH,JS,TH D1:9c");
    Input::Source::CardsTapMoveSource source(_table);
    auto binding = Bind(source);

    CardOf("9C").Input().TapEvent().Invoke();
    CardOf("KS").Input().TapEvent().Invoke();
    EXPECT_TRUE(Moves.empty()) << "face-down cards report nothing";

    CardOf("QH").Input().TapEvent().Invoke();
    ASSERT_EQ(Moves.size(), 1u);
    // A tap names no target: the destination stays empty and the flag asks for a suitable one to
    // be found.
    EXPECT_EQ(Moves[0].Type, M::MoveType::Tap);
    EXPECT_EQ(Moves[0].From, M::PileId(M::PileType::Desk, 0));
    EXPECT_FALSE(Moves[0].To.has_value());
    EXPECT_TRUE(Moves[0].FindSuitableDestination);
    EXPECT_EQ(Names(Moves[0]), "QH,JS,TH");

    binding->Dispose();
    CardOf("TH").Input().TapEvent().Invoke();
    EXPECT_EQ(Moves.size(), 1u) << "nothing after the unbind";
}

// One board with the move expected from a tap on the stock. An empty Type means that no move may
// be reported, and Cards is then not compared.
struct StockCase
{
    const char* Name;
    const char* Board;
    std::optional<M::MoveType> Type;
    const char* Cards;
};

class StockTapTest : public MoveSourceTest, public testing::WithParamInterface<StockCase>
{
};

TEST_P(StockTapTest, TheStockTapDrawsRecyclesOrDoesNothingAsThePileViewsStand)
{
    Deal(GetParam().Board);
    Input::Source::StockTapMoveSource source(_table);
    auto binding = Bind(source);
    _table->Stock().Input().TapEvent().Invoke();

    if (!GetParam().Type.has_value())
    {
        EXPECT_TRUE(Moves.empty());
        return;
    }
    ASSERT_EQ(Moves.size(), 1u);
    const bool draw = *GetParam().Type == M::MoveType::StockTap;
    EXPECT_EQ(Moves[0].Type, *GetParam().Type);
    // A draw goes from stock to waste, and a recycle runs the other way, so both ends swap with
    // the type.
    EXPECT_EQ(Moves[0].From, draw ? M::PileId(M::PileType::Stock, 0) : M::PileId(M::PileType::Waste, 0));
    EXPECT_EQ(*Moves[0].To, draw ? M::PileId(M::PileType::Waste, 0) : M::PileId(M::PileType::Stock, 0));
    EXPECT_FALSE(Moves[0].FindSuitableDestination);
    EXPECT_EQ(Names(Moves[0]), GetParam().Cards);
}

// With one card left the tap still draws, and only an empty stock turns the waste over. The
// recycle lists the waste cards in their dealt order and still face up, "2H,3C,4D". The names
// become part of the test names, where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StockTapTest,
    testing::Values(StockCase{"OneCardLeft", "D0:KS W:2H S:5c", M::MoveType::StockTap, "5c"},
                    StockCase{"EmptyStock", "D0:KS W:2H,3C,4D", M::MoveType::StockFlip, "2H,3C,4D"},
                    StockCase{"BothEmpty", "D0:KS", std::nullopt, ""}),
    [](const testing::TestParamInfo<StockCase>& info) { return std::string(info.param.Name); });

class DragSourceTest : public MoveSourceTest
{
  protected:
    // The drag source is a member, so it is built before this body deals the cards; it is bound
    // later, in each test. Clearing the haptics makes the first recorded one belong to the drag.
    DragSourceTest()
    {
        Deal("D0:ks,QH,JS D1:9c,KD F0:AD W:2H");
        kit.Vibration.Played.clear();
    }

    Input::Source::CardsDragMoveSource Source{_table, Borrow(*_raycaster), Borrow(kit.Vibration),
                                              Borrow(_application)};

    // The objects remain owned by the fixture or its scene, so these shared pointers must not be
    // kept beyond it.
    template <typename T> static std::shared_ptr<T> Borrow(T& object) { return TestSupport::Borrow(object); }
};

TEST_F(DragSourceTest, ADropOnAPileReportsItAndTheCardsOwnEndOfDragAddsNothing)
{
    auto binding = Bind(Source);
    ICardFacade& queen = CardOf("QH");
    InputOf(queen).OnBeginDrag(Pointer(queen));

    EXPECT_FALSE(CardsLayerInMask()) << "the piles under the stack get the pointer";
    EXPECT_TRUE(_table->GetPile({M::PileType::Desk, 0}).View().GetCardsSliceFrom(queen).empty())
        << "the dragged cards left their pile view";
    // The pile's drop comes before the card's own end of drag. The drop makes the report, and the
    // end that follows must find no drag left to report.
    _table->GetPile({M::PileType::Desk, 1}).Input().DropEvent().Invoke();
    InputOf(queen).OnEndDrag(Pointer(queen, 1.5f));

    ASSERT_EQ(Moves.size(), 1u);
    EXPECT_EQ(Moves[0].Type, M::MoveType::Drag);
    EXPECT_EQ(Moves[0].From, M::PileId(M::PileType::Desk, 0));
    EXPECT_EQ(*Moves[0].To, M::PileId(M::PileType::Desk, 1));
    EXPECT_EQ(Names(Moves[0]), "QH,JS");
    EXPECT_TRUE(CardsLayerInMask());
    // Picking up gives the first haptic, Soft, and the last one of the finished drag is Selection.
    // Anything between them is not checked.
    EXPECT_EQ(kit.Vibration.Played.front(), std::make_pair(VibrationType::Soft, Platform::IOS));
    EXPECT_EQ(kit.Vibration.Played.back(), std::make_pair(VibrationType::Selection, Platform::IOS));
}

TEST_F(DragSourceTest, AReleaseAwayFromEveryPileReportsNoDestination)
{
    auto binding = Bind(Source);
    ICardFacade& jack = CardOf("JS");
    InputOf(jack).OnBeginDrag(Pointer(jack));
    InputOf(jack).OnDrag(Pointer(jack, 0.5f, -3.0f));
    // No drop event came first, so the end of the drag itself has to report the move, with an
    // empty destination.
    InputOf(jack).OnEndDrag(Pointer(jack, 0.5f, -6.0f));

    ASSERT_EQ(Moves.size(), 1u);
    EXPECT_FALSE(Moves[0].To.has_value());
    EXPECT_EQ(Names(Moves[0]), "JS");
    EXPECT_TRUE(CardsLayerInMask());
}

TEST_F(DragSourceTest, ALostFocusEndsTheDragAndTheEngineEndOfDragAfterItAddsNothing)
{
    auto binding = Bind(Source);
    ICardFacade& jack = CardOf("JS");
    InputOf(jack).OnBeginDrag(Pointer(jack));
    // Losing the focus counts as a release away from the piles. The pointer events that still
    // arrive afterwards, even a drop on a pile, must not produce a second move.
    _application.RaiseFocus(false);

    ASSERT_EQ(Moves.size(), 1u);
    EXPECT_FALSE(Moves[0].To.has_value());
    EXPECT_TRUE(CardsLayerInMask()) << "the cards take the pointer again";
    InputOf(jack).OnDrag(Pointer(jack, 1.0f));
    InputOf(jack).OnEndDrag(Pointer(jack, 1.0f));
    _table->GetPile({M::PileType::Desk, 1}).Input().DropEvent().Invoke();
    EXPECT_EQ(Moves.size(), 1u);
}

TEST_F(DragSourceTest, UnbindingDuringADragUndoesItsStatesWithoutAReportAndFaceDownCardsDoNotDrag)
{
    auto binding = Bind(Source);
    // The King was dealt as "ks", so it lies face down although the lookup uses capitals.
    ICardFacade& king = CardOf("KS");
    InputOf(king).OnBeginDrag(Pointer(king));
    EXPECT_TRUE(CardsLayerInMask()) << "a face-down card does not start a drag";

    ICardFacade& queen = CardOf("QH");
    InputOf(queen).OnBeginDrag(Pointer(queen));
    // Counted after the pick-up, so the comparison below sees only what the unbind would add.
    const std::size_t haptics = kit.Vibration.Played.size();
    binding->Dispose();

    EXPECT_TRUE(CardsLayerInMask());
    EXPECT_TRUE(Moves.empty());
    EXPECT_EQ(kit.Vibration.Played.size(), haptics) << "no haptic at the unbind";
    // Both ways a drag can finish are tried, since either one would report a move if the drag had
    // survived the unbind.
    _table->GetPile({M::PileType::Desk, 1}).Input().DropEvent().Invoke();
    InputOf(queen).OnEndDrag(Pointer(queen));
    EXPECT_TRUE(Moves.empty());
}
} // namespace
