#pragma once

#include "Extensions/IDisposableCollection.h"
#include "runtime/Lifetime/IDisposable.h"
#include "runtime/Lifetime/Subscription.h"

#include <concepts>
#include <memory>
#include <utility>

// Hands a handle to a collection inside one expression:
//   auto& source = CancellationTokenExtensions::LinkedDisposableSource(token);
//   AddTo(source, _disposables);
// The lent form returns the same object with its own type, also when the collection was already
// disposed (and has therefore disposed it at once). The owned forms give the handle away and
// return nothing, since a closed collection destroys it at once.

namespace Extensions::DisposableCollectionExtensions
{
template <std::derived_from<Lifetime::IDisposable> T>
T& AddTo(T& disposable, IDisposableCollection& collection)
{
    collection.Add(static_cast<Lifetime::IDisposable&>(disposable));
    return disposable;
}

template <std::derived_from<Lifetime::IDisposable> T>
void AddTo(std::unique_ptr<T> disposable, IDisposableCollection& collection)
{
    collection.Add(std::unique_ptr<Lifetime::IDisposable>(std::move(disposable)));
}

inline void AddTo(Lifetime::Subscription&& subscription, IDisposableCollection& collection)
{
    collection.Add(std::move(subscription));
}
} // namespace Extensions::DisposableCollectionExtensions
