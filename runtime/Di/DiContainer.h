#pragma once

#include "runtime/Di/Detail/Binding.h"
#include "runtime/Di/Inject.h"
#include "runtime/Di/InjectContext.h"
#include "runtime/Di/LifetimePass.h"
#include "runtime/Di/ResolveError.h"
#include "runtime/Di/SignalBus.h"
#include "runtime/Di/TypeId.h"

#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

// The dependency-injection container: maps contracts (interfaces, or any type) to bindings and
// hands out the objects they make. Containers form a tree.
//
// Ownership. A container owns its bindings, the objects they make (through std::shared_ptr) and
// its child containers: CreateSubContainer returns a reference that stays valid as long as the
// parent lives. Children are destroyed before their parent's own objects. Nothing else may own a
// container's services; whoever keeps a resolved pointer past the container's life holds an
// object whose dependencies may already be gone.
//
// Resolving. Resolve<T> looks for bindings of T that serve the request in this container, then in
// its parent, and so on; the first container with any decides: exactly one object is the answer,
// none or several are a ResolveError (a binding whose child container yields no object counts as
// none). Where a binding conditioned with WhenInjectedInto serves the request, the unconditioned
// bindings of that container are left out. TryResolve answers nullptr where Resolve would report none, and
// throws where it would report several. ResolveAll gathers every object of T here and in every ancestor
// (local ones first, each container in binding order); ResolveAllLocal only those bound here.
//
// Bindings: Bind<IA, IB>().To<Impl>() (built by constructor injection, see Inject.h),
// FromInstance, FromMethod, FromSubContainerResolve(child) and FromSubContainerResolveAll(child),
// then a scope:
//   AsTransient (the default): a new object for every request;
//   AsCached: one object per binding, shared by all its contracts;
//   AsSingle: as cached, and To<Impl>() bindings with this scope share one Impl per container.
// Options: WithArguments, CopyIntoAllSubContainers (each child created later gets its own copy,
// so a single or cached copy makes a separate object per child), WhenInjectedInto (the binding
// serves only requests from the constructor or inject method of exactly those types),
// OnInstantiated (runs whenever the binding makes an object), NonLazy (made by Initialize).
// Objects are made in the container that holds the binding, with that container's bindings.
// Resolving from a child container (FromSubContainerResolve...) looks at the child's own
// bindings only, so a parent can route a contract of the child without asking itself again.
//
// Lifetime passes: see Initialize below. Signals: every container has a SignalBus whose parent
// is its parent container's bus (SignalBus.h).
//
// Main thread only.

namespace Di
{
template <typename... TContracts> class ContractBinder;
class ErasedContractBinder;
template <typename TImpl> class TypeBinder;

namespace Detail
{
class LifetimeKernel;
}

class DiContainer
{
  public:
    DiContainer();
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* Parent() const noexcept { return _parent; }

    // A new child, owned by this container. It starts with a copy of every binding marked
    // CopyIntoAllSubContainers (bindings added here later are not copied into it).
    DiContainer& CreateSubContainer();

    // --- Binding ---------------------------------------------------------------------------
    template <typename... TContracts> ContractBinder<TContracts...> Bind();
    // The same for contracts known only at run time (routing a child container's contracts).
    ErasedContractBinder Bind(std::vector<TypeId> contracts);

    // Binds a pool class derived from MemoryPool<TValue, ...> under itself and TContracts; when
    // the container makes the pool, it fills it with initialSize objects made by factory (by
    // default Instantiate<TValue>() in this container). The caller adds the scope.
    template <typename TPool, typename... TContracts>
    TypeBinder<TPool> BindMemoryPool(std::size_t initialSize, typename TPool::Factory factory = {});

