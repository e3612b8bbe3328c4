// The win condition of the match: every card of the table lies on a foundation.
#pragma once

#include "Modules/Match/Model/Table.h"

namespace Vantrel::Modules::Match::Interactor::WinConditions
{

class IWinCondition
{
  public:
    virtual ~IWinCondition() = default;
    virtual bool IsVictory(const Model::ITable& table) const = 0;
};

class AllCardsInFoundationsWinCondition final : public IWinCondition
{
  public:
    bool IsVictory(const Model::ITable& table) const override
    {
        std::size_t all = 0;
        for (const Model::IPile* pile : table.Piles())
        {
            all += pile->Cards().size();
        }
        std::size_t onFoundations = 0;
        for (const Model::IPile* pile : table.Foundations())
        {
            onFoundations += pile->Cards().size();
        }
        return all == onFoundations;
    }
};

} // namespace Vantrel::Modules::Match::Interactor::WinConditions
