/*
 * Spawns one card from the kit's pool for each test and drives its view and input directly.
 * Animations are tweens made in kit.Tweens and handed to SetCurrentAnimation; a test decides how
 * far they get by calling kit.Run or Tweens.Update. The input tests call the pointer handlers with
 * screen pixels built by At and check the world positions the listeners receive.
 */
#include "Game/CardAnimations/CardShakeAnimation.h"
#include "Game/Cards/CardView.h"
#include "engine/Events/PointerEventData.h"
#include "engine/Tween/TransformTweens.h"
#include "support/TableTestKit.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using namespace Vantrel::Game::Cards;
using Engine::Math::Vector2;
using Vantrel::Modules::Match::Model::CardId;
using Vantrel::Modules::Match::Model::CardInfo;
using Vantrel::Modules::Match::Model::PileId;

class CardViewTest : public testing::Test
{
  protected:
    CardViewTest()
    {
        // The data points at _info, a fixture member, so the pointer stays valid for the whole
        // test body.
        CardSpawnData data{&_info, &kit.Skin.GetFrontSkinFor(_info.Id().Rank, _info.Id().Suit),
                           kit.Skin.GetBackSkin()};
        _card = &kit.Pool().Spawn(data);
    }

    // The x is the local position where the move ends, not a distance: a second move with x = -1
    // that starts from halfway still lands on -1.
    Tween::Sequence MoveBy(float x, float duration)
    {
        Tween::Sequence sequence = kit.Tweens.CreateSequence();
        sequence.Append(
            Engine::Tween::TweenLocalMove(kit.Tweens, _card->View().Transform(), {x, 0.0f, 0.0f}, duration));
        return sequence;
    }

    // A pointer event at a world point (the kit's camera: 100 pixels a unit, the origin at 500, 500).
    static Engine::Events::PointerEventData At(Vector2 world)
    {
        Engine::Events::PointerEventData data;
        // The world point (1.2, 2.0) becomes the pixel (620, 700).
        data.Position = {500.0f + world.x * 100.0f, 500.0f + world.y * 100.0f};
        return data;
    }

    TestSupport::TableTestKit kit;
    CardInfo _info{CardId::FromIndex(3), true, PileId{}};
    CardFacade* _card = nullptr;
};

TEST_F(CardViewTest, OrderSetsTheDepthOfItsSortingLayer)
{
    ICardView& view = _card->View();
    dynamic_cast<CardView&>(view).SortingGroup().SetSortingLayerId(0);
    view.SetOrder(7);
    // Each order step is worth 0.0001 of depth, so order 7 on layer 0 gives -0.0007. The cards
    // layer adds a whole unit below: -1 - 101 * 0.0001 = -1.0101.
    EXPECT_FLOAT_EQ(view.Transform().Position().z, -0.0007f);
    dynamic_cast<CardView&>(view).SortingGroup().SetSortingLayerId(kit.CardsSortingLayer);
    view.SetOrder(101);
    EXPECT_FLOAT_EQ(view.Transform().Position().z, -1.0101f);
    EXPECT_EQ(view.Order(), 101);
}

TEST_F(CardViewTest, ANewAnimationStopsTheOldOneWhereItIs)
{
    ICardView& view = _card->View();
    view.SetCurrentAnimation(MoveBy(1.0f, 1.0f), false);
    kit.Run(0.5f);
    EXPECT_TRUE(view.IsAnimating());
    const float halfway = view.Transform().LocalPosition().x;
    ASSERT_GT(halfway, 0.1f);
    view.SetCurrentAnimation(MoveBy(-1.0f, 1.0f), false);
    // An update of zero seconds lets the new tween start without moving, so a jump to either end
    // of the old move would show here.
    kit.Tweens.Update(0.0f);
    EXPECT_FLOAT_EQ(view.Transform().LocalPosition().x, halfway);
    kit.Run(1.1f);
    EXPECT_FLOAT_EQ(view.Transform().LocalPosition().x, -1.0f);
    EXPECT_FALSE(view.IsAnimating());
}

