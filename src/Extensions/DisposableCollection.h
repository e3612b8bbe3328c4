#pragma once

#include "Extensions/IDisposableCollection.h"

#include <cstddef>
#include <memory>
#include <vector>

// The disposable collection every component and service keeps its handles in. Handles are disposed
// in the order they were added (by Clear and by Dispose); the same handle added twice is disposed
// twice. The list behind a collection comes from a shared pool and goes back to it on Dispose, so
// making and dropping collections allocates nothing once the pool holds a list.
//
// A handle that throws while the collection is cleared stops the walk: the handles before it have
// been disposed, the error reaches the caller, and every entry stays in place, so the next Clear or
// Dispose starts again from the first. A handle may add to, clear or dispose its own collection from
// inside its Dispose: additions wait for the next Clear, and a Clear or Dispose asked for during a
// walk is done by the walk that is running.
//
// Destroying a collection that was not disposed disposes it; an error thrown then goes to the
// unobserved-error handler. Main thread only.

namespace Extensions
{
class DisposableCollection final : public IDisposableCollection
{
  public:
    DisposableCollection();
    DisposableCollection(const DisposableCollection&) = delete;
    DisposableCollection& operator=(const DisposableCollection&) = delete;
    ~DisposableCollection() override;

    using IDisposableCollection::Add;
    void Add(std::unique_ptr<Lifetime::IDisposable> disposable) override;
    void Add(Lifetime::IDisposable& lent) override;
    void Clear() override;
    void Dispose() override;

    bool IsDisposed() const noexcept { return _isDisposed; }
    std::size_t Count() const noexcept { return _disposables ? _disposables->size() : 0; }

    // One entry of the pooled lists: the handle to dispose, and the owned object when there is one.
    struct Entry
    {
        Lifetime::IDisposable* Target = nullptr;
        std::unique_ptr<Lifetime::IDisposable> Owned;
    };

  private:
    void Append(Entry entry);
    // Disposes the entries present when it starts; false when another walk is already running.
    bool Walk();
    void Close();

    std::vector<Entry>* _disposables;
    bool _isDisposed = false;
    bool _walking = false;
    bool _disposeRequested = false;
};
} // namespace Extensions
