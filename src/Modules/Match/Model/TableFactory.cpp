/*
 * Turns a converted deal into a table that owns its own copies of the cards, leaving the layout
 * unchanged. AddPile fills two growing lists, piles and cards, which CreateFromLayout then hands
 * over to Table. The waste and the stock are added even when the deal leaves them empty, because
 * Table refuses to be built without them.
 */
#include "Modules/Match/Model/TableFactory.h"

namespace Vantrel::Modules::Match::Model
{

namespace
{

void AddPile(PileId id, const std::vector<CardInfo>& layoutCards, std::vector<std::unique_ptr<IPile>>& piles,
             std::vector<std::unique_ptr<ICardInfo>>& cards)
{
    auto pile = std::make_unique<Pile>(id);
    std::vector<ICardInfo*> added;
    added.reserve(layoutCards.size());
    for (const CardInfo& layoutCard : layoutCards)
    {
        // Each copy has its own heap object, so the raw pointers in the piles stay valid when the
        // cards vector grows or is moved.
        cards.push_back(std::make_unique<CardInfo>(layoutCard));
        added.push_back(cards.back().get());
    }
    // Overwrites the pile id copied from the layout with this pile's id.
    pile->AddCards(added);
    piles.push_back(std::move(pile));
}

} // namespace

std::unique_ptr<ITable> TableFactory::CreateFromLayout(const CardsLayout& layout) const
{
    std::vector<std::unique_ptr<IPile>> piles;
    std::vector<std::unique_ptr<ICardInfo>> cards;
    cards.reserve(DeckSize);
    for (std::size_t i = 0; i < layout.Desks.size(); ++i)
    {
        AddPile(PileId(PileType::Desk, static_cast<int>(i)), layout.Desks[i], piles, cards);
    }
    // This order becomes the order of Piles(): with 7 desks, the waste is at 7, the stock at 8 and
    // the foundations start at 9.
    AddPile(PileId(PileType::Waste, 0), layout.Waste, piles, cards);
    AddPile(PileId(PileType::Stock, 0), layout.Stock, piles, cards);
    for (std::size_t i = 0; i < layout.Foundations.size(); ++i)
    {
        AddPile(PileId(PileType::Foundation, static_cast<int>(i)), layout.Foundations[i], piles, cards);
    }
    return std::make_unique<Table>(std::move(piles), std::move(cards));
}

} // namespace Vantrel::Modules::Match::Model
