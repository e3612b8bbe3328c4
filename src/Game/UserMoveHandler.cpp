/*
 * Turns the result of a user's move into changes on the table: card views, sounds, haptics and
 * pile refreshes. HandleMove looks up the card views and passes them to Succeed or Fail, which
 * start the visible work and return the task that the caller awaits. The result is shared with the
 * pile views, while the list of cards is only lent for the length of the call.
 */
#include "Game/UserMoveHandler.h"

#include "Extensions/PQuery/PList.h"
#include "Game/CardAnimations/AnimationCardData.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Cards/ICardView.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "Modules/Audio/Model/Custom/Channels.h"
#include "Modules/Audio/Model/Custom/Sounds.h"
#include "runtime/Async/WhenAll.h"

#include <exception>
#include <utility>

namespace Vantrel::Game
{
namespace
{
namespace M = Modules::Match::Model;
using Modules::Audio::Model::Custom::Channels;
using Modules::Audio::Model::Custom::Sounds;
using Modules::Vibration::Model::Platform;
using Modules::Vibration::Model::VibrationType;

// A result without a destination matches no pair, so the optional is tested before it is read.
bool Goes(const M::MoveResult& move, M::PileType from, M::PileType to)
{
    return move.From == from && move.To.has_value() && *move.To == to;
}
} // namespace

UserMoveHandler::UserMoveHandler(
    std::shared_ptr<ITableView> tableView, std::shared_ptr<Modules::Audio::Module::IAudioModule> audioModule,
    std::shared_ptr<CardAnimations::ICardShakeAnimation> shakeAnimation,
    std::shared_ptr<Modules::Vibration::Module::IVibrationModule> vibrationModule)
    : _tableView(std::move(tableView)), _audioModule(std::move(audioModule)),
      _vibrationModule(std::move(vibrationModule)), _shakeAnimation(std::move(shakeAnimation))
{
}

Async::Task<> UserMoveHandler::HandleMove(M::MoveResult move, Async::CancellationToken token)
{
    // The pile views hand the result on to the landing listeners, which run after this returns.
    const Result result = std::make_shared<const M::MoveResult>(std::move(move));
    Extensions::PQuery::PList<Cards::ICardFacade*>& cards =
        Extensions::PQuery::PList<Cards::ICardFacade*>::Get();
    try
    {
        for (M::ICardInfo* info : result->Cards)
        {
            cards.push_back(&_tableView->GetCard(info->Id()));
        }
        // Both branches are plain functions, not coroutines, so they are done with their span over
        // the pooled list when they return. Making either a coroutine would let it read the list
        // after Dispose.
        Async::Task<> update = result->IsSuccess ? Succeed(result, cards, token) : Fail(result, cards, token);
        cards.Dispose();
        return update;
    }
    catch (...)
    {
        // Covers a throw from the card lookup as well as from either branch, so the list goes back
        // to the pool on failure too.
        cards.Dispose();
        throw;
    }
}

Async::Task<> UserMoveHandler::Succeed(const Result& move, std::span<Cards::ICardFacade* const> cards,
                                       const Async::CancellationToken& token)
{
    _tableView->GetPile(move->From).View().RemoveCards(cards);
    // Dereferenced without a check: a successful result must carry a destination.
    _tableView->GetPile(*move->To).View().AddCards(cards);
    PlayCardSounds(*move);
    switch (move->Type)
    {
    case M::MoveType::Tap:
    case M::MoveType::StockTap:
        _vibrationModule->Play(VibrationType::Selection, Platform::IOS);
        break;
    case M::MoveType::StockFlip:
        _vibrationModule->Play(VibrationType::Hover2, Platform::IOS);
        break;
    default:
        break;
    }
    return RefreshPiles(move, token);
}

Async::Task<> UserMoveHandler::Fail(const Result& move, std::span<Cards::ICardFacade* const> cards,
                                    const Async::CancellationToken& token)
{
    if (move->Type == M::MoveType::Tap)
    {
        _vibrationModule->Play(VibrationType::Failure, Platform::IOS);
        Shake(cards);
        // A refused tap has not moved its cards, so there is nothing to put back and no pile to
        // refresh.
        return Async::Task<>::CompletedTask();
    }
    _tableView->GetPile(move->From).View().ReturnCards(cards);
    return RefreshPiles(move, token);
}

Async::Task<> UserMoveHandler::RefreshPiles(const Result& move, const Async::CancellationToken& token)
{
    Async::Task<> from = _tableView->GetPile(move->From).View().Refresh(token, move, true);
    // A move without a destination, or back onto its own pile, refreshes that pile once; a second
    // call would refresh the same view twice.
    if (!move->To.has_value() || *move->To == move->From)
    {
        return from;
    }
    Async::Task<> to = _tableView->GetPile(*move->To).View().Refresh(token, move, true);
    return Async::WhenAll(std::move(from), std::move(to));
}

void UserMoveHandler::PlayCardSounds(const M::MoveResult& move)
{
    // A desk-to-desk move that opens a card is left out here because the check below already gives
    // it its sound. A stock draw that opens a card passes both checks and plays two; a
    // waste-to-desk move that opens none plays one.
    const bool flips = Goes(move, M::PileType::Stock, M::PileType::Waste) ||
                       Goes(move, M::PileType::Waste, M::PileType::Stock) ||
                       Goes(move, M::PileType::Waste, M::PileType::Desk) ||
                       (Goes(move, M::PileType::Desk, M::PileType::Desk) && !move.OpenedCard.has_value());
    if (flips)
    {
        _audioModule->PlaySoundShot(Sounds::Game::FlipCard, Channels::Game);
    }
    if (move.OpenedCard.has_value())
    {
        _audioModule->PlaySoundShot(Sounds::Game::FlipCard, Channels::Game);
    }
}

void UserMoveHandler::Shake(std::span<Cards::ICardFacade* const> cards)
{
    bool shaken = false;
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        Cards::ICardFacade& card = *cards[i];
        // A card still in an animation is left to it, so repeated taps do not stack shakes on one
        // card.
        if (card.View().IsAnimating())
        {
            continue;
        }
        CardAnimations::AnimationCardData data;
        // Index and count refer to the whole list, skipped cards included: of three cards with the
        // second animating, the others get 0 and 2, both with a count of 3.
        data.Index = static_cast<int>(i);
        data.CardsCount = static_cast<int>(cards.size());
        data.Card = &card;
        Tween::Sequence sequence = _shakeAnimation->CreateAnimation(data);
        sequence.Play();
        card.View().SetCurrentAnimation(sequence, true);
        shaken = true;
    }
    // Stays silent when the list is empty or all its cards were skipped.
    if (shaken)
    {
        _audioModule->PlaySoundShot(Sounds::Game::WrongMove, Channels::Game);
    }
}
} // namespace Vantrel::Game
