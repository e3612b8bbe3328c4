/*
 * Builds one tween sequence for the whole deal and then awaits it. Building already changes the
 * pile views: cards are gathered on the stock, then the tableau cards are handed to their desk
 * piles before any flight is played. The sequence runs the flights first and the turn-over after
 * them. Once it has finished, a forced refresh brings each pile to its own layout.
 */
#include "Game/StartAnimations/FlyInFromStockStartAnimation.h"

#include "Extensions/AsyncTaskExtensions.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Constants/CardConstants.h"
#include "Game/Helpers/SortingOrderHelper.h"
#include "Game/ITableView.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"

#include <algorithm>
#include <vector>

namespace Vantrel::Game::StartAnimations
{
namespace
{
namespace M = Modules::Match::Model;
using Cards::ICardFacade;

// Keeps the order of the input, which the later sort and grouping rely on for the bottom-to-top
// order within a pile.
std::vector<ICardFacade*> OfType(std::span<ICardFacade* const> cards, M::PileType type)
{
    std::vector<ICardFacade*> found;
    for (ICardFacade* card : cards)
    {
        if (card->Info().PileId().Type == type)
        {
            found.push_back(card);
        }
    }
    return found;
}
} // namespace

Async::Task<> FlyInFromStockStartAnimation::Play(ITableView& tableView, Async::CancellationToken token)
{
    // Build runs before the coroutine is created, so the cards are already regrouped when Play
    // returns its task.
    return Run(Build(tableView), &tableView, std::move(token));
}

Tween::Sequence FlyInFromStockStartAnimation::Build(ITableView& tableView)
{
    const std::span<ICardFacade* const> cards = tableView.Cards();
    std::vector<ICardFacade*> deck = OfType(cards, M::PileType::Stock);
    const std::vector<ICardFacade*> waste = OfType(cards, M::PileType::Waste);
    std::vector<ICardFacade*> tableau = OfType(cards, M::PileType::Desk);
    // Orders the cards by pile; being stable, the sort leaves cards of the same pile in their
    // dealt order.
    std::stable_sort(tableau.begin(), tableau.end(),
                     [](ICardFacade* a, ICardFacade* b)
                     { return a->Info().PileId().Id < b->Info().PileId().Id; });
    // Waste and then tableau cards go last, which puts the tableau on top of the stack they fly
    // out from.
    deck.insert(deck.end(), waste.begin(), waste.end());
    deck.insert(deck.end(), tableau.begin(), tableau.end());

    Piles::IPileView& stock = tableView.Stock().View();
    stock.AddCards(deck);
    for (std::size_t i = 0; i < deck.size() && i < cards.size(); ++i)
    {
        Cards::ICardView& view = cards[i]->View();
        view.SetOrder(static_cast<int>(i));
        view.SetRotation(false);
        const Engine::Math::Vector3 local = view.Transform().LocalPosition();
        // Only x and y are reset; the card keeps its depth.
        view.Transform().SetLocalPosition({0.0f, 0.0f, local.z});
    }

    const float duration = Constants::CardConstants::Animation::MoveDuration;
    Tween::Sequence sequence = _tweens->CreateSequence();
    Tween::Sequence flyOut = _tweens->CreateSequence();
    // The tableau cards leave the stock's list before the desk piles take them, so no card is held
    // by both views.
    stock.RemoveCards(tableau);
    // Runs on across piles: the third card dealt starts at 0.05 s whichever pile it belongs to.
    float time = 0.0f;
    for (Piles::IPileFacade* desk : tableView.DeskPiles())
    {
        Piles::IPileView& pile = desk->View();
        std::vector<ICardFacade*> group;
        for (ICardFacade* card : tableau)
        {
            if (card->Info().PileId() == pile.Id())
            {
                group.push_back(card);
            }
        }
        // The whole group joins before any target is computed, because a desk pile derives a
        // card's position from the cards below it in its list.
        pile.AddCards(group);
        for (std::size_t i = 0; i < group.size(); ++i)
        {
            Cards::ICardView& view = group[i]->View();
            const int flightOrder = Helpers::SortingOrderHelper::LastCardAnimationSortingOrder();
            const int restingOrder = static_cast<int>(i);
            Tween::Sequence flight = _tweens->CreateSequence();
            // The order is raised when this flight starts, not while building, so waiting cards
            // keep their place in the stack. The callbacks hold the view by reference, so it must
            // outlive the sequence.
            flight.InsertCallback(0.0f, [&view, flightOrder] { view.SetOrder(flightOrder); });
            flight.Insert(0.0f,
                          Engine::Tween::TweenLocalMove2d(*_tweens, view.Transform(),
                                                          pile.GetCardPosition(restingOrder), duration));
            flight.Insert(0.0f, Engine::Tween::TweenLocalMove2d(*_tweens, view.LocalTransform(), {0.0f, 0.0f},
                                                                duration));
            // Appended after both moves, so the card drops to its index in the pile only on
            // arrival.
            flight.AppendCallback([&view, restingOrder] { view.SetOrder(restingOrder); });
            flyOut.Insert(time, flight);
            time += CardInterval;
        }
    }
    // Appending the flights here and the turn-over below makes the first turn wait for the last
    // landing.
    sequence.Append(flyOut);

    Tween::Sequence turnOver = _tweens->CreateSequence();
    time = 0.0f;
    for (ICardFacade* card : cards)
    {
        ICardFacade* top = nullptr;
        // Skips cards that are not the last of their pile's view, and cards whose pile is empty. A
        // skipped card uses no turn interval, so the turns follow each other without gaps.
        if (!tableView.GetPile(card->Info().PileId()).View().TryGetLastCard(top) || top != card)
        {
            continue;
        }
        // The target comes from the model's face, so a top card that is closed in the model ends
        // face down.
        turnOver.Insert(
            time, Engine::Tween::TweenLocalRotate(*_tweens, card->View().LocalTransform(),
                                                  card->View().GetCardRotationFor(card->Info().IsOpen()),
                                                  duration, Engine::Tween::RotateMode::Full));
        time += TurnInterval;
    }
    sequence.Append(turnOver);
    return sequence;
}

// Takes the table by pointer and keeps it across the await, so the table must outlive the task.
Async::Task<> FlyInFromStockStartAnimation::Run(Tween::Sequence sequence, ITableView* tableView,
                                                Async::CancellationToken token)
{
    Async::Task<> played = ::Extensions::AsyncTaskExtensions::ToTaskWithImmediateCancel(sequence, token);
    co_await std::move(played);
    // Reached only if the await returns normally; an exception from it leaves the piles without
    // this refresh.
    for (Piles::IPileFacade* pile : tableView->AllPiles())
    {
        pile->View().ForceRefresh();
    }
}
} // namespace Vantrel::Game::StartAnimations
