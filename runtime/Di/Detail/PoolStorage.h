#pragma once

#include "runtime/Di/PoolError.h"
#include "runtime/Di/TypeName.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The bookkeeping shared by the memory pools: owns every object, knows which are free, and
// refuses a return of an object that is already free or that it never made. After warm-up,
// taking and returning an object allocates nothing.

namespace Di::Detail
{
template <typename T> class PoolStorage
{
  public:
    std::size_t NumTotal() const noexcept { return _objects.size(); }
    std::size_t NumInactive() const noexcept { return _free.size(); }
    std::size_t NumActive() const noexcept { return _objects.size() - _free.size(); }

    // Adds a new object as active.
    T& Adopt(std::unique_ptr<T> object)
    {
        T& adopted = *object;
        _slots.emplace(&adopted, Slot{_objects.size(), false});
        _objects.push_back(std::move(object));
        return adopted;
    }

    // A free object, now active; nullptr when none is free.
    T* TakeFree()
    {
        if (_free.empty())
        {
            return nullptr;
        }
        T* object = _free.back();
        _free.pop_back();
        _slots.find(object)->second.Free = false;
        return object;
    }

    // Throws PoolError unless object is an active object of this pool. Returns false for an
    // object handed out before the last Clear, which the caller hands to Forget.
    bool CheckReturn(const T& object) const
    {
        const auto found = _slots.find(&object);
        if (found == _slots.end())
        {
            for (const auto& retired : _retired)
            {
                if (retired.get() == &object)
                {
                    return false;
                }
            }
            throw PoolError("Cannot return an object of type '" + std::string(TypeName<T>::Full) +
                            "' to a pool that did not make it");
        }
        if (found->second.Free)
        {
            throw PoolError("Cannot return an object of type '" + std::string(TypeName<T>::Full) +
                            "' to its pool twice: it is already in the pool");
        }
        return true;
    }

    void MarkFree(T& object)
    {
        _slots.find(&object)->second.Free = true;
        _free.push_back(&object);
    }

    // Destroys an object handed out before the last Clear.
    void Forget(const T& object)
    {
        std::erase_if(_retired, [&](const std::unique_ptr<T>& retired) { return retired.get() == &object; });
    }

    // Destroys the free objects and starts counting afresh. Objects still handed out stay alive
    // until they are returned (which then destroys them), so no holder is left dangling.
    void Clear()
    {
        for (auto& object : _objects)
        {
            if (!_slots.find(object.get())->second.Free)
            {
                _retired.push_back(std::move(object));
            }
        }
        _free.clear();
        _slots.clear();
        _objects.clear();
    }

    void Reserve(std::size_t count)
    {
        _objects.reserve(count);
        _free.reserve(count);
        _slots.reserve(count);
    }

  private:
    struct Slot
    {
        std::size_t Index;
        bool Free;
    };

    std::vector<std::unique_ptr<T>> _objects;
    std::unordered_map<const T*, Slot> _slots;
    std::vector<T*> _free;
    std::vector<std::unique_ptr<T>> _retired;
};
} // namespace Di::Detail
