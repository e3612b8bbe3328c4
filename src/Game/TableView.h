#pragma once

#include "Game/ITableView.h"
#include "Modules/Match/Model/Card.h"

#include <array>
#include <unordered_map>
#include <vector>

// The table's view registry (see ITableView), built once from the scene's pile facades (in the
// order desks, foundations, waste, stock) and its selection pile. Two facades with one pile id, or
// a table without a stock or a waste, are refused with std::invalid_argument. The facades and the
// selection pile belong to the scene, which must outlive the table view.

namespace Vantrel::Game
{
class TableView final : public ITableView
{
  public:
    TableView(std::vector<Piles::IPileFacade*> pileFacades, Piles::ISelectionPile& selectionPile);

    Piles::ISelectionPile& Selection() const override { return *_selection; }
    std::span<Cards::ICardFacade* const> Cards() const override { return _cards; }
    std::span<Piles::IPileFacade* const> AllPiles() const override { return _allPiles; }
    std::span<Piles::IPileFacade* const> DroppablePiles() const override { return _droppablePiles; }
    Piles::IPileFacade& Stock() const override { return *_stock; }
    Piles::IPileFacade& Waste() const override { return *_waste; }
    std::span<Piles::IPileFacade* const> DeskPiles() const override { return _deskPiles; }
    std::span<Piles::IPileFacade* const> FoundationPiles() const override { return _foundationPiles; }

    void RegisterCardViews(std::span<Cards::ICardFacade* const> cards) override;
    Piles::IPileFacade& GetPile(Modules::Match::Model::PileId id) const override;
    Cards::ICardFacade& GetCard(Modules::Match::Model::CardId id) const override;
    void Reset() override;
    void ForceRefresh(const Modules::Match::Model::ITable& table) override;
    void BlockAllCards(bool block) override;

  private:
    std::vector<Cards::ICardFacade*> _cards;
    std::array<Cards::ICardFacade*, Modules::Match::Model::DeckSize> _cardsMap{};
    std::unordered_map<Modules::Match::Model::PileId, Piles::IPileFacade*> _pilesMap;
    Piles::IPileFacade* _stock = nullptr;
    Piles::IPileFacade* _waste = nullptr;
    std::vector<Piles::IPileFacade*> _allPiles;
    std::vector<Piles::IPileFacade*> _droppablePiles;
    Piles::ISelectionPile* _selection;
    std::vector<Piles::IPileFacade*> _deskPiles;
    std::vector<Piles::IPileFacade*> _foundationPiles;
};
} // namespace Vantrel::Game
