/*
 * Plays pile, drag and shake animations of cards on hand-driven tweens and checks the cards in
 * flight and after landing. A test takes a card from Card, describes the move with Data, lets an
 * animation build a sequence from it and moves time with At. On its way to a pile a new card holds
 * a sorting order above 100 and is enlarged and tilted; on landing it takes its pile index as
 * order and goes back to scale one without tilt. Some tests reset the flight orders or the move
 * duration, which live outside the fixture.
 */
#include "Game/CardAnimations/CardShakeAnimation.h"
#include "Game/CardAnimations/DeskPileCardAnimation.h"
#include "Game/CardAnimations/FoundationPileCardAnimation.h"
#include "Game/CardAnimations/SelectionPileCardAnimation.h"
#include "Game/CardAnimations/StockPileCardAnimation.h"
#include "Game/CardAnimations/WastePileCardAnimation.h"
#include "Game/Constants/CardConstants.h"
#include "Game/Helpers/SortingOrderHelper.h"
#include "support/TableTestKit.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Vantrel::Game::CardAnimations;
using Engine::Math::Vector2;
using Engine::Math::Vector3;
using Vantrel::Game::Cards::CardFacade;
using Vantrel::Game::Constants::CardConstants;
using Vantrel::Modules::Match::Model::CardId;

class CardAnimationsTest : public testing::Test
{
  protected:
    CardFacade& Card(bool isOpen = true)
    {
        // The id comes from how many infos the kit holds at this moment. The view becomes a child
        // of the pile, so its local position is relative to the pile.
        CardFacade& card = kit.Spawn(CardId::FromIndex(static_cast<int>(kit.Infos.size())), isOpen);
        card.View().SetParent(&_pile.GetTransform(), false);
        return card;
    }

    AnimationCardData Data(CardFacade& card, int index, int count, bool isNew = true)
    {
        AnimationCardData data;
        data.Card = &card;
        data.Index = index;
        data.CardsCount = count;
        data.IsNewCard = isNew;
        data.PileTransform = &_pile.GetTransform();
        return data;
    }

    // Advances to `seconds` after the sequence's start (the first update starts it).
    void At(float seconds)
    {
        // The argument counts from the start of the sequence while Update takes a step, so
        // At(0.15f) then At(0.31f) pass 0.15 and 0.16. Calls must not go back in time, and a test
        // that starts another sequence from zero first sets _elapsed to 0.
        kit.Tweens.Update(seconds - _elapsed);
        _elapsed = seconds;
    }

    template <typename T> std::unique_ptr<T> Make()
    {
        return std::make_unique<T>(TestSupport::Borrow(kit.Tweens));
    }

    TestSupport::TableTestKit kit;
    // Built from kit.Scene, so it must stay declared after kit.
    Engine::Scene::GameObject& _pile = kit.Scene.CreateObject("Pile");
    float _elapsed = 0.0f;
};

TEST_F(CardAnimationsTest, EachPileKindFliesItsCardAboveTheTableAndLandsItOnItsIndex)
{
    struct Case
    {
        std::string Kind;
        std::unique_ptr<IPileCardAnimation> Animation;
        int CardsCount;
        bool InteractableInFlight;
        Vector2 Landing;
    };
    std::vector<Case> cases;
    cases.push_back({"desk", Make<DeskPileCardAnimation>(), 3, true, {0.0f, -0.6f}});
    // The foundation leaves the input to its view: the card keeps what it had (off here).
    cases.push_back({"foundation", Make<FoundationPileCardAnimation>(), 3, false, {0.0f, -0.6f}});
    cases.push_back({"stock", Make<StockPileCardAnimation>(), 3, false, {0.0f, 0.0f}});
    // The top card of the waste (index 2 of 3) rests at the origin and takes input; the one below the
    // top does not.
    cases.push_back({"waste top", Make<WastePileCardAnimation>(), 3, true, {0.0f, 0.0f}});
    // Index 2 of 4 is one below the top, so it lies one fan step of 0.46875 to the left of the top
    // card.
    cases.push_back({"waste second", Make<WastePileCardAnimation>(), 4, false, {-0.46875f, 0.0f}});
    for (Case& c : cases)
    {
        // The flight orders count up from one animation to the next; starting them over lets each
        // case expect 101.
        Vantrel::Game::Helpers::SortingOrderHelper::ResetAnimationSortingOrder();
        _elapsed = 0.0f;
        CardFacade& card = Card(c.Kind != "stock");
        // Input starts off, so a true InteractableInFlight shows that the animation switched it
        // on.
        card.SetInteractable(false);
        card.View().Transform().SetLocalPosition({2.0f, 1.0f, 0.0f});
        card.View().LocalTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        AnimationCardData data = Data(card, 2, c.CardsCount);
        data.Position = {0.0f, -0.6f};
        Tween::Sequence sequence = c.Animation->CreateAnimation(data);

        // Half of the 0.3 s flight, where the card is enlarged; 0.31 is just past the end.
        At(0.15f);
        EXPECT_EQ(card.View().Order(), 101) << c.Kind;
        EXPECT_EQ(card.Input().IsEnabled(), c.InteractableInFlight) << c.Kind;
        EXPECT_GT(card.View().Transform().LocalScale().x, 1.05f) << c.Kind << " lifts halfway";
        At(0.31f);
        EXPECT_FALSE(sequence.IsActive()) << c.Kind;
        EXPECT_EQ(card.View().Order(), 2) << c.Kind;
        EXPECT_NEAR(card.View().Transform().LocalPosition().x, c.Landing.x, 1e-5f) << c.Kind;
        EXPECT_NEAR(card.View().Transform().LocalPosition().y, c.Landing.y, 1e-5f) << c.Kind;
        EXPECT_EQ(card.View().Transform().LocalScale(), Vector3::One()) << c.Kind;
        EXPECT_NEAR(card.View().Transform().LocalEulerAngles().z, 0.0f, 1e-4f) << c.Kind;
        EXPECT_NEAR(card.View().LocalTransform().LocalEulerAngles().y, card.Info().IsOpen() ? 0.0f : 180.0f,
                    1e-4f)
            << c.Kind << " turns to its face";
    }
}

