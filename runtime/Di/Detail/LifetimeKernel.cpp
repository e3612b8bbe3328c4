/*
 * Runs a container's lifetime passes over lists of shared objects that are collected once, by the
 * first Initialize or tick that gets that far. Gather fills the lists through Ordered, which
 * resolves the container's own bindings of one contract, drops repeated objects and sorts the rest
 * by execution order. Each pass hands its list to RunAll, which carries on past errors. Dispose
 * and LateDispose don't gather, so they find empty lists if nothing ran before them.
 */
#include "runtime/Di/Detail/LifetimeKernel.h"

#include "runtime/Di/DiContainer.h"

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <unordered_set>
#include <utility>

namespace Di::Detail
{
namespace
{
// Each object once (by its most-derived address), sorted by the order of its concrete type:
// ascending or descending, ties kept in binding order.
template <typename T>
std::vector<std::shared_ptr<T>> Ordered(DiContainer& container, LifetimePass pass, bool highestFirst)
{
    std::vector<std::shared_ptr<T>> objects = container.ResolveAllLocal<T>();
    std::unordered_set<const void*> seen;
    std::vector<std::pair<int, std::shared_ptr<T>>> entries;
    entries.reserve(objects.size());
    for (auto& object : objects)
    {
        // One object may arrive through several bindings, and its base pointers may differ; the
        // cast to void gives the same address for all of them. The first arrival keeps its place.
        if (seen.insert(dynamic_cast<const void*>(object.get())).second)
        {
            const int order = container.ExecutionOrderOf(typeid(*object), pass);
            entries.emplace_back(order, std::move(object));
        }
    }
    // Orders 5, -1, 5 become -1, 5, 5 ascending and 5, 5, -1 descending; in both, the two fives
    // stay in binding order.
    std::stable_sort(entries.begin(), entries.end(),
                     [highestFirst](const auto& a, const auto& b)
                     { return highestFirst ? a.first > b.first : a.first < b.first; });
    std::vector<std::shared_ptr<T>> result;
    result.reserve(entries.size());
    for (auto& entry : entries)
    {
        result.push_back(std::move(entry.second));
    }
    return result;
}

// Runs every call even when some throw, then rethrows the first error.
template <typename T, typename TCall> void RunAll(const std::vector<std::shared_ptr<T>>& objects, TCall call)
{
    std::exception_ptr first;
    for (const auto& object : objects)
    {
        try
        {
            call(*object);
        }
        catch (...)
        {
            if (!first)
            {
                first = std::current_exception();
            }
        }
    }
    if (first)
    {
        std::rethrow_exception(first);
    }
}
} // namespace

void LifetimeKernel::Gather()
{
    if (_gathered)
    {
        return;
    }
    _initializables = Ordered<IInitializable>(*_container, LifetimePass::Initialize, false);
    _tickables = Ordered<ITickable>(*_container, LifetimePass::Tick, false);
    _lateTickables = Ordered<ILateTickable>(*_container, LifetimePass::LateTick, false);
    _fixedTickables = Ordered<IFixedTickable>(*_container, LifetimePass::FixedTick, false);
    _disposables = Ordered<Lifetime::IDisposable>(*_container, LifetimePass::Dispose, true);
    _lateDisposables = Ordered<ILateDisposable>(*_container, LifetimePass::LateDispose, true);
    // Set last: if resolving throws above, the next pass that gathers fills the lists again.
    _gathered = true;
}

void LifetimeKernel::Initialize()
{
    if (_initialized)
    {
        return;
    }
    // Set before the run, so a nested call from an object's Initialize returns at once.
    _initialized = true;
    Gather();
    RunAll(_initializables, [](IInitializable& object) { object.Initialize(); });
}

void LifetimeKernel::Tick()
{
    if (_disposed)
    {
        return;
    }
    Gather();
    RunAll(_tickables, [](ITickable& object) { object.Tick(); });
}

void LifetimeKernel::LateTick()
{
    if (_disposed)
    {
        return;
    }
    Gather();
    RunAll(_lateTickables, [](ILateTickable& object) { object.LateTick(); });
}

void LifetimeKernel::FixedTick()
{
    if (_disposed)
    {
        return;
    }
    Gather();
    RunAll(_fixedTickables, [](IFixedTickable& object) { object.FixedTick(); });
}

void LifetimeKernel::Dispose()
{
    if (_disposed)
    {
        return;
    }
    _disposed = true;
    RunAll(_disposables, [](Lifetime::IDisposable& object) { object.Dispose(); });
}

void LifetimeKernel::LateDispose()
{
    if (_lateDisposed)
    {
        return;
    }
    _lateDisposed = true;
    // Also ends the ticks and turns a later Dispose into a no-op, so Dispose has to come first.
    _disposed = true;
    RunAll(_lateDisposables, [](ILateDisposable& object) { object.LateDispose(); });
}
} // namespace Di::Detail
