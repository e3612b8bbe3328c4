/*
 * Tests the queries that write their results into pooled lists, and the pool rules those lists
 * follow. Each eager query hands out a list that the caller must give back with Dispose, which
 * Take does after copying the contents. Reversed is different: it is a view and holds no items of
 * its own.
 */
#include "Extensions/PQuery/PList.h"
#include "Extensions/PQuery/PooledQueryExtensions.h"
#include "runtime/Di/PoolError.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Extensions::PQuery;

namespace
{
using Ints = std::vector<int>;

// Copies a pooled result out and gives the list back.
template <typename T> std::vector<T> Take(PList<T>& list)
{
    // The copy has to come first, because a returned list is emptied.
    std::vector<T> copy(list.begin(), list.end());
    list.Dispose();
    return copy;
}

// Results run from the end backwards. The count is limited to what exists: 10 gives all four
// items, and 0 or -1 gives none.
TEST(PooledQueryTests, TakeLastGivesTheLastItemsLastFirst)
{
    const std::vector<std::string> pile{"a", "b", "c", "d"};
    struct Case
    {
        int Count;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {2, {"d", "c"}},
        {0, {}},
        {10, {"d", "c", "b", "a"}},
        {-1, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Count);
        EXPECT_EQ(Take(PTakeLast(pile, c.Count)), c.Expected);
    }
}

TEST(PooledQueryTests, EagerQueriesKeepTheSourceOrder)
{
    const Ints source{1, 2, 3, 1};
    const auto below2 = [](int item, int limit) { return item < limit; };
    EXPECT_EQ(Take(PSkipWhile(source, below2, 2)), (Ints{2, 3, 1})); // the last 1 stays
    EXPECT_EQ(Take(PWhere(source, [](int item) { return item != 1; })), (Ints{2, 3}));
    EXPECT_EQ(Take(PWhere(source, below2, 3)), (Ints{1, 2, 1}));
    EXPECT_EQ(Take(PSelect(source, [](int item) { return item * 10; })), (Ints{10, 20, 30, 10}));
    // The extra value 5 is passed to the selector with each item, so 1 becomes 6.
    EXPECT_EQ(Take(PSelect(source, 5, [](int item, int offset) { return item + offset; })),
              (Ints{6, 7, 8, 6}));
    EXPECT_EQ(Take(ToPList(source)), source);
    EXPECT_EQ(Take(PTakeLast(Ints{}, 3)), Ints{});
}

// The filter runs before the selector, so the odd items are never mapped.
TEST(PooledQueryTests, WhereSelectMapsOnlyTheMatchingItems)
{
    std::vector<int> mapped;
    auto& texts = PWhereSelect(
        Ints{1, 2, 3, 4}, [](int item) { return item % 2 == 0; },
        [&](int item)
        {
            mapped.push_back(item);
            return std::to_string(item);
        });
    EXPECT_EQ(Take(texts), (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(mapped, (Ints{2, 4}));
}

// The view reads the list anew at each begin, so the 4 added later leads the second walk. The list
// must outlive the view.
TEST(PooledQueryTests, ReversedWalksLastToFirstEachTimeItIsWalked)
{
    Ints list{1, 2, 3};
    auto reversed = Reversed(list);
    Ints first(reversed.begin(), reversed.end());
    list.push_back(4);
    Ints second(reversed.begin(), reversed.end());
    EXPECT_EQ(first, (Ints{3, 2, 1}));
    EXPECT_EQ(second, (Ints{4, 3, 2, 1}));

    Ints empty;
    auto none = Reversed(empty);
    EXPECT_EQ(none.begin(), none.end());
}

TEST(PooledQueryTests, AReturnedListComesBackEmptyWithItsCapacity)
{
    auto& list = PList<int>::Get();
    // Grows the storage so that the second Get can show that it was kept.
    list.assign(52, 7);
    const auto capacity = list.capacity();
    list.Dispose();
    auto& again = PList<int>::Get();
    EXPECT_EQ(&again, &list);
    EXPECT_TRUE(again.empty());
    EXPECT_GE(again.capacity(), capacity);
    again.Dispose();
}

TEST(PooledQueryTests, ASecondReturnIsRefusedBeforeTheListIsTouched)
{
    auto& list = PList<int>::Get();
    list.Dispose();
    list.push_back(5); // a stale owner still writing to the free list
    EXPECT_THROW(list.Dispose(), Di::PoolError);
    EXPECT_THROW(PoolDespawn(list), Di::PoolError);
    // The 5 survives, which shows that the refusal comes before any clearing. A late Dispose
    // therefore cannot wipe a list that may already have a new owner.
    EXPECT_EQ(list, (Ints{5}));
    // The list sits in the shared pool, and its next user expects it empty.
    list.clear();
}

TEST(PooledQueryTests, AFailingSelectorReachesTheCallerAndLosesNoList)
{
    auto& pool = DisposableListPool<int>::Instance();
    const auto active = pool.NumActive();
    EXPECT_THROW(PSelect(Ints{1, 2}, [](int item) -> int { throw std::runtime_error(std::to_string(item)); }),
                 std::runtime_error);
    // The result list had already been taken when the selector threw, so it must go back on the
    // error path too.
    EXPECT_EQ(pool.NumActive(), active);
}
} // namespace
