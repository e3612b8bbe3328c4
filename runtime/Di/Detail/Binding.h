#pragma once

#include "runtime/Di/InjectContext.h"
#include "runtime/Di/TypeId.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The record behind one Bind statement. Object bindings make (or hold) one object of their
// provided type and hand it out through a caster per contract, made at bind time from the static
// types, so an implementation bound under several interfaces is always cast correctly.
// Sub-container bindings ask a child container for the requested contract instead.

namespace Di
{
class DiContainer;

namespace Detail
{
class ArgumentList;

using Erased = std::shared_ptr<void>;
// Turns a pointer to the provided object into a pointer to one of its contracts.
using Caster = Erased (*)(const Erased&);

template <typename TProvided, typename TContract> Erased CastTo(const Erased& provided)
{
    return std::shared_ptr<TContract>(std::static_pointer_cast<TProvided>(provided));
}

enum class Scope
{
    Transient,
    Cached,
    Single,
};

enum class SourceKind
{
    None, // Bind<...>() without To/From...: resolving it is an error
    Object,
    SubContainer,
    SubContainerAll,
};

struct Binding
{
    using Create = std::function<Erased(InjectContext&, const Binding&)>;
    using Hook = std::function<void(InjectContext&, const Erased&)>;

    std::vector<TypeId> Contracts;
    SourceKind Source = SourceKind::None;
    Scope Lifetime = Scope::Transient;

    // Object bindings.
    std::vector<Caster> Casters; // parallel to Contracts
    Create Make;
    std::optional<TypeId> ConcreteType; // set by To<T>(): single bindings of one type share their object
    std::shared_ptr<const ArgumentList> Arguments;
    std::vector<Hook> OnInstantiated;

    // Sub-container bindings.
    DiContainer* SubContainer = nullptr;

    std::vector<TypeId> InjectedInto; // empty: every request
    bool CopyIntoSubContainers = false;
    bool NonLazy = false;

    // State, never copied.
    Erased Instance;
    std::vector<std::pair<TypeId, std::vector<Erased>>> SubContainerInstances;
    bool Creating = false;

    std::unique_ptr<Binding> CopyDescription() const
    {
        auto copy = std::make_unique<Binding>();
        copy->Contracts = Contracts;
        copy->Source = Source;
        copy->Lifetime = Lifetime;
        copy->Casters = Casters;
        copy->Make = Make;
        copy->ConcreteType = ConcreteType;
        copy->Arguments = Arguments;
        copy->OnInstantiated = OnInstantiated;
        copy->SubContainer = SubContainer;
        copy->InjectedInto = InjectedInto;
        copy->CopyIntoSubContainers = CopyIntoSubContainers;
        copy->NonLazy = NonLazy;
        return copy;
    }

    std::size_t IndexOf(TypeId contract) const
    {
        for (std::size_t i = 0; i < Contracts.size(); ++i)
        {
            if (Contracts[i] == contract)
            {
                return i;
            }
        }
        return Contracts.size();
    }

    bool Serves(const std::optional<TypeId>& objectType) const
    {
        if (InjectedInto.empty())
        {
            return true;
        }
        if (!objectType)
        {
            return false;
        }
        for (TypeId type : InjectedInto)
        {
            if (type == *objectType)
            {
                return true;
            }
        }
        return false;
    }
};
} // namespace Detail
} // namespace Di
