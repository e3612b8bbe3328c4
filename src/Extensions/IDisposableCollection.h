#pragma once

#include "runtime/Lifetime/IDisposable.h"
#include "runtime/Lifetime/Subscription.h"

#include <memory>
#include <utility>

// A bag of handles that its owner undoes at one point of its life: Clear disposes them and keeps the
// bag usable, Dispose disposes them and closes it (a closed bag disposes every new handle at once).
//
// Handles are either owned (passed as unique_ptr; the collection destroys them once it has disposed
// them) or lent (passed by reference: pooled objects and members whose owner outlives the entry).

namespace Extensions
{
class IDisposableCollection : public Lifetime::IDisposable
{
  public:
    virtual void Add(std::unique_ptr<Lifetime::IDisposable> disposable) = 0;
    // The handle must stay alive until this collection has disposed it.
    virtual void Add(Lifetime::IDisposable& lent) = 0;
    virtual void Clear() = 0;

    void Add(Lifetime::Subscription&& subscription)
    {
        Add(std::make_unique<Lifetime::Subscription>(std::move(subscription)));
    }
};
} // namespace Extensions
