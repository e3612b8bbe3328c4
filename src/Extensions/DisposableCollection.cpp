/*
 * Keeps handles in a pooled list and disposes them in order through Walk, which Clear runs once
 * and Dispose repeats until the list is empty. The walking flag keeps walks from nesting; a
 * Dispose asked for meanwhile is only noted, and the outer call carries it out. Close gives the
 * list back, after which the pointer is null and added handles are disposed at once.
 */
#include "Extensions/DisposableCollection.h"

#include "runtime/Async/UnobservedErrors.h"
#include "runtime/Di/ListPool.h"

#include <exception>
#include <utility>

namespace Extensions
{
namespace
{
using EntryPool = Di::ListPool<DisposableCollection::Entry>;
}

DisposableCollection::DisposableCollection() : _disposables(&EntryPool::Spawn()) {}

DisposableCollection::~DisposableCollection()
{
    if (_isDisposed)
    {
        return;
    }
    try
    {
        Dispose();
    }
    catch (...)
    {
        Async::ReportUnobservedError(std::current_exception());
    }
    // Still open when a handle threw: the list is returned to the pool without a second walk.
    if (!_isDisposed)
    {
        Close();
    }
}

void DisposableCollection::Add(std::unique_ptr<Lifetime::IDisposable> disposable)
{
    if (!disposable)
    {
        return;
    }
    Lifetime::IDisposable* target = disposable.get();
    Append(Entry{target, std::move(disposable)});
}

void DisposableCollection::Add(Lifetime::IDisposable& lent)
{
    Append(Entry{&lent, nullptr});
}

void DisposableCollection::Append(Entry entry)
{
    if (_isDisposed)
    {
        entry.Target->Dispose();
        return;
    }
    _disposables->push_back(std::move(entry));
}

void DisposableCollection::Clear()
{
    if (_isDisposed || !Walk())
    {
        return;
    }
    // A handle asked for Dispose during the walk; it runs now, and also disposes whatever the
    // handles added.
    if (_disposeRequested)
    {
        Dispose();
    }
}

void DisposableCollection::Dispose()
{
    if (_isDisposed)
    {
        return;
    }
    if (_walking)
    {
        _disposeRequested = true;
        return;
    }
    // Handles added by the handles being disposed are disposed too before the collection closes.
    while (!_disposables->empty())
    {
        Walk();
    }
    _disposeRequested = false;
    Close();
}

bool DisposableCollection::Walk()
{
    if (_walking)
    {
        return false;
    }
    _walking = true;
    // Fixed before the loop: if one of 3 handles adds a fourth, the walk disposes and erases 3,
    // and the new one moves to index 0 for the next walk.
    const std::size_t count = _disposables->size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // Indexed access: a handle may append to the list (and move its storage) while it runs.
        Lifetime::IDisposable* target = (*_disposables)[i].Target;
        try
        {
            target->Dispose();
        }
        catch (...)
        {
            // Without this reset every later walk would be refused. A Dispose requested during the
            // failed walk is dropped and must be asked for again.
            _walking = false;
            _disposeRequested = false;
            throw;
        }
    }
    _disposables->erase(_disposables->begin(), _disposables->begin() + static_cast<std::ptrdiff_t>(count));
    _walking = false;
    return true;
}

void DisposableCollection::Close()
{
    _isDisposed = true;
    EntryPool::Despawn(*std::exchange(_disposables, nullptr));
}
} // namespace Extensions
