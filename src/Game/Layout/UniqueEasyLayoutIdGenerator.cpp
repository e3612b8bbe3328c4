#include "Game/Layout/UniqueEasyLayoutIdGenerator.h"

#include "Game/Constants/StorageConstants.h"

#include <algorithm>
#include <unordered_map>

namespace Vantrel::Game::Layout
{

int UniqueEasyLayoutIdGenerator::Generate(int totalLayoutsAmount, int requiredLayoutsAmount)
{
    std::vector<int> order;
    const bool stored = _storage->TryGet(Constants::StorageConstants::EasyMatchesOrder, order);
    const bool valid = stored && !order.empty() &&
                       std::all_of(order.begin(), order.end(),
                                   [&](int number) { return number >= 0 && number < totalLayoutsAmount; });
    if (!valid)
    {
        // The first k of a uniformly random permutation of 0..total-1: a Fisher-Yates shuffle stopped
        // after k steps, the places it swapped kept in a map, so a large count costs k draws and not the
        // whole range.
        const int kept = std::clamp(requiredLayoutsAmount, 0, std::max(totalLayoutsAmount, 0));
        std::unordered_map<int, int> moved;
        const auto at = [&moved](int place)
        {
            const auto found = moved.find(place);
            return found == moved.end() ? place : found->second;
        };
        order.clear();
        for (int i = 0; i < kept; ++i)
        {
            const int j = i + _random->Range(totalLayoutsAmount - i);
            const int drawn = at(j);
            moved[j] = at(i);
            order.push_back(drawn);
        }
    }
    int number = 0;
    if (!order.empty())
    {
        number = order.back();
        order.pop_back();
    }
    _storage->Set(Constants::StorageConstants::EasyMatchesOrder, order);
    return number;
}

} // namespace Vantrel::Game::Layout