TEST_F(CardAnimationsTest, NewCardsTakeRisingFlightOrdersAndOthersKeepTheirs)
{
    const auto desk = Make<DeskPileCardAnimation>();
    CardFacade& first = Card();
    CardFacade& second = Card();
    CardFacade& third = Card();
    CardFacade& old = Card();
    old.View().SetOrder(4);
    desk->CreateAnimation(Data(first, 0, 4));
    desk->CreateAnimation(Data(second, 1, 4));
    desk->CreateAnimation(Data(old, 2, 4, false));
    desk->CreateAnimation(Data(third, 3, 4));
    // A step of zero time is enough to start the sequences, and by then the new cards hold their
    // flight orders. They get 101 to 103 in creation order, and the old card created between them
    // uses up none.
    At(0.0f);
    EXPECT_EQ(first.View().Order(), 101);
    EXPECT_EQ(second.View().Order(), 102);
    EXPECT_EQ(third.View().Order(), 103);
    EXPECT_EQ(old.View().Order(), 4);
    At(0.31f);
    EXPECT_EQ(third.View().Order(), 3);
    EXPECT_EQ(old.View().Order(), 2);
}

TEST_F(CardAnimationsTest, TheTiltLeansTowardsThePile)
{
    const auto desk = Make<DeskPileCardAnimation>();
    struct Case
    {
        float CardX;
        float Angle;
    };
    // The pile is at x 0: a card from its left tilts by -5 degrees and one from its right by 5. A
    // card at the same x is treated like one from the left.
    for (const Case c : {Case{-2.0f, -5.0f}, Case{2.0f, 5.0f}, Case{0.0f, -5.0f}})
    {
        _elapsed = 0.0f;
        CardFacade& card = Card();
        card.View().Transform().SetPosition({c.CardX, 0.0f, 0.0f});
        desk->CreateAnimation(Data(card, 0, 1));
        At(0.15f);
        EXPECT_NEAR(card.View().Transform().LocalEulerAngles().z, c.Angle, 1e-3f) << "card at x " << c.CardX;
        At(0.31f);
        EXPECT_NEAR(card.View().Transform().LocalEulerAngles().z, 0.0f, 1e-3f);
    }
}

TEST(WastePileCardAnimation, TheTopThreeCardsFanToTheRight)
{
    struct Case
    {
        int Count;
        std::vector<float> Offsets; // bottom to top
    };
    // The offset grows by 0.46875 for each card above, up to two steps. With five cards, index 4
    // is the top with 0, index 3 gets 0.46875, and index 2 gets 0.9375, which indices 1 and 0
    // share.
    for (const Case& c :
         {Case{1, {0.0f}}, Case{2, {0.46875f, 0.0f}}, Case{5, {0.9375f, 0.9375f, 0.9375f, 0.46875f, 0.0f}}})
    {
        for (int i = 0; i < c.Count; ++i)
        {
            EXPECT_FLOAT_EQ(WastePileCardAnimation::FanOffset(i, c.Count),
                            c.Offsets[static_cast<std::size_t>(i)])
                << i << " of " << c.Count;
        }
    }
}