TEST_F(CardViewTest, AShakeReplacedByAnotherAnimationSnapsBackToItsStart)
{
    ICardView& view = _card->View();
    Vantrel::Game::CardAnimations::CardShakeAnimation shake(TestSupport::Borrow(kit.Tweens));
    Vantrel::Game::CardAnimations::AnimationCardData data;
    data.Card = _card;
    // The flag belongs to the animation being set and takes effect when that one is replaced: true
    // restores the start pose, while the moves above pass false and stay where they were stopped.
    view.SetCurrentAnimation(shake.CreateAnimation(data), true);
    kit.Run(0.2f);
    ASSERT_NE(view.Transform().LocalEulerAngles().z, 0.0f) << "the shake should have swung by now";

    view.SetCurrentAnimation(kit.Tweens.CreateSequence().AppendInterval(1.0f), false);
    // No update runs after the replacement, so the pose must be restored inside
    // SetCurrentAnimation itself.
    EXPECT_FLOAT_EQ(view.Transform().LocalEulerAngles().z, 0.0f);
    EXPECT_EQ(view.Transform().LocalScale(), Engine::Math::Vector3::One());
}

TEST_F(CardViewTest, AFinishedAnimationIsNotAnimatingAlsoOnceItsRecordIsReused)
{
    ICardView& view = _card->View();
    view.SetCurrentAnimation(MoveBy(1.0f, 0.1f), false);
    kit.Run(0.2f);
    EXPECT_FALSE(view.IsAnimating());
    // The freed records are handed to the next tweens, which the card has nothing to do with.
    Engine::Tween::TweenLocalMove(kit.Tweens, kit.Camera->GetTransform(), {1.0f, 0.0f, -10.0f}, 1.0f);
    kit.Tweens.CreateSequence().AppendInterval(1.0f);
    EXPECT_FALSE(view.IsAnimating());
}

TEST_F(CardViewTest, TapsAreRaisedOnlyOutsideADrag)
{
    int taps = 0;
    _card->Input().TapEvent().AddListener([&taps] { ++taps; });
    auto& input = dynamic_cast<CardInput&>(_card->Input());
    input.OnPointerClick(At({0, 0}));
    input.OnBeginDrag(At({0, 0}));
    // This click falls between begin and end of the drag and is not counted; the next one shows
    // that OnEndDrag lets taps through again.
    input.OnPointerClick(At({0, 0}));
    input.OnEndDrag(At({0, 0}));
    input.OnPointerClick(At({0, 0}));
    EXPECT_EQ(taps, 2);
}

TEST_F(CardViewTest, ADragKeepsTheGrabPointUnderThePointer)
{
    std::vector<std::pair<DragState, Vector2>> reported;
    const auto binding =
        _card->Input().ListenDrag([&](DragState state, Vector2 at) { reported.emplace_back(state, at); });
    _card->View().Transform().SetPosition({1.0f, 2.0f, 0.0f});
    auto& input = dynamic_cast<CardInput&>(_card->Input());
    // The card is at (1, 2) and is grabbed 0.2 to the right of its centre. That offset is taken
    // off each later point, so the pointer at (2.2, 0.5) reports (2.0, 0.5).
    input.OnBeginDrag(At({1.2f, 2.0f}));
    input.OnDrag(At({2.2f, 0.5f}));
    input.OnEndDrag(At({-1.8f, 0.0f}));

    ASSERT_EQ(reported.size(), 3u);
    const std::pair<DragState, Vector2> expected[] = {{DragState::Start, {1.0f, 2.0f}},
                                                      {DragState::Update, {2.0f, 0.5f}},
                                                      {DragState::Finish, {-2.0f, 0.0f}}};
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(reported[i].first, expected[i].first);
        EXPECT_NEAR(reported[i].second.x, expected[i].second.x, 1e-4f) << i;
        EXPECT_NEAR(reported[i].second.y, expected[i].second.y, 1e-4f) << i;
    }
}

TEST_F(CardViewTest, DisposingOneDragListenerEndsEveryDragListenerOfTheCard)
{
    int first = 0;
    int second = 0;
    auto one = _card->Input().ListenDrag([&](DragState, Vector2) { ++first; });
    auto other = _card->Input().ListenDrag([&](DragState, Vector2) { ++second; });
    // Only the first handle is disposed, yet both counters must stay at 0: two listeners on one
    // card cannot be released separately.
    one->Dispose();
    auto& input = dynamic_cast<CardInput&>(_card->Input());
    input.OnBeginDrag(At({0, 0}));
    input.OnEndDrag(At({0, 0}));
    EXPECT_EQ(first + second, 0);
}
} // namespace