    // --- Resolving -------------------------------------------------------------------------
    template <typename T> std::shared_ptr<T> Resolve()
    {
        return std::static_pointer_cast<T>(ResolveFor(TypeId::Of<T>(), std::nullopt, false, false));
    }
    template <typename T> std::shared_ptr<T> TryResolve()
    {
        return std::static_pointer_cast<T>(ResolveFor(TypeId::Of<T>(), std::nullopt, true, false));
    }
    template <typename T> std::vector<std::shared_ptr<T>> ResolveAll()
    {
        return Cast<T>(ResolveAllFor(TypeId::Of<T>(), std::nullopt, true));
    }
    template <typename T> std::vector<std::shared_ptr<T>> ResolveAllLocal()
    {
        return Cast<T>(ResolveAllFor(TypeId::Of<T>(), std::nullopt, false));
    }
    // Type-erased forms: the pointers point at the contract's part of each object.
    std::shared_ptr<void> Resolve(TypeId contract)
    {
        return ResolveFor(contract, std::nullopt, false, false);
    }
    std::shared_ptr<void> TryResolve(TypeId contract)
    {
        return ResolveFor(contract, std::nullopt, true, false);
    }
    std::vector<std::shared_ptr<void>> ResolveAll(TypeId contract)
    {
        return ResolveAllFor(contract, std::nullopt, true);
    }
    std::vector<std::shared_ptr<void>> ResolveAllLocal(TypeId contract)
    {
        return ResolveAllFor(contract, std::nullopt, false);
    }
    // As ResolveAll, but a binding that fails to make its object does not stop the others: its
    // error goes to onError and the objects of the other bindings are still returned, in order.
    std::vector<std::shared_ptr<void>> ResolveAll(TypeId contract,
                                                  const std::function<void(std::exception_ptr)>& onError);
    // The object that one of this container's own bindings makes or holds, made as a request for
    // its first contract would make it and handed out as the bound type itself (To<T>: a T), not
    // cast to a contract. For routing contracts of another container to exactly that object.
    std::shared_ptr<void> ResolveBinding(Detail::Binding& binding);

    // Whether this container or an ancestor has any binding of the contract (conditions aside).
    template <typename T> bool HasBinding() const { return HasBinding(TypeId::Of<T>()); }
    bool HasBinding(TypeId contract) const;
    // The contracts bound in this container itself (copied bindings included), each once, in the
    // order they were first bound.
    std::vector<TypeId> GetContracts() const;

    // A new T built by constructor injection from this container, extra arguments filled by
    // type, then its inject method called. The caller owns it.
    template <typename T, typename... TArgs> std::unique_ptr<T> Instantiate(TArgs&&... args);
    // Calls the inject method of an object the container did not make (see Inject.h); does
    // nothing for a type without one.
    template <typename T> void Inject(T& object);

    // --- Signals ---------------------------------------------------------------------------
    SignalBus& GetSignalBus() noexcept { return *_signalBus; }
    template <typename TSignal> void DeclareSignal() { _signalBus->Declare<TSignal>(); }
    void DeclareSignal(TypeId signal) { _signalBus->Declare(signal); }

    // --- Lifetime --------------------------------------------------------------------------
    // Execution order of the concrete type T in every pass, or in one pass (which wins over the
    // order for every pass). Unset orders are 0; a child without an order of its own uses its
    // ancestors'. Orders must be set before the first pass runs.
    template <typename T> void SetExecutionOrder(int order)
    {
        _executionOrders[std::type_index(typeid(T))].Every = order;
    }
    template <typename T> void SetExecutionOrder(LifetimePass pass, int order)
    {
        _executionOrders[std::type_index(typeid(T))].ByPass[static_cast<std::size_t>(pass)] = order;
    }
    int ExecutionOrderOf(const std::type_info& concreteType, LifetimePass pass) const;

    // The passes over this container's own bindings of the lifetime contracts (IInitializable,
    // ITickable, ILateTickable, IFixedTickable, Lifetime::IDisposable, ILateDisposable); a module's
    // objects take part through the contracts its parent routes from it.
    // Initialize (once): makes the NonLazy bindings of this container and of all its descendants,
    // gathers every instance of each lifetime contract, and initializes them. The passes run on
    // what was gathered then (Dispose and LateDispose do nothing when nothing was gathered):
    // Initialize, Tick, LateTick and FixedTick lowest order first; Dispose and LateDispose (once
    // each) highest first; ties in binding order; an object bound under several contracts runs
    // once per pass. Ticks stop after Dispose.
    // An error thrown by one object does not stop the pass: the rest still run and the first
    // error is rethrown at the end, so a failing Dispose never leaves the container half-disposed.
    void Initialize();
    void Tick();
    void LateTick();
    void FixedTick();
    void Dispose();
    void LateDispose();

