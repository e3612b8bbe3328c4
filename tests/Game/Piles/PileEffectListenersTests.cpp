/*
 * Tests the listeners that answer a card's landing on a pile with a score popup, a suit burst and
 * a sound. Recorders bound in the container take the place of the two animations. A test builds a
 * move result with Scored, brings the card down with Land, then reads what the recorders and the
 * kit's audio and vibration logs hold. One result can be passed to two piles, and each shows its
 * own part of the score.
 */
#include "Game/Piles/DeskPileView.h"
#include "Game/Piles/FoundationLandingEffectView.h"
#include "Game/Piles/FoundationPileView.h"
#include "Game/Piles/FoundationStreakSounds.h"
#include "Game/Piles/PileScoreEffectView.h"
#include "Modules/Match/Score/Model/ScorePoints.h"
#include "support/TableTestKit.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using namespace Vantrel::Game::Piles;
using Vantrel::Game::Cards::ICardFacade;
using Vantrel::Modules::Match::Model::CardId;
using Vantrel::Modules::Match::Model::CardRank;
using Vantrel::Modules::Match::Model::CardSuit;
using Vantrel::Modules::Match::Model::MoveResult;
using Vantrel::Modules::Match::Model::PileType;
using Vantrel::Modules::Match::Score::Model::MoveScoreInfo;
using Vantrel::Modules::Match::Score::Model::MoveStreakInfo;
using Vantrel::Modules::Match::Score::Model::ScoreReason;
namespace Score = Vantrel::Game::VFX::Score;
namespace Foundation = Vantrel::Game::VFX::Foundation;

// Plays nothing and keeps the requests in the order they came, so a test can read the amount and
// position of each popup.
class RecordingScore final : public Score::IScoreAnimation
{
  public:
    void Play(const Score::AnimationData& data) override { Shown.push_back(data); }
    std::vector<Score::AnimationData> Shown;
};

class RecordingBurst final : public Foundation::IFoundationAnimation
{
  public:
    void Play(const Foundation::AnimationData& data) override { Played.push_back(data); }
    std::vector<Foundation::AnimationData> Played;
};

// A tableau pile with score popups and a foundation with all three listeners, as the scene has them.
class PileEffectListenersTest : public testing::Test
{
  protected:
    PileEffectListenersTest()
    {
        // Bound before any listener is added, so the container can already supply the recorders
        // when the piles are put together.
        kit.Container.Bind<Score::IScoreAnimation>().FromInstance(TestSupport::Borrow(_score));
        kit.Container.Bind<Foundation::IFoundationAnimation>().FromInstance(TestSupport::Borrow(_burst));
        {
            // The inner scope ends the callback batch before RunStarts is called, with every
            // component of both piles in place by then.
            Engine::Scene::Scene::CallbackBatch batch(kit.Scene);
            _desk = &kit.BuildPile<DeskPileView>({PileType::Desk, 0}, {0.0f, 0.0f});
            _desk->GetGameObject().AddComponent<PileScoreEffectView>();
            _foundation = &kit.BuildPile<FoundationPileView>({PileType::Foundation, 0}, {2.0f, 3.0f});
            _foundation->GetGameObject().AddComponent<FoundationLandingEffectView>();
            _foundation->GetGameObject().AddComponent<FoundationStreakSounds>();
            _foundation->GetGameObject().AddComponent<PileScoreEffectView>();
        }
        kit.Scene.RunStarts();
        kit.PoolSize = 8;
    }

    ICardFacade& Card(CardId id) { return kit.Spawn(id); }

    // Lays the card on the pile as the refresh after a move does, and lets it land.
    void Land(IPileView& pile, ICardFacade& card, std::shared_ptr<const MoveResult> result,
              bool returning = false)
    {
        const std::vector<ICardFacade*> cards{&card};
        if (returning)
        {
            pile.ReturnCards(cards);
        }
        else
        {
            pile.AddCards(cards);
        }
        // The task is held but not awaited: Run plays the 0.35 seconds in which the card lands.
        // The move empties only this function's own pointer, so a caller can pass the same result
        // to a second pile.
        Async::Task<> refresh = pile.Refresh({}, std::move(result), true);
        kit.Run(0.35f);
    }

    static std::shared_ptr<MoveResult> Scored(ICardFacade& moved, std::optional<CardId> opened, int total,
                                              std::vector<std::pair<ScoreReason, int>> details,
                                              int streakByTime = 0)
    {
        auto result = std::make_shared<MoveResult>();
        result->IsSuccess = true;
        // The result stores a pointer to the card's own info, so it must not be used after the
        // card is gone.
        result->Cards.PushBack(&moved.Info());
        result->OpenedCard = opened;
        MoveScoreInfo score;
        // The total is set as given and not summed from the details, so a caller keeps the two in
        // step, as in 15 for 10 and 5.
        score.Score = total;
        for (const auto& [reason, points] : details)
        {
            score.SetDetail(reason, points);
        }
        result->Extras.Add(score);
        // The streak is added even when it is 0, so every result made here carries both a score
        // and a streak.
        MoveStreakInfo streak;
        streak.StreakByTime = streakByTime;
        result->Extras.Add(streak);
        return result;
    }

