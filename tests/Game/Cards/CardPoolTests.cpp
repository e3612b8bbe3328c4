/*
 * Checks that the card pool hands out cards for a deck, grows when it runs short and restores a
 * card on its return. Provide binds cards to infos, Reset gives back a batch and Despawn a single
 * card, while the kit supplies the pool and the tweens. Cards come as interfaces and are cast to
 * CardFacade where a test needs the game object behind them.
 */
#include "Game/Cards/CardPool.h"
#include "Modules/Match/Model/CardInfo.h"
#include "engine/Tween/TransformTweens.h"
#include "support/TableTestKit.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
using namespace Vantrel::Game::Cards;
using Vantrel::Modules::Match::Model::CardId;
using Vantrel::Modules::Match::Model::CardInfo;
using Vantrel::Modules::Match::Model::ICardInfo;
using Vantrel::Modules::Match::Model::PileId;

std::vector<std::unique_ptr<CardInfo>> Deck(int count)
{
    std::vector<std::unique_ptr<CardInfo>> cards;
    for (int i = 0; i < count; ++i)
    {
        // The index wraps at 52, so Deck(53) ends with a second card of the first id.
        cards.push_back(std::make_unique<CardInfo>(CardId::FromIndex(i % 52), true, PileId{}));
    }
    return cards;
}

std::vector<ICardInfo*> Infos(const std::vector<std::unique_ptr<CardInfo>>& cards)
{
    std::vector<ICardInfo*> infos;
    for (const auto& card : cards)
    {
        // These are borrowed pointers, so the deck has to outlive the cards that refer to it.
        infos.push_back(card.get());
    }
    return infos;
}

TEST(CardPool, StartsWithItsInitialCardsAndGrowsWhenAllAreOut)
{
    TestSupport::TableTestKit kit;
    kit.PoolSize = 52;
    CardPool& pool = kit.Pool();
    EXPECT_EQ(pool.NumTotal(), 52u);
    EXPECT_EQ(pool.NumActive(), 0u);

    const auto deck = Deck(53);
    const std::vector<ICardFacade*> cards = pool.Provide(Infos(deck));
    ASSERT_EQ(cards.size(), 53u);
    // 52 cards were ready for 53 infos, so exactly one was added.
    EXPECT_EQ(pool.NumTotal(), 53u);
    EXPECT_EQ(&cards[0]->Info(), deck[0].get());
    EXPECT_EQ(dynamic_cast<CardFacade*>(cards[1])->GetGameObject().Name(), deck[1]->Id().ToString());

    pool.Reset(cards);
    EXPECT_EQ(pool.NumActive(), 0u);
    // The same cards come back for the next match: nothing new is made.
    pool.Provide(Infos(deck));
    EXPECT_EQ(pool.NumTotal(), 53u);
}

TEST(CardPool, ACardGivenBackTwiceIsRefused)
{
    TestSupport::TableTestKit kit;
    const auto deck = Deck(1);
    CardFacade& card = *dynamic_cast<CardFacade*>(kit.Pool().Provide(Infos(deck))[0]);
    // The reference stays usable after the first return, because the pool keeps the object; the
    // second return throws std::logic_error.
    kit.Pool().Despawn(card);
    EXPECT_THROW(kit.Pool().Despawn(card), std::logic_error);
}

TEST(CardPool, ADespawnedCardIsBackAsTheTemplateMadeItAndNeverMovesAgain)
{
    TestSupport::TableTestKit kit;
    const auto deck = Deck(1);
    CardFacade& card = *dynamic_cast<CardFacade*>(kit.Pool().Provide(Infos(deck))[0]);
    ICardView& view = card.View();
    EXPECT_EQ(card.GetGameObject().Name(), "[Diamonds] King");

    // A card left in the middle of a win animation: moved, turned, faded, on the animation layer.
    card.GetGameObject().SetLayer(9);
    dynamic_cast<CardView&>(view).SortingGroup().SetSortingLayerId(0);
    view.SetOrder(140);
    view.SetAlpha(0.25f);
    view.SetVisible(false);
    card.SetInteractable(false);
    view.Transform().SetLocalPosition({3.0f, 4.0f, 0.0f});
    view.Transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    view.LocalTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    view.LocalTransform().SetLocalPosition({0.2f, 0.1f, 0.0f});
    // Both tweens last 2 s and are still 1.5 s from their end when the card goes back. Despawn has
    // to stop them: the 2 s run after it would otherwise move and scale a card that lies in the
    // pool.
    Engine::Tween::TweenMove(kit.Tweens, view.Transform(), {9.0f, 9.0f, 0.0f}, 2.0f);
    Engine::Tween::TweenScale(kit.Tweens, view.LocalTransform(), 3.0f, 2.0f);
    kit.Run(0.5f);

    kit.Pool().Despawn(card);
    kit.Run(2.0f);

    EXPECT_EQ(card.GetGameObject().Name(), "Card");
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());
    EXPECT_EQ(card.GetGameObject().Layer(), TestSupport::TableTestKit::CardsLayer);
    EXPECT_EQ(dynamic_cast<CardView&>(view).SortingGroup().SortingLayerId(), kit.CardsSortingLayer);
    EXPECT_EQ(view.Order(), 0);
    EXPECT_FLOAT_EQ(view.Alpha(), 1.0f);
    EXPECT_TRUE(card.Input().IsEnabled());
    EXPECT_TRUE(view.LocalTransform().GetGameObject().ActiveSelf());
    // The view has two transforms and the test changed both, so resetting just the outer one would
    // leave the inner offset and turn behind.
    for (Engine::Scene::Transform* transform : {&view.Transform(), &view.LocalTransform()})
    {
        EXPECT_EQ(transform->LocalPosition().XY(), (Engine::Math::Vector2{0.0f, 0.0f}));
        EXPECT_EQ(transform->LocalScale(), Engine::Math::Vector3::One());
        EXPECT_NEAR(transform->EulerAngles().y, 0.0f, 1e-3f);
        EXPECT_NEAR(transform->EulerAngles().z, 0.0f, 1e-3f);
    }
    EXPECT_EQ(kit.Tweens.ActiveCount(), 0u);
}
} // namespace