    // --- Used by the binders and constructor injection --------------------------------------
    // objectType: the type being injected into (empty for a direct request); optional: answer
    // nullptr when nothing matches; localOnly: this container's own bindings only.
    std::shared_ptr<void> ResolveFor(TypeId contract, const std::optional<TypeId>& objectType, bool optional,
                                     bool localOnly);
    std::vector<std::shared_ptr<void>> ResolveAllFor(TypeId contract, const std::optional<TypeId>& objectType,
                                                     bool includeAncestors);
    Detail::Binding& AddBinding(std::unique_ptr<Detail::Binding> binding);

  private:
    struct ExecutionOrders
    {
        std::optional<int> Every;
        std::array<std::optional<int>, 6> ByPass;
    };

    explicit DiContainer(DiContainer* parent);

    template <typename T>
    static std::vector<std::shared_ptr<T>> Cast(std::vector<std::shared_ptr<void>>&& objects)
    {
        std::vector<std::shared_ptr<T>> result;
        result.reserve(objects.size());
        for (auto& object : objects)
        {
            result.push_back(std::static_pointer_cast<T>(std::move(object)));
        }
        return result;
    }

    void Provide(Detail::Binding& binding, TypeId contract, const std::optional<TypeId>& objectType,
                 std::vector<std::shared_ptr<void>>& out);
    std::shared_ptr<void> ProvideOne(Detail::Binding& binding, TypeId contract,
                                     const std::optional<TypeId>& objectType);
    std::shared_ptr<void> ObtainObject(Detail::Binding& binding, InjectContext& context);
    std::shared_ptr<void> CreateObject(Detail::Binding& binding, InjectContext& context);
    void InstantiateNonLazy();

    DiContainer* _parent = nullptr;
    std::vector<std::unique_ptr<Detail::Binding>> _bindings;
    std::unordered_map<TypeId, std::vector<Detail::Binding*>> _byContract;
    std::unordered_map<TypeId, std::shared_ptr<void>> _singles; // by concrete type
    std::unordered_map<std::type_index, ExecutionOrders> _executionOrders;
    std::unique_ptr<SignalBus> _signalBus;
    std::unique_ptr<Detail::LifetimeKernel> _kernel;
    bool _nonLazyDone = false;
    // Declared last: destroyed first, before the objects above that they may use.
    std::vector<std::unique_ptr<DiContainer>> _children;
};
} // namespace Di

#include "runtime/Di/Binders.h"
#include "runtime/Di/Detail/Construction.h"

namespace Di
{
template <typename... TContracts> ContractBinder<TContracts...> DiContainer::Bind()
{
    static_assert(sizeof...(TContracts) > 0, "Bind needs at least one contract");
    static_assert(Detail::AreDistinct<TContracts...>, "a contract is listed twice");
    auto binding = std::make_unique<Detail::Binding>();
    binding->Contracts = {TypeId::Of<TContracts>()...};
    return ContractBinder<TContracts...>(*this, AddBinding(std::move(binding)));
}

template <typename TPool, typename... TContracts>
TypeBinder<TPool> DiContainer::BindMemoryPool(std::size_t initialSize, typename TPool::Factory factory)
{
    return Bind<TPool, TContracts...>().template To<TPool>().OnInstantiated(
        [initialSize, factory = std::move(factory)](InjectContext& context, TPool& pool)
        { pool.Configure(context.Container(), initialSize, factory); });
}

template <typename T, typename... TArgs> std::unique_ptr<T> DiContainer::Instantiate(TArgs&&... args)
{
    static_assert(Detail::AreDistinct<TArgs...>,
                  "extra arguments are matched by type: give each a distinct type");
    const auto arguments = Detail::ArgumentList::Of(std::forward<TArgs>(args)...);
    auto object = Detail::Construct<T, std::unique_ptr<T>>(
        *this, &arguments, [](auto&&... a) { return std::make_unique<T>(std::forward<decltype(a)>(a)...); });
    Detail::InjectMethod(*this, *object);
    return object;
}

template <typename T> void DiContainer::Inject(T& object)
{
    Detail::InjectMethod(*this, object);
}
} // namespace Di
