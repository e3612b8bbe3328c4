/*
 * Deals the cards one by one through the piles' own refreshes, with open cards closed in the model
 * for the flight. Cards before the first stock card go first, then the rest, each group with its
 * own sound. Each refresh is started without waiting, and its task is collected in the shared deal
 * state. After all have landed the model faces are restored, and a last sequence turns the open
 * cards over.
 */
#include "Game/StartAnimations/FlyInOpenStartAnimation.h"

#include "Extensions/AsyncTaskExtensions.h"
#include "Extensions/PQuery/PList.h"
#include "Extensions/TaskFlowHelper.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Constants/CardConstants.h"
#include "Game/ITableView.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "Modules/Audio/Model/Custom/Channels.h"
#include "Modules/Audio/Model/Custom/Sounds.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"

#include <chrono>
#include <cstddef>
#include <span>

namespace Vantrel::Game::StartAnimations
{
namespace
{
namespace M = Modules::Match::Model;
using ::Extensions::PQuery::PList;
using Sounds = Modules::Audio::Model::Custom::Sounds::Game;
using Modules::Audio::Model::Custom::Channels;

// What one deal keeps while it runs. Whatever way the deal ends (also when its coroutine is dropped
// unfinished), the model cards turned face down for the flight are face up again and both pooled
// lists go back.
struct DealState
{
    // Both lists are borrowed from a pool and held by reference, so they must be given back
    // exactly once.
    PList<Cards::ICardFacade*>& ForceClosedCards = PList<Cards::ICardFacade*>::Get();
    PList<Async::Task<>>& PilesRefresh = PList<Async::Task<>>::Get();
    bool IsFirstCard = true;

    DealState() = default;
    // A copy would refer to the same pooled lists, and its destructor would dispose of them a
    // second time.
    DealState(const DealState&) = delete;
    DealState& operator=(const DealState&) = delete;
    ~DealState()
    {
        // Must come before the lists are disposed of, since it walks ForceClosedCards.
        RestoreOpenCards();
        PilesRefresh.Dispose();
        ForceClosedCards.Dispose();
    }

    // Leaves the list filled: the turn-over still needs it, and a second call from the destructor
    // merely sets the same cards open again.
    void RestoreOpenCards() noexcept
    {
        for (Cards::ICardFacade* card : ForceClosedCards)
        {
            card->Info().SetIsOpen(true);
        }
    }
};

// The index of the first stock card, or the number of cards when there is none.
std::size_t FirstStockCard(std::span<Cards::ICardFacade* const> cards)
{
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        if (cards[i]->Info().PileId().Type == M::PileType::Stock)
        {
            return i;
        }
    }
    return cards.size();
}

// Keeps a pointer to the state across its pauses, so the caller must hold the state until this
// task ends.
Async::Task<> DealGroup(ITableView* tableView, std::span<Cards::ICardFacade* const> cards, DealState* state,
                        Async::CancellationToken token)
{
    for (Cards::ICardFacade* card : cards)
    {
        // The flag belongs to the whole deal, so the second group's first card also waits its
        // interval. A deal of 52 cards makes 51 pauses.
        if (!state->IsFirstCard)
        {
            Async::Task<> pause = ::Extensions::TaskFlowHelper::Delay(
                std::chrono::duration<double>(FlyInOpenStartAnimation::CardInterval), token);
            co_await std::move(pause);
        }
        state->IsFirstCard = false;
        Piles::IPileView& pile = tableView->GetPile(card->Info().PileId()).View();
        // The card has to be in the pile before the refresh below, which lays out cards new to it.
        pile.AddCard(*card);
        Engine::Scene::Transform& face = card->View().LocalTransform();
        Engine::Math::Vector3 euler = face.LocalEulerAngles();
        // At 90 degrees about y the card is edge-on, so it starts its flight showing neither side.
        euler.y = 90.0f;
        face.SetLocalEulerAngles(euler);
        // Closed before the refresh so that the card is laid out face down, and recorded so that
        // it can be opened again. Cards already closed are not recorded and never get a turn.
        if (card->Info().IsOpen())
        {
            card->Info().SetIsOpen(false);
            state->ForceClosedCards.push_back(card);
        }
        // Not awaited here, so the next card can set off while this one is still flying. It passes
        // no move result and asks for no sounds.
        state->PilesRefresh.push_back(pile.Refresh(token, nullptr, false));
    }
}
} // namespace

Async::Task<> FlyInOpenStartAnimation::Play(ITableView& tableView, Async::CancellationToken token)
{
    // The coroutine receives raw pointers to this object and the table; both must outlive the
    // task.
    return Run(this, &tableView, std::move(token));
}

Async::Task<> FlyInOpenStartAnimation::Run(FlyInOpenStartAnimation* self, ITableView* tableView,
                                           Async::CancellationToken token)
{
    // Lives in the coroutine frame, so its destructor also runs when an await below throws.
    DealState state;
    const std::span<Cards::ICardFacade* const> cards = tableView->Cards();
    // Splits the deal by position: everything from the first stock card on belongs to the second
    // group, which is empty when there is no stock card.
    const std::size_t firstStock = FirstStockCard(cards);
    // The deck waits face down where the pool keeps it until each card's turn comes.
    for (Cards::ICardFacade* card : cards)
    {
        card->View().SetRotation(false);
    }

    self->_audioModule->PlaySoundShot(Sounds::DealCards, Channels::Game);
    Async::Task<> first = DealGroup(tableView, cards.first(firstStock), &state, token);
    co_await std::move(first);
    self->_audioModule->PlaySoundShot(Sounds::ShuffleCards, Channels::Game);
    Async::Task<> second = DealGroup(tableView, cards.subspan(firstStock), &state, token);
    co_await std::move(second);
    // The flights overlap, so waiting for them in order takes no longer than the last one to land.
    // A copy of each task is awaited, as the list is walked as const.
    for (const Async::Task<>& refresh : state.PilesRefresh)
    {
        Async::Task<> landed = refresh;
        co_await std::move(landed);
    }
    // Done only after the landings, so that no flight still under way sees an open face.
    state.RestoreOpenCards();

    // With nothing to turn, the deal ends here without an empty sequence.
    if (state.ForceClosedCards.empty())
    {
        co_return;
    }
    // The turn-over: each open card turns face up in its turn, with its sound as it starts.
    Tween::Sequence turnOver = self->_tweens->CreateSequence();
    const float duration = Constants::CardConstants::Animation::MoveDuration;
    float time = 0.0f;
    for (Cards::ICardFacade* card : state.ForceClosedCards)
    {
        // Captures the audio module's shared pointer by value, which keeps the module alive until
        // the callback is gone.
        turnOver.InsertCallback(time, [audio = self->_audioModule]
                                { audio->PlaySoundShot(Sounds::FlipCard, Channels::Game); });
        turnOver.Insert(time, Engine::Tween::TweenLocalRotate(*self->_tweens, card->View().LocalTransform(),
                                                              card->View().GetCardRotationFor(true), duration,
                                                              Engine::Tween::RotateMode::Full));
        // Shorter or longer than the turn itself, this interval alone sets the rhythm: the third
        // card starts at twice TurnInterval.
        time += TurnInterval;
    }
    // Takes the same token as the deal, so cancelling also reaches the turn-over.
    Async::Task<> turned = ::Extensions::AsyncTaskExtensions::ToTaskWithImmediateCancel(turnOver, token);
    co_await std::move(turned);
}
} // namespace Vantrel::Game::StartAnimations
