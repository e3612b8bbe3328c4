#pragma once

#include "runtime/Di/StaticMemoryPool.h"

#include <vector>

// The process-wide pool of lists of T: Spawn hands out an empty list (allocating one only when
// the pool has none free), Despawn empties the list (keeping its capacity) and takes it back.
// Lists are lent: the holder returns each exactly once. Instance().Clear() resets the pool.
//
// Main thread only.

namespace Di
{
template <typename T> class ListPool
{
  public:
    static StaticMemoryPool<std::vector<T>>& Instance()
    {
        static StaticMemoryPool<std::vector<T>> pool(nullptr, [](std::vector<T>& list) { list.clear(); });
        return pool;
    }

    static std::vector<T>& Spawn() { return Instance().Spawn(); }
    static void Despawn(std::vector<T>& list) { Instance().Despawn(list); }
};
} // namespace Di
