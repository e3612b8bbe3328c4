/*
 * Keeps a bounded sequence in a vector sized once at construction, so indexes wrap and items stay
 * in their slots. Position i lives in slot (_start + i) % size, and the reads and both end
 * operations share that rule through _start and _count. Slots outside the live range hold T{}, so
 * a dropped item gives up what it owned at once.
 */
#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

// A ring of at most Capacity() items, read by position from the oldest (0) to the newest. PushBack on a
// full ring overwrites the oldest item. Not thread-safe.

namespace Vantrel::Core::DevTools::Overlay
{
// T must be default-constructible and assignable, since unused slots hold real T objects.
template <typename T> class RingBuffer
{
  public:
    // A capacity below 1 is taken as 1.
    explicit RingBuffer(std::size_t capacity) : _items(capacity < 1 ? 1 : capacity) {}

    std::size_t Capacity() const noexcept { return _items.size(); }
    std::size_t Count() const noexcept { return _count; }
    bool Empty() const noexcept { return _count == 0; }
    bool IsFull() const noexcept { return _count == _items.size(); }

    T& operator[](std::size_t index) noexcept
    {
        assert(index < _count);
        return _items[(_start + index) % _items.size()];
    }
    const T& operator[](std::size_t index) const noexcept
    {
        assert(index < _count);
        return _items[(_start + index) % _items.size()];
    }
    T& Front() noexcept { return (*this)[0]; }
    // The ring must not be empty: with _count 0 the index would wrap to the largest size_t.
    T& Back() noexcept { return (*this)[_count - 1]; }

    void PopFront() noexcept
    {
        assert(_count > 0);
        _items[_start] = T{};
        _start = (_start + 1) % _items.size();
        --_count;
    }

    void PushBack(T item)
    {
        if (IsFull())
        {
            PopFront();
        }
        // With capacity 3, _start 0 and three items, PopFront leaves _start 1 and _count 2, so the
        // new item lands in slot (1 + 2) % 3 = 0, the one just freed.
        _items[(_start + _count) % _items.size()] = std::move(item);
        ++_count;
    }

    void Clear() noexcept
    {
        for (T& item : _items)
        {
            item = T{};
        }
        _start = 0;
        _count = 0;
    }

    std::vector<T> ToVector() const
    {
        std::vector<T> copy;
        copy.reserve(_count);
        for (std::size_t i = 0; i < _count; ++i)
        {
            copy.push_back((*this)[i]);
        }
        return copy;
    }

  private:
    std::vector<T> _items;
    std::size_t _start = 0;
    std::size_t _count = 0;
};
} // namespace Vantrel::Core::DevTools::Overlay
