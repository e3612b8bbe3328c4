#pragma once

// Counts heap allocations in a benchmark program by replacing the global operator new. Include it
// in exactly one source file of the program, then read AllocationCounter::Count() around the work.
// Every replaceable form that allocates through the plain heap is replaced (single, array, nothrow)
// and all of them pair malloc with free, so no form mixes with the sanitizers' own allocator.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// g++ cannot see through the inlined standard allocators that these replacements pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace AllocationCounter
{
inline std::atomic<long long> Allocations{0};

inline long long Count() noexcept
{
    return Allocations.load(std::memory_order_relaxed);
}

inline void* Allocate(std::size_t size) noexcept
{
    Allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
} // namespace AllocationCounter

void* operator new(std::size_t size)
{
    if (void* memory = AllocationCounter::Allocate(size))
    {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return AllocationCounter::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return AllocationCounter::Allocate(size);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