TEST_F(CardAnimationsTest, TheMoveDurationAndTheOverrideStretchEveryPart)
{
    const auto desk = Make<DeskPileCardAnimation>();
    struct Case
    {
        float MoveDuration;
        std::optional<float> Override;
        float Length;
    };
    // An override replaces the move duration: the second case lasts 0.9 s, not 0.3 s. The peak of
    // the lift moves with the length, from 0.225 s in the first case to 0.45 s in the second.
    for (const Case& c : {Case{0.45f, std::nullopt, 0.45f}, Case{0.3f, 0.9f, 0.9f}})
    {
        _elapsed = 0.0f;
        CardConstants::Animation::MoveDuration = c.MoveDuration;
        CardFacade& card = Card();
        AnimationCardData data = Data(card, 0, 1);
        data.OverrideDuration = c.Override;
        desk->CreateAnimation(data);
        At(c.Length / 2.0f);
        EXPECT_NEAR(card.View().Transform().LocalScale().x, CardConstants::Animation::ScaleIntensity, 1e-4f);
        At(c.Length - 0.01f);
        EXPECT_GE(card.View().Order(), 100) << "still in flight";
        At(c.Length);
        EXPECT_EQ(card.View().Order(), 0);
    }
    // MoveDuration is static, so a value left here would stretch the flights of later tests in the
    // same process.
    CardConstants::Animation::ResetToDefaults();
}

TEST_F(CardAnimationsTest, ACardTakenIntoTheDragStacksBelowTheGrabbedOneInTheDragPose)
{
    const auto desk = Make<DeskPileCardAnimation>();
    const auto selection = Make<SelectionPileCardAnimation>();
    CardFacade& card = Card(true);
    card.View().LocalTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    card.View().SetCurrentAnimation(desk->CreateAnimation(Data(card, 0, 1)), false);
    At(0.1f); // in flight: tilted, lifted and half turned

    AnimationCardData data;
    data.Card = &card;
    data.Index = 1;
    data.Position = {0.0f, -CardConstants::MaxSpacing};
    card.View().SetCurrentAnimation(selection->CreateAnimation(data), false);
    // Unlike a flight to a pile, the drag puts the card on its index without waiting for a further
    // update.
    EXPECT_EQ(card.View().Order(), 1) << "at once";
    // The drag began at 0.1 s, so it has had 0.35 s to undo the tilt, lift and half turn left by
    // the flight it replaced.
    At(0.45f);
    EXPECT_NEAR(card.View().Transform().LocalPosition().y, -CardConstants::MaxSpacing, 1e-5f);
    EXPECT_NEAR(card.View().Transform().LocalEulerAngles().z, 0.0f, 1e-4f);
    EXPECT_EQ(card.View().Transform().LocalScale(), Vector3::One());
    EXPECT_NEAR(card.View().LocalTransform().LocalEulerAngles().y, 0.0f, 1e-4f);
}

TEST_F(CardAnimationsTest, TheShakeSwingsAndEndsWhereItBegan)
{
    const auto shake = Make<CardShakeAnimation>();
    CardFacade& card = Card();
    // A starting tilt other than zero shows that the shake returns to the angle it found, not to
    // 0.
    card.View().Transform().SetLocalEulerAngles({0.0f, 0.0f, 3.0f});
    Tween::Sequence sequence = shake->CreateAnimation(Data(card, 0, 1));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.7f);
    float widest = 1.0f;
    // Samples the scale through the 0.7 s of the shake and keeps the largest value. As widest
    // starts at 1.0, it reports growth and ignores shrinking.
    for (float t = 0.05f; t < 0.7f; t += 0.05f)
    {
        At(t);
        widest = std::max(widest, card.View().Transform().LocalScale().x);
    }
    EXPECT_GT(widest, 1.01f);
    At(0.75f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_NEAR(card.View().Transform().LocalEulerAngles().z, 3.0f, 1e-4f);
    EXPECT_EQ(card.View().Transform().LocalScale(), Vector3::One());
}
} // namespace

namespace
{
TEST_F(CardAnimationsTest, ALoopedFlightStartsEveryRoundFromWhereTheCardWas)
{
    // As the hint view replays a move on a ghost card: three rounds, each three times as long.
    const auto desk = Make<DeskPileCardAnimation>();
    CardFacade& card = Card();
    card.View().Transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    AnimationCardData data = Data(card, 0, 1);
    data.OverrideDuration = 0.9f;
    Tween::Sequence sequence = desk->CreateAnimation(data).SetLoops(3);
    // Half of the first 0.9 s round. Each round restarts from x 2, so the same point of the second
    // round, 0.9 + 0.45 = 1.35 s, must show the same x. Three rounds take 2.7 s, which 2.8 s is
    // past.
    At(0.45f);
    const float halfway = card.View().Transform().LocalPosition().x;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 2.0f);
    At(1.35f); // halfway through the second round
    EXPECT_NEAR(card.View().Transform().LocalPosition().x, halfway, 1e-4f);
    EXPECT_NEAR(card.View().Transform().LocalScale().x, CardConstants::Animation::ScaleIntensity, 1e-4f);
    At(2.8f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_NEAR(card.View().Transform().LocalPosition().x, 0.0f, 1e-5f);
    EXPECT_EQ(card.View().Transform().LocalScale(), Vector3::One());
}
} // namespace
