#pragma once

#include <cassert>
#include <cstddef>
#include <utility>

// Intrusive reference counting for the shared states behind tasks, completion sources, tokens,
// streams and channels. The count is not atomic: these states live on the main thread only.

namespace Async::Detail
{
class RefCounted
{
  public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void AddRef() noexcept { ++_refs; }
    void ReleaseRef() noexcept
    {
        assert(_refs > 0);
        if (--_refs == 0)
        {
            delete this;
        }
    }
    std::size_t RefCount() const noexcept { return _refs; }

  protected:
    virtual ~RefCounted() = default;

  private:
    std::size_t _refs = 0;
};

// A counted reference to a RefCounted object; empty when default-constructed or moved from.
template <typename T> class Ref
{
  public:
    Ref() noexcept = default;
    explicit Ref(T* object) noexcept : _object(object)
    {
        if (_object)
        {
            _object->AddRef();
        }
    }
    Ref(const Ref& other) noexcept : Ref(other._object) {}
    Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <typename U> Ref(const Ref<U>& other) noexcept : Ref(other.Get()) {}
    Ref& operator=(Ref other) noexcept
    {
        std::swap(_object, other._object);
        return *this;
    }
    ~Ref() { Reset(); }

    void Reset() noexcept
    {
        if (auto* object = std::exchange(_object, nullptr))
        {
            object->ReleaseRef();
        }
    }

    T* Get() const noexcept { return _object; }
    T* operator->() const noexcept
    {
        assert(_object);
        return _object;
    }
    T& operator*() const noexcept
    {
        assert(_object);
        return *_object;
    }
    explicit operator bool() const noexcept { return _object != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a._object == b._object; }

  private:
    T* _object = nullptr;
};

template <typename T, typename... Args> Ref<T> MakeRef(Args&&... args)
{
    return Ref<T>(new T(std::forward<Args>(args)...));
}
} // namespace Async::Detail
