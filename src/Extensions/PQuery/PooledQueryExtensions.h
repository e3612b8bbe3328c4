#pragma once

#include "Extensions/PQuery/PList.h"

#include <cstddef>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>

// Eager queries into pooled lists. Each takes one list with PList<TResult>::Get(), fills it in one
// pass over the source in its order and returns it; the caller owns the list and disposes it, also
// when it is empty. The source is not changed. An error thrown by the source or a callback reaches
// the caller; the list taken for the result then goes back to its pool.
//
// Reversed is the lazy exception: no list, no copy.

namespace Extensions::PQuery
{
namespace Detail
{
template <typename R> using Element = std::remove_cvref_t<std::ranges::range_reference_t<R>>;

// Fills a fresh list through `fill`; gives it back to the pool if `fill` throws.
template <typename TResult, typename Fill> PList<TResult>& Collect(Fill&& fill)
{
    PList<TResult>& result = PList<TResult>::Get();
    try
    {
        fill(result);
    }
    catch (...)
    {
        result.Dispose();
        throw;
    }
    return result;
}
} // namespace Detail

// selector(item) for every item.
template <std::ranges::input_range R, typename F>
requires std::is_invocable_v<F&, std::ranges::range_reference_t<R>>
auto PSelect(R&& enumerable, F selector)
    -> PList<std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>>&
{
    using TResult = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>;
    return Detail::Collect<TResult>(
        [&](PList<TResult>& result)
        {
            for (auto&& item : enumerable)
            {
                result.push_back(selector(item));
            }
        });
}

// selector(item, param) for every item; `param` comes before `selector`.
template <std::ranges::input_range R, typename TParam, typename F>
requires std::is_invocable_v < F&, std::ranges::range_reference_t<R>,
const TParam& >
    auto PSelect(R&& enumerable, const TParam& param, F selector)
        -> PList<std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>, const TParam&>>>&
{
    using TResult = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>, const TParam&>>;
    return Detail::Collect<TResult>(
        [&](PList<TResult>& result)
        {
            for (auto&& item : enumerable)
            {
                result.push_back(selector(item, param));
            }
        });
}

// The items for which where(item) holds.
template <std::ranges::input_range R, typename F>
requires std::is_invocable_r_v<bool, F&, std::ranges::range_reference_t<R>> PList<Detail::Element<R>>
&PWhere(R&& enumerable, F where)
{
    return Detail::Collect<Detail::Element<R>>(
        [&](PList<Detail::Element<R>>& result)
        {
            for (auto&& item : enumerable)
            {
                if (where(item))
                {
                    result.push_back(item);
                }
            }
        });
}

// The items for which where(item, param) holds.
template <std::ranges::input_range R, typename F, typename TParam>
requires std::is_invocable_r_v < bool, F&, std::ranges::range_reference_t<R>,
const TParam& > PList<Detail::Element<R>>& PWhere(R&& enumerable, F where, const TParam& param)
{
    return Detail::Collect<Detail::Element<R>>(
        [&](PList<Detail::Element<R>>& result)
        {
            for (auto&& item : enumerable)
            {
                if (where(item, param))
                {
                    result.push_back(item);
                }
            }
        });
}

// select(item) for the items for which where(item) holds; `select` sees matching items only.
template <std::ranges::input_range R, typename W, typename S>
auto PWhereSelect(R&& enumerable, W where, S select)
    -> PList<std::decay_t<std::invoke_result_t<S&, std::ranges::range_reference_t<R>>>>&
{
    using TResult = std::decay_t<std::invoke_result_t<S&, std::ranges::range_reference_t<R>>>;
    return Detail::Collect<TResult>(
        [&](PList<TResult>& result)
        {
            for (auto&& item : enumerable)
            {
                if (where(item))
                {
                    result.push_back(select(item));
                }
            }
        });
}

// The items from the first one for which func(item, param) is false to the end; later items are
// copied without testing.
template <std::ranges::input_range R, typename F, typename TParam>
PList<Detail::Element<R>>& PSkipWhile(R&& enumerable, F func, const TParam& param)
{
    return Detail::Collect<Detail::Element<R>>(
        [&](PList<Detail::Element<R>>& result)
        {
            bool skipping = true;
            for (auto&& item : enumerable)
            {
                if (skipping && func(item, param))
                {
                    continue;
                }
                skipping = false;
                result.push_back(item);
            }
        });
}

// The last `count` items, LAST ITEM FIRST: min(max(count, 0), size) items.
template <std::ranges::random_access_range R>
PList<Detail::Element<R>>& PTakeLast(const R& enumerable, int count)
{
    return Detail::Collect<Detail::Element<R>>(
        [&](PList<Detail::Element<R>>& result)
        {
            const auto n = static_cast<std::ptrdiff_t>(std::ranges::size(enumerable));
            std::ptrdiff_t start = n - static_cast<std::ptrdiff_t>(count);
            start = start < 0 ? 0 : (start > n ? n : start);
            for (std::ptrdiff_t i = n - 1; i >= start; --i)
            {
                result.push_back(enumerable[static_cast<std::size_t>(i)]);
            }
        });
}

// A copy of all items.
template <std::ranges::input_range R> PList<Detail::Element<R>>& ToPList(R&& enumerable)
{
    return Detail::Collect<Detail::Element<R>>(
        [&](PList<Detail::Element<R>>& result)
        {
            for (auto&& item : enumerable)
            {
                result.push_back(item);
            }
        });
}

// A lazy walk of an indexed list from its last element to its first. Each walk reads the size when
// it starts and each element by index when it reaches it; the list must not shrink during a walk.
// The sequence may be walked any number of times.
template <typename List> class ReversedSequence
{
  public:
    class Iterator
    {
      public:
        using value_type = std::remove_cvref_t<decltype(std::declval<List&>()[0])>;
        using difference_type = std::ptrdiff_t;
        using reference = decltype(std::declval<List&>()[0]);

        Iterator() = default;
        Iterator(List* list, std::size_t remaining) : _list(list), _remaining(remaining) {}

        reference operator*() const { return (*_list)[_remaining - 1]; }
        Iterator& operator++()
        {
            --_remaining;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator copy = *this;
            --_remaining;
            return copy;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) noexcept
        {
            return a._remaining == b._remaining;
        }

      private:
        List* _list = nullptr;
        std::size_t _remaining = 0;
    };

    explicit ReversedSequence(List& list) : _list(&list) {}

    Iterator begin() const { return Iterator(_list, static_cast<std::size_t>(std::ranges::size(*_list))); }
    Iterator end() const { return Iterator(_list, 0); }

  private:
    List* _list;
};

template <typename List> ReversedSequence<List> Reversed(List& enumerable)
{
    return ReversedSequence<List>(enumerable);
}
} // namespace Extensions::PQuery
