#pragma once

#include "runtime/Di/StaticMemoryPool.h"
#include "runtime/Lifetime/IDisposable.h"

#include <vector>

// A pooled growable list for hot paths: PList<T>::Get() lends an empty list from the pool of its
// element type, and Dispose() gives it back, emptied but keeping its capacity. The owner disposes
// it exactly once, as a rule in the method that got it, and never touches it afterwards (the pool
// may already have lent it again). A second return is refused with Di::PoolError before the list is
// touched, so a stale owner cannot empty a list that someone else holds now. The items are not
// disposed; the list only refers to them. Main thread only.

namespace Extensions::PQuery
{
template <typename T> class PList;

// The pool of PList<T>: unbounded, never shrinks. Tests reset it with Instance().Clear() once every
// lent list is back.
template <typename T> class DisposableListPool
{
  public:
    using Type = Di::StaticMemoryPool<PList<T>>;

    static Type& Instance()
    {
        static Type pool(&OnSpawn, &OnDespawned);
        return pool;
    }

    static void OnSpawn(PList<T>& /*pList*/) {}
    static void OnDespawned(PList<T>& list) { list.clear(); }
};

template <typename T> class PList final : public std::vector<T>, public Lifetime::IDisposable
{
  public:
    PList() = default;
    PList(const PList&) = delete;
    PList& operator=(const PList&) = delete;

    static PList& Get() { return DisposableListPool<T>::Instance().Spawn(); }

    void Dispose() override { DisposableListPool<T>::Instance().Despawn(*this); }
};

// Returns the list to its pool (the same as list.Dispose()).
template <typename T> void PoolDespawn(PList<T>& list)
{
    DisposableListPool<T>::Instance().Despawn(list);
}
} // namespace Extensions::PQuery