    TestSupport::TableTestKit kit;
    RecordingScore _score;
    RecordingBurst _burst;
    DeskPileView* _desk = nullptr;
    FoundationPileView* _foundation = nullptr;
};

TEST_F(PileEffectListenersTest, ADealOrForcedLandingPlaysNoEffectButTheHaptic)
{
    ICardFacade& ace = Card({CardSuit::Hearts, CardRank::Ace});
    _foundation->AddCard(ace);
    _foundation->ForceRefresh();
    ICardFacade& two = Card({CardSuit::Hearts, CardRank::Two});
    Land(*_foundation, two, nullptr); // a deal's layout: no move
    EXPECT_TRUE(_burst.Played.empty());
    EXPECT_TRUE(kit.Audio.Played.empty());
    EXPECT_TRUE(_score.Shown.empty());
    // One haptic for the forced ace and one for the two that flew in: the haptic does not depend
    // on a move result, while the other effects do.
    EXPECT_EQ(kit.Vibration.Played.size(), 2u);
}

TEST_F(PileEffectListenersTest, AFoundationLandingBurstsInItsSuitAndItsSoundClimbsWithTheStreak)
{
    struct Case
    {
        int StreakByTime;
        const char* Sound;
    };
    int rank = static_cast<int>(CardRank::Ace);
    // The sound number follows the streak but is held between 1 and 5 in these cases: 0 gives 1, 3
    // gives 3 and 7 gives 5. The rank steps down from the ace so that each case lands a different
    // card.
    for (const Case c : {Case{0, "game_move_to_foundation_1"}, Case{1, "game_move_to_foundation_1"},
                         Case{3, "game_move_to_foundation_3"}, Case{7, "game_move_to_foundation_5"}})
    {
        // Only the sounds are cleared for each case; the bursts pile up, which is why four are
        // expected after the loop.
        kit.Audio.Played.clear();
        ICardFacade& card = Card({CardSuit::Spades, static_cast<CardRank>(rank--)});
        Land(*_foundation, card,
             Scored(card, std::nullopt, 10, {{ScoreReason::MoveToFoundation, 10}}, c.StreakByTime));
        ASSERT_EQ(kit.Audio.Played.size(), 1u);
        EXPECT_EQ(kit.Audio.Played[0], (std::pair<std::string, std::string>{c.Sound, "Game"}))
            << c.StreakByTime;
    }
    ASSERT_EQ(_burst.Played.size(), 4u);
    EXPECT_EQ(_burst.Played[0].Suit, CardSuit::Spades);
    EXPECT_EQ(_burst.Played[0].Position, (Engine::Math::Vector2{2.0f, 3.0f}));
}

TEST_F(PileEffectListenersTest, ScorePopupsShowOnTheMovedCardAndOnTheCardTurnedUp)
{
    // A tableau card goes to the foundation and turns up the card under it: two popups on two piles.
    ICardFacade& under = Card({CardSuit::Clubs, CardRank::Nine});
    ICardFacade& moved = Card({CardSuit::Diamonds, CardRank::Ace});
    auto result = Scored(moved, under.Info().Id(), 15,
                         {{ScoreReason::MoveToFoundation, 10}, {ScoreReason::OpenCard, 5}});
    // The foundation finds the moved card in the result and shows its 10 points; the desk finds
    // the opened card and shows the other 5. Neither shows the total of 15. The piles stand at
    // different places, so the positions tell the popups apart.
    Land(*_foundation, moved, result);
    Land(*_desk, under, result);
    ASSERT_EQ(_score.Shown.size(), 2u);
    EXPECT_EQ(_score.Shown[0].Score, 10);
    EXPECT_EQ(_score.Shown[0].Position, (Engine::Math::Vector3{2.0f, 3.0f, 0.0f}));
    EXPECT_EQ(_score.Shown[1].Score, 5);
    EXPECT_EQ(_score.Shown[1].Position, (Engine::Math::Vector3{0.0f, 0.0f, 0.0f}));

    // From the waste to a tableau: the tableau points, on the moved card.
    ICardFacade& fromWaste = Card({CardSuit::Hearts, CardRank::Eight});
    Land(*_desk, fromWaste, Scored(fromWaste, std::nullopt, 5, {{ScoreReason::MoveToDesk, 5}}));
    ASSERT_EQ(_score.Shown.size(), 3u);
    EXPECT_EQ(_score.Shown[2].Score, 5);
}

TEST_F(PileEffectListenersTest, MovesThatScoreNothingAndReturningCardsShowNothing)
{
    ICardFacade& plain = Card({CardSuit::Hearts, CardRank::Seven});
    Land(*_desk, plain, Scored(plain, std::nullopt, 0, {}));
    ICardFacade& dragged = Card({CardSuit::Spades, CardRank::Six});
    _desk->AddCard(dragged);
    _desk->ForceRefresh();
    _desk->RemoveCard(dragged);
    // This result does carry 5 points for a move to a desk, so it is the return alone that has to
    // keep the popup away.
    Land(*_desk, dragged, Scored(dragged, std::nullopt, 5, {{ScoreReason::MoveToDesk, 5}}), true);
    EXPECT_TRUE(_score.Shown.empty());
}
} // namespace
