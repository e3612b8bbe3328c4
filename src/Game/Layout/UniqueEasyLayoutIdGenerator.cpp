#include "Game/Layout/UniqueEasyLayoutIdGenerator.h"

#include <algorithm>

namespace Vantrel::Game::Layout
{

int UniqueEasyLayoutIdGenerator::Generate(int totalLayoutsAmount, int requiredLayoutsAmount)
{
    std::vector<int> order;
    const bool stored = _storage->TryGet(OrderKey, order);
    const bool valid = stored && !order.empty() &&
                       std::all_of(order.begin(), order.end(),
                                   [&](int number) { return number >= 0 && number < totalLayoutsAmount; });
    if (!valid)
    {
        order.clear();
        for (int i = 0; i < totalLayoutsAmount; ++i)
        {
            order.push_back(i);
        }
        // A uniformly random permutation (Fisher-Yates), of which the first k are kept.
        for (int i = totalLayoutsAmount - 1; i > 0; --i)
        {
            std::swap(order[static_cast<std::size_t>(i)],
                      order[static_cast<std::size_t>(_random->Range(i + 1))]);
        }
        const int kept = std::clamp(requiredLayoutsAmount, 0, std::max(totalLayoutsAmount, 0));
        order.resize(static_cast<std::size_t>(kept));
    }
    int number = 0;
    if (!order.empty())
    {
        number = order.back();
        order.pop_back();
    }
    _storage->Set(OrderKey, order);
    return number;
}

} // namespace Vantrel::Game::Layout
