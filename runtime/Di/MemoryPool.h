#pragma once

#include "runtime/Di/Detail/PoolStorage.h"
#include "runtime/Di/DiContainer.h"
#include "runtime/Di/PoolError.h"
#include "runtime/Di/TypeName.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

// The base of pools that live in a container (card views, effect views, audio channels). Derive
// from MemoryPool<TValue, TArgs...>, bind the pool with DiContainer::BindMemoryPool, and the
// container fills it with its initial size of objects when it makes the pool; the pool grows one
// object at a time when more are spawned than are free, and never shrinks.
//
//   class CardPool : public Di::MemoryPool<CardFacade, CardSpawnData>, public ICardViewsProvider {...};
//   container.BindMemoryPool<CardPool, ICardViewsProvider>(52, makeCard).AsCached();
//
// Objects are made by the factory given to the binding, or by Instantiate<TValue>() in the pool's
// container. Hooks: OnCreated once per new object, OnSpawned(object, args...) at each Spawn,
// OnDespawned at each accepted Despawn. Despawning an object twice, or one this pool did not make,
// is a PoolError. The pool owns its objects; spawned ones are lent to their holder.
//
// Main thread only.

namespace Di
{
template <typename TValue, typename... TArgs> class MemoryPool
{
  public:
    using Factory = std::function<std::unique_ptr<TValue>(DiContainer&)>;

    MemoryPool() = default;
    virtual ~MemoryPool() = default;
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // Called by the binding made with BindMemoryPool, once, when the container makes the pool.
    void Configure(DiContainer& container, std::size_t initialSize, Factory factory)
    {
        _container = &container;
        _factory = std::move(factory);
        _storage.Reserve(initialSize);
        for (std::size_t i = 0; i < initialSize; ++i)
        {
            _storage.MarkFree(Create());
        }
    }

    TValue& Spawn(TArgs... args)
    {
        TValue* object = _storage.TakeFree();
        if (!object)
        {
            object = &Create();
        }
        try
        {
            OnSpawned(*object, args...);
        }
        catch (...)
        {
            _storage.MarkFree(*object);
            throw;
        }
        return *object;
    }

    void Despawn(TValue& object)
    {
        if (!_storage.CheckReturn(object))
        {
            _storage.Forget(object);
            return;
        }
        OnDespawned(object);
        _storage.MarkFree(object);
    }

    std::size_t NumTotal() const noexcept { return _storage.NumTotal(); }
    std::size_t NumActive() const noexcept { return _storage.NumActive(); }
    std::size_t NumInactive() const noexcept { return _storage.NumInactive(); }

  protected:
    virtual void OnCreated(TValue&) {}
    virtual void OnSpawned(TValue&, const TArgs&...) {}
    virtual void OnDespawned(TValue&) {}

  private:
    // A new object, added as active.
    TValue& Create()
    {
        std::unique_ptr<TValue> object;
        if (_factory)
        {
            object = _factory(*_container);
        }
        else if constexpr (Detail::IsInjectable<TValue>)
        {
            if (!_container)
            {
                throw PoolError("The pool of '" + std::string(TypeName<TValue>::Full) +
                                "' was not bound with BindMemoryPool and has no container to make objects");
            }
            object = _container->Instantiate<TValue>();
        }
        if (!object)
        {
            throw PoolError("The pool of '" + std::string(TypeName<TValue>::Full) +
                            "' could not make an object");
        }
        TValue& created = _storage.Adopt(std::move(object));
        OnCreated(created);
        return created;
    }

    DiContainer* _container = nullptr;
    Factory _factory;
    Detail::PoolStorage<TValue> _storage;
};
} // namespace Di
