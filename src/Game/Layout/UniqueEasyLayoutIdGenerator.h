// The order in which a new player meets the easy deals: a stored, shuffled list of deal numbers, taken from
// its end; a fresh list is drawn when the stored one is empty or no longer fits the deals shipped.
#pragma once

#include "Game/Layout/LayoutSources.h"

namespace Vantrel::Game::Layout
{

class IUniqueEasyLayoutIdGenerator
{
  public:
    virtual ~IUniqueEasyLayoutIdGenerator() = default;
    virtual int Generate(int totalLayoutsAmount, int requiredLayoutsAmount) = 0;
};

class UniqueEasyLayoutIdGenerator final : public IUniqueEasyLayoutIdGenerator
{
  public:
    static constexpr std::string_view OrderKey = "easy_matches_order";

    // Both must outlive the generator.
    UniqueEasyLayoutIdGenerator(IIntListStore& storage, IRandomSource& random)
        : _storage(&storage), _random(&random)
    {
    }

    int Generate(int totalLayoutsAmount, int requiredLayoutsAmount) override;

  private:
    IIntListStore* _storage;
    IRandomSource* _random;
};

} // namespace Vantrel::Game::Layout
