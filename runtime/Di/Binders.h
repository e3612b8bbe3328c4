#pragma once

// The fluent binders returned by DiContainer::Bind; included by DiContainer.h. A binder is a
// small value that edits the binding it was made for, so it may be copied and kept.
//
//   container.Bind<IMoveEmitter>().To<MoveEmitter>().AsSingle();
//   container.Bind<IStorage, IFlushable>().To<Storage>().WithArguments(path).AsCached().NonLazy();
//   container.Bind<ILogger>().FromMethod([](const InjectContext& c) { ... }).AsTransient();
//   parent.Bind({contract}).FromSubContainerResolveAll(child).AsCached();

#include "runtime/Di/Detail/Arguments.h"
#include "runtime/Di/Detail/Binding.h"
#include "runtime/Di/Detail/Construction.h"
#include "runtime/Di/InjectContext.h"
#include "runtime/Di/TypeId.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Di
{
class DiContainer;

// Scope and options, shared by every binder that has a source.
template <typename TSelf> class BindingOptions
{
  public:
    TSelf AsTransient() { return SetScope(Detail::Scope::Transient); }
    TSelf AsCached() { return SetScope(Detail::Scope::Cached); }
    TSelf AsSingle() { return SetScope(Detail::Scope::Single); }

    TSelf CopyIntoAllSubContainers()
    {
        _binding->CopyIntoSubContainers = true;
        return Self();
    }
    TSelf NonLazy()
    {
        _binding->NonLazy = true;
        return Self();
    }
    template <typename... TReceivers> TSelf WhenInjectedInto()
    {
        return WhenInjectedInto(std::vector<TypeId>{TypeId::Of<TReceivers>()...});
    }
    TSelf WhenInjectedInto(std::vector<TypeId> receivers)
    {
        _binding->InjectedInto.insert(_binding->InjectedInto.end(), receivers.begin(), receivers.end());
        return Self();
    }

    // The binding this binder edits (see DiContainer::ResolveBinding).
    Detail::Binding& Target() const noexcept { return *_binding; }

  protected:
    BindingOptions(DiContainer& container, Detail::Binding& binding)
        : _container(&container), _binding(&binding)
    {
    }

    DiContainer* _container;
    Detail::Binding* _binding;

  private:
    TSelf SetScope(Detail::Scope scope)
    {
        _binding->Lifetime = scope;
        return Self();
    }
    TSelf Self() const { return static_cast<const TSelf&>(*this); }
};

// After FromSubContainerResolve / FromSubContainerResolveAll.
class SubContainerBinder final : public BindingOptions<SubContainerBinder>
{
  public:
    SubContainerBinder(DiContainer& container, Detail::Binding& binding) : BindingOptions(container, binding)
    {
    }
};

// Options of a binding that makes or holds objects of type TProvided.
template <typename TProvided, typename TSelf> class ObjectBinderBase : public BindingOptions<TSelf>
{
  public:
    // hook(InjectContext&, TProvided&) or hook(InjectContext&, const std::shared_ptr<TProvided>&);
    // runs each time the binding makes an object (once for cached and single scopes), before the
    // object is handed out. Hooks run in the order they were added.
    template <typename THook> TSelf OnInstantiated(THook hook)
    {
        this->_binding->OnInstantiated.push_back(
            [hook = std::move(hook)](InjectContext& context, const Detail::Erased& object) mutable
            {
                if constexpr (std::is_invocable_v<THook&, InjectContext&, TProvided&>)
                {
                    hook(context, *static_cast<TProvided*>(object.get()));
                }
                else
                {
                    static_assert(
                        std::is_invocable_v<THook&, InjectContext&, const std::shared_ptr<TProvided>&>,
                        "the hook takes (InjectContext&, T&) or (InjectContext&, const shared_ptr<T>&)");
                    hook(context, std::static_pointer_cast<TProvided>(object));
                }
            });
        return static_cast<const TSelf&>(*this);
    }

  protected:
    using BindingOptions<TSelf>::BindingOptions;
};

// After FromInstance or FromMethod.
template <typename TProvided>
class ObjectBinder final : public ObjectBinderBase<TProvided, ObjectBinder<TProvided>>
{
  public:
    ObjectBinder(DiContainer& container, Detail::Binding& binding)
        : ObjectBinderBase<TProvided, ObjectBinder<TProvided>>(container, binding)
    {
    }
};

// After To<TImpl>(): the object is built by constructor injection.
template <typename TImpl> class TypeBinder final : public ObjectBinderBase<TImpl, TypeBinder<TImpl>>
{
  public:
    TypeBinder(DiContainer& container, Detail::Binding& binding)
        : ObjectBinderBase<TImpl, TypeBinder<TImpl>>(container, binding)
    {
    }

    // Extra constructor arguments, matched to the parameters after the dependencies by type
    // (each argument must have a type of its own). Copies are kept by the binding.
    template <typename... TArgs> TypeBinder WithArguments(TArgs&&... args)
    {
        static_assert(Detail::AreDistinct<TArgs...>,
                      "extra arguments are matched by type: give each a distinct type");
        this->_binding->Arguments = std::make_shared<const Detail::ArgumentList>(
            Detail::ArgumentList::Of(std::forward<TArgs>(args)...));
        return *this;
    }
};

namespace Detail
{
template <typename TProvided, typename... TContracts>
void SetObjectSource(Binding& binding, Binding::Create make)
{
    static_assert((std::is_convertible_v<TProvided*, TContracts*> && ...),
                  "the bound type does not derive from every contract");
    binding.Source = SourceKind::Object;
    binding.Casters = {&CastTo<TProvided, TContracts>...};
    binding.Make = std::move(make);
}

inline void SetSubContainerSource(Binding& binding, DiContainer& child, bool all)
{
    binding.Source = all ? SourceKind::SubContainerAll : SourceKind::SubContainer;
    binding.SubContainer = &child;
}
} // namespace Detail

// Returned by Bind(std::vector<TypeId>): only sources that need no static type. The typed
// ContractBinder adds the sources that do.
class ErasedContractBinder
{
  public:
    ErasedContractBinder(DiContainer& container, Detail::Binding& binding)
        : _container(&container), _binding(&binding)
    {
    }

    // The child's one object of the requested contract (from the child's own bindings).
    SubContainerBinder FromSubContainerResolve(DiContainer& child)
    {
        Detail::SetSubContainerSource(*_binding, child, false);
        return SubContainerBinder(*_container, *_binding);
    }
    // Every object of the requested contract that the child's own bindings make (maybe none).
    SubContainerBinder FromSubContainerResolveAll(DiContainer& child)
    {
        Detail::SetSubContainerSource(*_binding, child, true);
        return SubContainerBinder(*_container, *_binding);
    }

  protected:
    DiContainer* _container;
    Detail::Binding* _binding;
};

// Returned by Bind<TContracts...>(): choose where the objects come from.
template <typename... TContracts> class ContractBinder : public ErasedContractBinder
{
  public:
    using ErasedContractBinder::ErasedContractBinder;

    template <typename TImpl> TypeBinder<TImpl> To()
    {
        static_assert(!std::is_abstract_v<TImpl>, "To<> needs a concrete type");
        Detail::SetObjectSource<TImpl, TContracts...>(
            *_binding,
            [](InjectContext& context, const Detail::Binding& binding) -> Detail::Erased
            {
                return Detail::Construct<TImpl, std::shared_ptr<TImpl>>(
                    context.Container(), binding.Arguments.get(),
                    [](auto&&... a) { return std::make_shared<TImpl>(std::forward<decltype(a)>(a)...); });
            });
        _binding->ConcreteType = TypeId::Of<TImpl>();
        return TypeBinder<TImpl>(*_container, *_binding);
    }

    // Bind<T>().ToSelf() is Bind<T>().To<T>().
    auto ToSelf() requires(sizeof...(TContracts) == 1) { return To<TContracts...>(); }

    template <typename TImpl> ObjectBinder<TImpl> FromInstance(std::shared_ptr<TImpl> instance)
    {
        if (!instance)
        {
            throw ResolveError("FromInstance was given no object for '" +
                               std::string(TypeId::Of<TImpl>().FullName()) + "'");
        }
        Detail::SetObjectSource<TImpl, TContracts...>(
            *_binding, [instance = std::shared_ptr<void>(std::move(instance))](
                           InjectContext&, const Detail::Binding&) { return instance; });
        return ObjectBinder<TImpl>(*_container, *_binding);
    }

    // method(const InjectContext&) returns a std::shared_ptr to an object of every contract; a
    // null result is a ResolveError.
    template <typename TMethod> auto FromMethod(TMethod method)
    {
        using Result = std::invoke_result_t<TMethod&, const InjectContext&>;
        using Provided = typename Result::element_type;
        Detail::SetObjectSource<Provided, TContracts...>(
            *_binding,
            [method = std::move(method)](InjectContext& context,
                                         const Detail::Binding&) mutable -> Detail::Erased
            {
                std::shared_ptr<Provided> object = method(static_cast<const InjectContext&>(context));
                if (!object)
                {
                    throw ResolveError("The factory method bound to '" +
                                       std::string(context.Contract().FullName()) + "' returned no object");
                }
                return object;
            });
        return ObjectBinder<Provided>(*_container, *_binding);
    }
};

} // namespace Di
