/*
 * Rearranges the model directly instead of playing moves: it empties the piles, sorts the table's
 * cards by suit and rank, fills the foundations and then has the view catch up. It runs to its end
 * within the call and ignores the cancellation token.
 */
#include "Game/Command/CheatWinCommand.h"

#include "Modules/Match/Model/CardList.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace Vantrel::Game::Command
{
namespace
{
namespace M = Modules::Match::Model;
}

CheatWinCommand::CheatWinCommand(std::shared_ptr<Modules::Match::Module::IMatchModule> matchModule,
                                 std::shared_ptr<ITableView> tableView)
    : _tableView(std::move(tableView)), _matchModule(std::move(matchModule))
{
}

Async::Task<> CheatWinCommand::Execute(Async::CancellationToken)
{
    const M::ITable& table = *_matchModule->Current().Info().Table();
    for (M::IPile* pile : table.Piles())
    {
        // Works on a copy, so the list handed to RemoveCards does not depend on the pile that is
        // being emptied.
        const M::CardList cards(pile->Cards());
        pile->RemoveCards(cards);
    }
    std::array<M::CardList, 4> bySuit;
    for (M::ICardInfo* card : table.Cards())
    {
        card->SetIsOpen(true);
        // The suit's enum value picks the list here and the foundation's index below, so both rely
        // on the same numbering.
        bySuit.at(static_cast<std::size_t>(card->Id().Suit)).PushBack(card);
    }
    for (std::size_t suit = 0; suit < bySuit.size(); ++suit)
    {
        M::CardList& cards = bySuit[suit];
        // Rank values run from the King (0) to the Ace (12): the Ace goes to the bottom.
        std::array<M::ICardInfo*, M::CardList::Capacity> ordered{};
        std::copy(cards.begin(), cards.end(), ordered.begin());
        // Only the filled front part is sorted, as the slots behind it are null. Descending values
        // put the Ace (12) first and the King (0) last.
        std::stable_sort(ordered.begin(), ordered.begin() + static_cast<std::ptrdiff_t>(cards.Size()),
                         [](const M::ICardInfo* a, const M::ICardInfo* b)
                         { return static_cast<int>(a->Id().Rank) > static_cast<int>(b->Id().Rank); });
        M::IPile* foundation =
            table.FindPile(M::PileId(M::PileType::Foundation, static_cast<std::int32_t>(suit)));
        if (foundation == nullptr)
        {
            throw std::logic_error("The table has no foundation for suit " + std::to_string(suit));
        }
        foundation->AddCards(std::span<M::ICardInfo* const>(ordered.data(), cards.Size()));
    }
    // Comes after all four foundations are filled, so the view is laid out from the finished
    // table.
    _tableView->ForceRefresh(table);
    return Async::Task<>::CompletedTask();
}
} // namespace Vantrel::Game::Command
