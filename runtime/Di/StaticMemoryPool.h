#pragma once

#include "runtime/Di/Detail/PoolStorage.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

// A pool of reusable objects that needs no container: Spawn hands out a free object, or a new
// one when none is free (there is no upper bound, and the pool never shrinks); Despawn gives it
// back. The spawn hook receives the object and the spawn arguments; the despawn hook runs on
// every accepted return. Returning an object twice (or one the pool did not make) is refused
// with a PoolError and the object is not stored twice.
//
// The pool owns every object it made; a spawned object is lent to its holder, who returns it
// exactly once and never touches it afterwards. Clear() resets the pool (tests use it on shared
// static pools): free objects are destroyed at once, lent ones when they come back.
//
// Main thread only.

namespace Di
{
template <typename T, typename... TArgs> class StaticMemoryPool
{
  public:
    using SpawnHook = std::function<void(T&, TArgs...)>;
    using DespawnHook = std::function<void(T&)>;
    using Factory = std::function<std::unique_ptr<T>()>;

    explicit StaticMemoryPool(SpawnHook onSpawn = nullptr, DespawnHook onDespawn = nullptr,
                              Factory factory = nullptr)
        : _onSpawn(std::move(onSpawn)), _onDespawn(std::move(onDespawn)), _factory(std::move(factory))
    {
    }
    StaticMemoryPool(const StaticMemoryPool&) = delete;
    StaticMemoryPool& operator=(const StaticMemoryPool&) = delete;

    T& Spawn(TArgs... args)
    {
        T* object = _storage.TakeFree();
        if (!object)
        {
            object = &_storage.Adopt(Make());
        }
        if (_onSpawn)
        {
            try
            {
                _onSpawn(*object, std::move(args)...);
            }
            catch (...)
            {
                _storage.MarkFree(*object); // not handed out, so it stays in the pool
                throw;
            }
        }
        return *object;
    }

    void Despawn(T& object)
    {
        if (!_storage.CheckReturn(object))
        {
            _storage.Forget(object);
            return;
        }
        if (_onDespawn)
        {
            _onDespawn(object);
        }
        _storage.MarkFree(object);
    }

    // Makes free objects until at least count are free.
    void Prewarm(std::size_t count)
    {
        _storage.Reserve(_storage.NumActive() + count);
        while (_storage.NumInactive() < count)
        {
            _storage.MarkFree(_storage.Adopt(Make()));
        }
    }

    std::size_t NumTotal() const noexcept { return _storage.NumTotal(); }
    std::size_t NumActive() const noexcept { return _storage.NumActive(); }
    std::size_t NumInactive() const noexcept { return _storage.NumInactive(); }

    void Clear() { _storage.Clear(); }

  private:
    std::unique_ptr<T> Make() { return _factory ? _factory() : std::make_unique<T>(); }

    SpawnHook _onSpawn;
    DespawnHook _onDespawn;
    Factory _factory;
    Detail::PoolStorage<T> _storage;
};
} // namespace Di
