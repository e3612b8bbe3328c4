/*
 * Keeps the ordered cards of one pile and animates those whose place or face needs it. AddCard and
 * RemoveCard only update the lists and the per-card states; a later Refresh or ForceRefresh
 * compares them with the cards and builds the animations in AnimateCards. Each animation ends in
 * OnCardAnimationFinished, which calls the registered listeners. Refresh passes the started
 * sequences to AwaitLanding, whose task ends when the last of them does. Construct must run before
 * the first refresh, because the animation comes from there.
 */
#include "Game/Piles/PileView.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "runtime/Async/CompletionSource.h"
#include "runtime/Tween/Handle.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace Vantrel::Game::Piles
{
namespace
{
using Cards::ICardFacade;
using ::Extensions::PQuery::PList;

bool Contains(const std::vector<ICardFacade*>& cards, const ICardFacade* card)
{
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// Removes the card; true when it was there.
bool Take(std::vector<ICardFacade*>& cards, const ICardFacade* card)
{
    const auto found = std::find(cards.begin(), cards.end(), card);
    if (found == cards.end())
    {
        return false;
    }
    // Erasing keeps the order of the rest, which matters for the pile's own list: it runs from
    // bottom to top.
    cards.erase(found);
    return true;
}

// The cards' sequences, counted down as they end. While the token's callback kills them, the
// count may reach zero inside the loop: the waiter is then resumed only once the loop is done.
struct Landing
{
    int Remaining = 0;
    // True while the cancel callback walks the list of sequences.
    bool Holding = false;
    Async::CompletionSource<> Done;

    void Ended()
    {
        if (--Remaining == 0 && !Holding)
        {
            Done.TrySetResult();
        }
    }
};

struct GiveBack
{
    PList<Tween::Handle>* List;
    ~GiveBack() { List->Dispose(); }
};

// Ends when every sequence has ended; cancelling the token kills the ones still running and the task
// then ends cancelled. The pooled list goes back to its pool when the task ends (or is dropped).
Async::Task<> AwaitLanding(PList<Tween::Handle>* sequences, Async::CancellationToken token)
{
    // Declared first and so destroyed last: the cancel callback holds a plain pointer to the list,
    // so the registration has to go before the list returns to its pool.
    const GiveBack giveBack{sequences};
    Async::Task<> landed;
    Async::CancellationRegistration registration;
    {
        // Only the sequences' listeners hold the count: if the tweens are dropped unfinished (their
        // manager is gone), this coroutine is dropped with them instead of waiting for ever.
        auto landing = std::make_shared<Landing>();
        // The full count is set before the first listener is added. The list must not be empty,
        // since then no listener would ever bring the count to zero; Refresh sees to that.
        landing->Remaining = static_cast<int>(sequences->size());
        landed = landing->Done.GetTask();
        for (const Tween::Handle& sequence : *sequences)
        {
            sequence.AddEndListener([landing] { landing->Ended(); });
        }
        // Holds the count weakly, so that the token does not keep it alive in place of the
        // sequences' listeners.
        registration = token.Register(
            [weak = std::weak_ptr<Landing>(landing), sequences]
            {
                const auto held = weak.lock();
                if (!held)
                {
                    return;
                }
                // With three sequences, one of them landed, the second kill brings the count to 0
                // inside the loop. Resuming the waiter there could return the list to its pool
                // while it is still being walked.
                held->Holding = true;
                for (Tween::Handle& sequence : *sequences)
                {
                    sequence.Kill();
                }
                held->Holding = false;
                if (held->Remaining == 0)
                {
                    held->Done.TrySetResult();
                }
            });
    }
    co_await landed;
    // Killed sequences complete the wait just as landed ones do, so the token is what tells a
    // cancelled refresh from a finished one.
    token.ThrowIfCancellationRequested();
}
} // namespace

void PileView::Construct(std::shared_ptr<Core::Logger::IULogger> logger,
                         std::shared_ptr<CardAnimations::IPileCardAnimation> animation)
{
    _logger = std::move(logger);
    _animation = std::move(animation);
    _cards.reserve(Modules::Match::Model::DeckSize);
    _addedCards.reserve(Modules::Match::Model::DeckSize);
    _returnedCards.reserve(Modules::Match::Model::DeckSize);
}

Engine::Math::Vector2 PileView::Position() const
{
    return GetTransform().Position().XY();
}

CardAnimations::IPileCardAnimation& PileView::Animation() const
{
    if (!_animation)
    {
        throw std::logic_error("The pile view " + GetGameObject().Name() +
                               " has no card animation: it was never injected");
    }
    return *_animation;
}

Core::Logger::IULogger& PileView::Logger() const
{
    if (!_logger)
    {
        throw std::logic_error("The pile view " + GetGameObject().Name() +
                               " has no logger: it was never injected");
    }
    return *_logger;
}

std::optional<CardState>& PileView::StateOf(const ICardFacade& card)
{
    // One slot for each card of the deck, found by the card's index. A filled slot means that the
    // card lies on this pile.
    return _cardsState[static_cast<std::size_t>(card.Info().Id().Index())];
}

void PileView::ForceChanged(const ICardFacade& card)
{
    // A card that is not on the pile has no state and is left alone. The mark lasts until
    // AnimateCards writes a fresh state.
    if (std::optional<CardState>& state = StateOf(card))
    {
        state = state->SetForceChanged();
    }
}

void PileView::ForceRefresh()
{
    // Both hooks run before the animations are built, so a derived pile can bring its own state up
    // to date first.
    OnRefresh();
    OnCardsAmountUpdated();
    AnimateCards(true, nullptr, false, nullptr);
}

Async::Task<> PileView::Refresh(Async::CancellationToken token,
                                std::shared_ptr<const Modules::Match::Model::MoveResult> moveResult,
                                bool withSounds)
{
    OnRefresh();
    OnCardsAmountUpdated();
    PList<Tween::Handle>& started = PList<Tween::Handle>::Get();
    try
    {
        // Runs within the call itself, so the cards have their animations before the caller gets
        // the task.
        AnimateCards(false, std::move(moveResult), withSounds, &started);
    }
    catch (...)
    {
        // No task has taken the list over yet, so it has to be returned here.
        started.Dispose();
        throw;
    }
    // With nothing to land there is no sequence to end the wait, so the task is complete at once.
    if (started.empty())
    {
        started.Dispose();
        return Async::Task<>::CompletedTask();
    }
    // From here on AwaitLanding owns the list and disposes it.
    return AwaitLanding(&started, std::move(token));
}

void PileView::AnimateCards(bool isForce, std::shared_ptr<const Modules::Match::Model::MoveResult> moveResult,
                            bool withSounds, PList<Tween::Handle>* started)
{
    const bool sounds = withSounds && !isForce && PlaysLandingEffects();
    // By index: a forced layout runs landing listeners inside the loop.
    for (std::size_t i = 0; i < _cards.size(); ++i)
    {
        ICardFacade* card = _cards[i];
        std::optional<CardState>& state = StateOf(*card);
        const bool isNew = Contains(_addedCards, card);
        // Settled cards are skipped: when only the top card of five was turned over, the other
        // four keep still. A new card needs its own test because AddCard has already stored its
        // current face, so IsChanged alone would not pick it.
        if (!isForce && !isNew && state && !state->IsChanged(card->Info()))
        {
            continue;
        }
        // Recording the face now also clears a forced change, so the next refresh leaves the card
        // alone unless it changes again.
        state = CardState(card->Info().IsOpen());
        CardAnimations::AnimationCardData data;
        data.Index = static_cast<int>(i);
        data.CardsCount = static_cast<int>(_cards.size());
        data.Card = card;
        // Take reads the mark and removes it, so a card counts as new or returning for one layout
        // only.
        data.IsNewCard = Take(_addedCards, card);
        data.IsReturning = Take(_returnedCards, card);
        data.WithSounds = sounds;
        data.PileTransform = &GetTransform();
        data.MoveResult = moveResult;
        // Lets the derived pile adjust the data, such as the resting place, before the animation
        // is made from it.
        data = GetAnimationCardData(std::move(data));

        Tween::Sequence sequence = Animation().CreateAnimation(data);
        // The callback keeps its own copy of the data, because it runs after this loop's variables
        // are gone. Being appended, it comes after the card's movement.
        sequence.AppendCallback([this, data] { OnCardAnimationFinished(data); });
        card->View().SetCurrentAnimation(sequence, false);
        if (isForce)
        {
            sequence.Complete();
        }
        else
        {
            started->push_back(sequence);
        }
    }
}

void PileView::Reset()
{
    _cards.clear();
    _cardsState.fill(std::nullopt);
    _addedCards.clear();
}

void PileView::AddCard(ICardFacade& card)
{
    std::optional<CardState>& state = StateOf(card);
    // Tested before anything is changed, so a refused card leaves the pile as it was.
    if (state)
    {
        throw std::logic_error("The card " + card.Info().Id().ToString() + " lies on the pile " +
                               _id.ToString() + " already");
    }
    card.View().SetParent(&GetTransform(), true);
    if (!Contains(_addedCards, &card))
    {
        _addedCards.push_back(&card);
    }
    _cards.push_back(&card);
    state = CardState(card.Info().IsOpen());
}

void PileView::AddCards(std::span<ICardFacade* const> cards)
{
    for (ICardFacade* card : cards)
    {
        AddCard(*card);
    }
}

void PileView::RemoveCard(ICardFacade& card)
{
    if (!Take(_cards, &card))
    {
        return;
    }
    // A card that leaves before its first layout must not stay marked as new here.
    Take(_addedCards, &card);
    StateOf(card).reset();
}

void PileView::RemoveCards(std::span<ICardFacade* const> cards)
{
    // Erasing would shift the cards under the span being read: with A, B and C, once A is gone the
    // second place holds C, and B would be passed over.
    if (cards.data() == _cards.data())
    {
        throw std::invalid_argument("RemoveCards takes a list of its own, not the pile's AllCards");
    }
    for (ICardFacade* card : cards)
    {
        RemoveCard(*card);
    }
}

// By default the cards rest on top of one another at the pile's origin; a pile that fans its cards
// overrides this.
Engine::Math::Vector2 PileView::GetCardPosition(int) const
{
    return {};
}

Engine::Math::Vector2 PileView::GetNextCardPosition(const Modules::Match::Model::ICardInfo&) const
{
    return {};
}

PList<ICardFacade*>& PileView::GetAllCards() const
{
    PList<ICardFacade*>& list = PList<ICardFacade*>::Get();
    list.assign(_cards.begin(), _cards.end());
    return list;
}

PList<ICardFacade*>& PileView::GetCardsSlice(int amount) const
{
    PList<ICardFacade*>& list = PList<ICardFacade*>::Get();
    // Negative amounts become 0 before the cast, which would otherwise turn them into huge
    // numbers. Of five cards, 2 gives the top two and 9 gives all five.
    const std::size_t count = std::min(_cards.size(), static_cast<std::size_t>(std::max(amount, 0)));
    list.assign(_cards.end() - static_cast<std::ptrdiff_t>(count), _cards.end());
    return list;
}

PList<ICardFacade*>& PileView::GetCardsSliceFrom(const ICardFacade& card) const
{
    PList<ICardFacade*>& list = PList<ICardFacade*>::Get();
    const auto found = std::find(_cards.begin(), _cards.end(), &card);
    // For a card not found both ends are the same, and the list comes out empty.
    list.assign(found, _cards.end());
    return list;
}

bool PileView::TryGetLastCard(ICardFacade*& card) const
{
    card = _cards.empty() ? nullptr : _cards.back();
    return card != nullptr;
}

void PileView::ReturnCards(std::span<ICardFacade* const> cards)
{
    for (ICardFacade* card : cards)
    {
        if (!Contains(_returnedCards, card))
        {
            _returnedCards.push_back(card);
        }
    }
    // Removing first keeps AddCard from throwing for cards still on the pile, and puts them on top
    // in the given order. RemoveCard does not touch the returning marks, so those set above
    // survive.
    RemoveCards(cards);
    AddCards(cards);
}

void PileView::RegisterOnCardAnimationFinished(CardAnimationFinished action)
{
    _onCardAnimationFinishedListeners.push_back(std::move(action));
}

void PileView::OnCardAnimationFinished(const CardAnimations::AnimationCardData& data)
{
    // By index: a listener may register another.
    for (std::size_t i = 0; i < _onCardAnimationFinishedListeners.size(); ++i)
    {
        try
        {
            // Runs a copy, because a listener that registers another can make the vector
            // reallocate and move the function while it is running.
            CardAnimationFinished listener = _onCardAnimationFinishedListeners[i];
            listener(data);
        }
        catch (const std::exception& error)
        {
            // The error is logged and the loop goes on, so one failing listener neither silences
            // the next ones nor throws into the sequence that called back.
            Logger().Error(error, "");
        }
        catch (...)
        {
            Logger().Error("A card landing listener failed with an error that is not a std::exception");
        }
    }
}

void PileView::OnDestruction()
{
    ComponentBase::OnDestruction();
    _onCardAnimationFinishedListeners.clear();
}
} // namespace Vantrel::Game::Piles
