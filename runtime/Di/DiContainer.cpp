/*
 * Stores bindings, finds the one that answers a request, and makes or reuses its object. A request
 * enters through ResolveFor or one of the ResolveAll forms, which walk from this container up
 * through its parents using the _byContract index. Provide then either asks a child container or
 * goes through ProvideOne, ObtainObject and CreateObject, which apply the scope, run the binding's
 * Make and hooks, and cast the result to the contract. Shared objects are kept in _singles or in
 * the binding itself. The lifetime passes are forwarded to the kernel, after the non-lazy bindings
 * have been made.
 */
#include "runtime/Di/DiContainer.h"

#include "runtime/Di/Detail/LifetimeKernel.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace Di
{
namespace
{
std::string Describe(TypeId contract, const std::optional<TypeId>& objectType)
{
    std::string text = "'" + std::string(contract.FullName()) + "'";
    if (objectType)
    {
        text += " for '" + std::string(objectType->FullName()) + "'";
    }
    return text;
}

[[noreturn]] void ThrowNone(TypeId contract, const std::optional<TypeId>& objectType)
{
    throw ResolveError("Unable to resolve " + Describe(contract, objectType) + ": no binding matches");
}

[[noreturn]] void ThrowSeveral(TypeId contract, const std::optional<TypeId>& objectType, std::size_t count)
{
    throw ResolveError("Unable to resolve " + Describe(contract, objectType) +
                       ": more than one binding matches (" + std::to_string(count) + ")");
}

// Marks a binding as making an object, so that a dependency cycle is reported, not recursed.
class CreationGuard
{
  public:
    // If this throws, the destructor doesn't run, so the flag set by the outer guard stays in
    // place. Example: A needs B and B needs A; the second request for A finds A's flag set and
    // throws, and the outer guards clear their flags as the error unwinds.
    CreationGuard(Detail::Binding& binding, TypeId contract) : _binding(binding)
    {
        if (_binding.Creating)
        {
            throw ResolveError("Unable to resolve '" + std::string(contract.FullName()) +
                               "': circular dependency, it is needed while it is being made");
        }
        _binding.Creating = true;
    }
    ~CreationGuard() { _binding.Creating = false; }
    CreationGuard(const CreationGuard&) = delete;
    CreationGuard& operator=(const CreationGuard&) = delete;

  private:
    Detail::Binding& _binding;
};
} // namespace

DiContainer::DiContainer() : DiContainer(nullptr) {}

DiContainer::DiContainer(DiContainer* parent)
    : _parent(parent), _signalBus(std::make_unique<SignalBus>(parent ? parent->_signalBus.get() : nullptr)),
      _kernel(std::make_unique<Detail::LifetimeKernel>(*this))
{
}

DiContainer::~DiContainer()
{
    // Youngest child first, then this container's objects, newest binding first.
    while (!_children.empty())
    {
        _children.pop_back();
    }
    // The kernel's lists share ownership of the gathered objects. They must go first, or dropping
    // a binding below would not release its object.
    _kernel.reset();
    _singles.clear();
    while (!_bindings.empty())
    {
        // Popped one by one from the back, because a vector's own destruction doesn't promise that
        // order.
        _bindings.pop_back();
    }
}

DiContainer& DiContainer::CreateSubContainer()
{
    // The constructor that takes a parent is private, so std::make_unique can't reach it.
    std::unique_ptr<DiContainer> child(new DiContainer(this));
    for (const auto& binding : _bindings)
    {
        if (binding->CopyIntoSubContainers)
        {
            // The child gets a separate binding, so it is looked up, made and cached there and not
            // in this container.
            child->AddBinding(binding->CopyDescription());
        }
    }
    _children.push_back(std::move(child));
    return *_children.back();
}

ErasedContractBinder DiContainer::Bind(std::vector<TypeId> contracts)
{
    // Later code takes Contracts.front() without checking, so an empty list has to be refused
    // here.
    if (contracts.empty())
    {
        throw ResolveError("Bind needs at least one contract");
    }
    auto binding = std::make_unique<Detail::Binding>();
    binding->Contracts = std::move(contracts);
    return ErasedContractBinder(*this, AddBinding(std::move(binding)));
}

Detail::Binding& DiContainer::AddBinding(std::unique_ptr<Detail::Binding> binding)
{
    // Taken before the move. The binding stays at the same heap address when _bindings grows, so
    // this reference and the raw pointers in _byContract remain valid until the destructor removes
    // the binding.
    Detail::Binding& added = *binding;
    _bindings.push_back(std::move(binding));
    for (TypeId contract : added.Contracts)
    {
        _byContract[contract].push_back(&added);
    }
    return added;
}

bool DiContainer::HasBinding(TypeId contract) const
{
    for (const DiContainer* container = this; container; container = container->_parent)
    {
        // Entries are created only by AddBinding, so a key that is present means at least one
        // binding.
        if (container->_byContract.contains(contract))
        {
            return true;
        }
    }
    return false;
}

std::vector<TypeId> DiContainer::GetContracts() const
{
    std::vector<TypeId> contracts;
    std::unordered_set<TypeId> seen;
    for (const auto& binding : _bindings)
    {
        for (TypeId contract : binding->Contracts)
        {
            if (seen.insert(contract).second)
            {
                contracts.push_back(contract);
            }
        }
    }
    return contracts;
}

std::shared_ptr<void> DiContainer::ResolveFor(TypeId contract, const std::optional<TypeId>& objectType,
                                              bool optional, bool localOnly)
{
    // With localOnly the step yields nullptr, so the loop ends after this one container.
    for (DiContainer* container = this; container; container = localOnly ? nullptr : container->_parent)
    {
        const auto found = container->_byContract.find(contract);
        if (found == container->_byContract.end())
        {
            continue;
        }
        // A binding conditioned on the receiver is more specific and wins over unconditioned ones.
        Detail::Binding* match = nullptr;
        // Counts only the candidates of the winning kind. With two unconditioned bindings and then
        // a conditioned one, it goes 1, 2, back to 0, then 1, so the conditioned binding is the
        // single match. An unconditioned binding that follows is skipped.
        std::size_t matches = 0;
        bool conditioned = false;
        for (Detail::Binding* binding : found->second)
        {
            if (!binding->Serves(objectType))
            {
                continue;
            }
            const bool hasCondition = !binding->InjectedInto.empty();
            if (hasCondition && !conditioned)
            {
                conditioned = true;
                matches = 0;
            }
            if (hasCondition == conditioned)
            {
                match = binding;
                ++matches;
            }
        }
        if (matches == 0)
        {
            // Bindings exist here but none serves this receiver, so the search goes on in the
            // parent.
            continue;
        }
        if (matches > 1)
        {
            ThrowSeveral(contract, objectType, matches);
        }
        // An Object source gives exactly one object, so no list is needed. The call is made on the
        // container that holds the binding, so dependencies are looked up from there and not from
        // the requester.
        if (match->Source == Detail::SourceKind::Object)
        {
            return container->ProvideOne(*match, contract, objectType);
        }
        std::vector<std::shared_ptr<void>> objects;
        container->Provide(*match, contract, objectType, objects);
        // A binding to all objects of a child container may yield none, one or several; only one
        // is an answer here.
        if (objects.size() == 1)
        {
            return std::move(objects.front());
        }
        if (objects.size() > 1)
        {
            ThrowSeveral(contract, objectType, objects.size());
        }
        break; // a binding that yields nothing decides as "none"
    }
    if (optional)
    {
        return nullptr;
    }
    ThrowNone(contract, objectType);
}

std::vector<std::shared_ptr<void>> DiContainer::ResolveAllFor(TypeId contract,
                                                              const std::optional<TypeId>& objectType,
                                                              bool includeAncestors)
{
    std::vector<std::shared_ptr<void>> objects;
    for (DiContainer* container = this; container;
         container = includeAncestors ? container->_parent : nullptr)
    {
        const auto found = container->_byContract.find(contract);
        if (found == container->_byContract.end())
        {
            continue;
        }
        // Copy: making an object may add bindings to this container.
        const std::vector<Detail::Binding*> bindings = found->second;
        for (Detail::Binding* binding : bindings)
        {
            // Unlike ResolveFor, conditioned bindings don't push out the others: each binding that
            // serves the request adds its objects.
            if (binding->Serves(objectType))
            {
                container->Provide(*binding, contract, objectType, objects);
            }
        }
    }
    return objects;
}

std::vector<std::shared_ptr<void>> DiContainer::ResolveAll(
    TypeId contract, const std::function<void(std::exception_ptr)>& onError)
{
    std::vector<std::shared_ptr<void>> objects;
    for (DiContainer* container = this; container; container = container->_parent)
    {
        const auto found = container->_byContract.find(contract);
        if (found == container->_byContract.end())
        {
            continue;
        }
        // Copied for the same reason as in ResolveAllFor: the loop must survive bindings added
        // while objects are made.
        const std::vector<Detail::Binding*> bindings = found->second;
        for (Detail::Binding* binding : bindings)
        {
            if (!binding->Serves(std::nullopt))
            {
                continue;
            }
            // Collected separately, so a failing binding adds nothing to the result.
            std::vector<std::shared_ptr<void>> made;
            try
            {
                container->Provide(*binding, contract, std::nullopt, made);
            }
            catch (...)
            {
                onError(std::current_exception());
                continue;
            }
            objects.insert(objects.end(), made.begin(), made.end());
        }
    }
    return objects;
}

std::shared_ptr<void> DiContainer::ResolveBinding(Detail::Binding& binding)
{
    // Compares addresses, not contents: a copy held by a child container is a different binding.
    const bool own = std::any_of(_bindings.begin(), _bindings.end(),
                                 [&binding](const auto& held) { return held.get() == &binding; });
    if (!own || binding.Source != Detail::SourceKind::Object)
    {
        throw ResolveError("ResolveBinding needs a binding of this container that makes or holds an object");
    }
    InjectContext context(*this, binding.Contracts.front(), std::nullopt);
    // Skips the caster that ProvideOne applies, so the pointer is to the bound type itself.
    return ObtainObject(binding, context);
}

void DiContainer::Provide(Detail::Binding& binding, TypeId contract, const std::optional<TypeId>& objectType,
                          std::vector<std::shared_ptr<void>>& out)
{
    switch (binding.Source)
    {
    case Detail::SourceKind::None:
        throw ResolveError("Unable to resolve " + Describe(contract, objectType) +
                           ": its binding was never given a source (To, FromInstance, FromMethod, ...)");
    case Detail::SourceKind::Object:
        out.push_back(ProvideOne(binding, contract, objectType));
        return;
    case Detail::SourceKind::SubContainer:
    case Detail::SourceKind::SubContainerAll:
        break;
    }

    if (binding.Lifetime != Detail::Scope::Transient)
    {
        // Results are cached per contract, since the same child object may need a different
        // pointer for each. An empty list is cached too and counts as an answer.
        for (const auto& [cachedContract, objects] : binding.SubContainerInstances)
        {
            if (cachedContract == contract)
            {
                out.insert(out.end(), objects.begin(), objects.end());
                return;
            }
        }
    }
    std::vector<std::shared_ptr<void>> objects;
    {
        // Covers only the call into the child. If the child's objects ask for this binding again,
        // that is reported as a cycle instead of recursing.
        CreationGuard guard(binding, contract);
        if (binding.Source == Detail::SourceKind::SubContainerAll)
        {
            objects = binding.SubContainer->ResolveAllFor(contract, objectType, false);
        }
        else
        {
            // Looks only in the child's own bindings and throws when there is none, so this branch
            // adds exactly one object.
            objects.push_back(binding.SubContainer->ResolveFor(contract, objectType, false, true));
        }
    }
    out.insert(out.end(), objects.begin(), objects.end());
    if (binding.Lifetime != Detail::Scope::Transient)
    {
        binding.SubContainerInstances.emplace_back(contract, std::move(objects));
    }
}

std::shared_ptr<void> DiContainer::ProvideOne(Detail::Binding& binding, TypeId contract,
                                              const std::optional<TypeId>& objectType)
{
    InjectContext context(*this, contract, objectType);
    const std::shared_ptr<void> object = ObtainObject(binding, context);
    // Casters run parallel to Contracts. The cast is needed because a void pointer carries no
    // type, and a base may lie at a different address than the whole object.
    return binding.Casters[binding.IndexOf(contract)](object);
}

std::shared_ptr<void> DiContainer::ObtainObject(Detail::Binding& binding, InjectContext& context)
{
    switch (binding.Lifetime)
    {
    case Detail::Scope::Transient:
        return CreateObject(binding, context);
    case Detail::Scope::Single:
        if (binding.ConcreteType)
        {
            // References into an unordered_map survive the insertions that making the object may do.
            auto& shared = _singles[*binding.ConcreteType];
            // If making the object throws, the entry stays null and the next request tries again.
            if (!shared)
            {
                shared = CreateObject(binding, context);
            }
            return shared;
        }
        // Without a known concrete type there is no key to share under, so the object is kept per
        // binding.
        [[fallthrough]];
    case Detail::Scope::Cached:
        if (!binding.Instance)
        {
            auto object = CreateObject(binding, context);
            // Stored only once the object is made and its hooks have run, so a failure leaves the
            // binding empty for another try.
            binding.Instance = object;
        }
        return binding.Instance;
    }
    return nullptr;
}

std::shared_ptr<void> DiContainer::CreateObject(Detail::Binding& binding, InjectContext& context)
{
    // Held during the hooks as well: a hook that requests this same binding gets the cycle error.
    CreationGuard guard(binding, context.Contract());
    std::shared_ptr<void> object = binding.Make(context, binding);
    for (auto& hook : binding.OnInstantiated)
    {
        hook(context, object);
    }
    return object;
}

int DiContainer::ExecutionOrderOf(const std::type_info& concreteType, LifetimePass pass) const
{
    const std::type_index key(concreteType);
    for (const DiContainer* container = this; container; container = container->_parent)
    {
        const auto found = container->_executionOrders.find(key);
        if (found == container->_executionOrders.end())
        {
            continue;
        }
        // An order for the pass beats the general one, but only within one container. If a child
        // sets 5 for every pass and its parent sets 2 for Tick, Tick gets 5. If the child sets
        // only Dispose, Tick goes on to the parent and gets 2.
        if (const auto& byPass = found->second.ByPass[static_cast<std::size_t>(pass)])
        {
            return *byPass;
        }
        if (found->second.Every)
        {
            return *found->second.Every;
        }
    }
    return 0;
}

void DiContainer::InstantiateNonLazy()
{
    if (!_nonLazyDone)
    {
        _nonLazyDone = true;
        // By index with the size read each round, because making an object may add bindings; those
        // are visited too, and an iterator would not survive the growth.
        for (std::size_t i = 0; i < _bindings.size(); ++i)
        {
            Detail::Binding& binding = *_bindings[i];
            if (binding.NonLazy)
            {
                std::vector<std::shared_ptr<void>> ignored;
                // Serves isn't asked, so a binding with a receiver condition is made as well. A
                // transient object is released with this list unless something else holds it.
                Provide(binding, binding.Contracts.front(), std::nullopt, ignored);
            }
        }
    }
    // Outside the flag, so a later call still reaches children created since.
    for (std::size_t i = 0; i < _children.size(); ++i)
    {
        _children[i]->InstantiateNonLazy();
    }
}

void DiContainer::Initialize()
{
    // Has to come before the kernel gathers, so that bindings added here while objects are made
    // still get into its lists.
    InstantiateNonLazy();
    _kernel->Initialize();
}

void DiContainer::Tick()
{
    _kernel->Tick();
}

void DiContainer::LateTick()
{
    _kernel->LateTick();
}

void DiContainer::FixedTick()
{
    _kernel->FixedTick();
}

void DiContainer::Dispose()
{
    _kernel->Dispose();
}

void DiContainer::LateDispose()
{
    _kernel->LateDispose();
}
} // namespace Di
