// Builds the table of a match from a converted deal: desks 0..n-1, the waste, the stock, foundations 0..m-1.
#pragma once

#include "Modules/Match/Model/CardsLayout.h"
#include "Modules/Match/Model/Table.h"

#include <memory>

namespace Vantrel::Modules::Match::Model
{

class ITableFactory
{
  public:
    virtual ~ITableFactory() = default;
    virtual std::unique_ptr<ITable> CreateFromLayout(const CardsLayout& layout) const = 0;
};

class TableFactory final : public ITableFactory
{
  public:
    std::unique_ptr<ITable> CreateFromLayout(const CardsLayout& layout) const override;
};

} // namespace Vantrel::Modules::Match::Model
