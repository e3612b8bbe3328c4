/*
 * Turns a type's declared dependency list into a constructor call or an inject method call, with
 * the choices that depend on static types made at compile time. Construct reads the list and hands
 * it to ConstructFrom, which picks how many extra arguments to pass, resolves each dependency
 * through its Dependency specialisation, calls make and checks that no given argument was left
 * over. ConstructorShape supplies the table of workable argument counts. InjectMethod is a
 * separate entry for an object that already exists; it shares the Dependency specialisations but
 * takes no extra arguments.
 */
#pragma once

// Constructor and method injection; included by DiContainer.h after the container is complete.

#include "runtime/Di/Detail/Arguments.h"
#include "runtime/Di/Inject.h"
#include "runtime/Di/ResolveError.h"
#include "runtime/Di/TypeId.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Di::Detail
{
// The largest number of extra constructor parameters after the declared dependencies.
inline constexpr std::size_t MaxExtraParameters = 6;

// How each entry of Dependencies is resolved (Type, held until the constructor runs) and handed
// to the constructor (Pass, as Passed). Reference and pointer entries keep what they resolved alive
// beside the made object (KeepsAlive).
template <typename D> struct Dependency
{
    using Type = std::shared_ptr<D>;
    using Passed = std::shared_ptr<D>;
    static constexpr bool KeepsAlive = false;
    static Type Resolve(DiContainer& container, TypeId objectType)
    {
        // The cast from void is unchecked, so the erased pointer must already point at the D
        // subobject; the casters made at bind time see to that.
        return std::static_pointer_cast<D>(container.ResolveFor(TypeId::Of<D>(), objectType, false, false));
    }
    // Leaves held null, so each held value can be passed only once.
    static Passed Pass(Type& held) { return std::move(held); }
};

template <typename D> struct Dependency<All<D>>
{
    using Type = std::vector<std::shared_ptr<D>>;
    using Passed = Type;
    static constexpr bool KeepsAlive = false;
    static Type Resolve(DiContainer& container, TypeId objectType)
    {
        auto objects = container.ResolveAllFor(TypeId::Of<D>(), objectType, true);
        Type result;
        result.reserve(objects.size());
        for (auto& object : objects)
        {
            result.push_back(std::static_pointer_cast<D>(std::move(object)));
        }
        return result;
    }
    static Passed Pass(Type& held) { return std::move(held); }
};

template <typename D> struct Dependency<D&>
{
    using Type = std::shared_ptr<D>;
    using Passed = D&;
    static constexpr bool KeepsAlive = true;
    static Type Resolve(DiContainer& container, TypeId objectType)
    {
        // Drops const for the lookup only: a dependency on const Foo& asks for the contract Foo
        // and receives it as const.
        return std::static_pointer_cast<D>(
            container.ResolveFor(TypeId::Of<std::remove_cv_t<D>>(), objectType, false, false));
    }
    static Passed Pass(Type& held) { return *held; }
};

template <typename D> struct Dependency<D*>
{
    using Type = std::shared_ptr<D>;
    using Passed = D*;
    static constexpr bool KeepsAlive = true;
    static Type Resolve(DiContainer& container, TypeId objectType)
    {
        return Dependency<D&>::Resolve(container, objectType);
    }
    static Passed Pass(Type& held) { return held.get(); }
};

template <typename T> inline constexpr bool IsSharedPtr = false;
template <typename T> inline constexpr bool IsSharedPtr<std::shared_ptr<T>> = true;

// A type without a nested Dependencies counts as having none, so its constructor can take extra
// arguments only.
template <typename T> struct DependenciesOf
{
    using Type = Inject<>;
};
template <typename T>
requires requires
{
    typename T::Dependencies;
}
struct DependenciesOf<T>
{
    using Type = typename T::Dependencies;
};

// Ignores the index; it exists so that expanding a pack of K indices yields K slots.
template <typename T, std::size_t> using SlotFor = ArgumentSlot<T>;

template <typename T, typename TDependencies> struct ConstructorShape;

template <typename T, typename... D> struct ConstructorShape<T, Inject<D...>>
{
    // Tests the number of extras, not their types: a slot offers a conversion to nearly every
    // type, so a mismatch shows only when the slot is converted during construction.
    template <std::size_t... I> static constexpr bool TakesExtras(std::index_sequence<I...>)
    {
        return std::is_constructible_v<T, typename Dependency<D>::Passed..., SlotFor<T, I>...>;
    }

    // Viable[k]: T can be built from its dependencies followed by k extra arguments.
    static constexpr auto Viable = []<std::size_t... K>(std::index_sequence<K...>)
    {
        return std::array<bool, sizeof...(K)>{TakesExtras(std::make_index_sequence<K>{})...};
    }
    (std::make_index_sequence<MaxExtraParameters + 1>{});

    static constexpr bool Any = []
    {
        for (bool viable : Viable)
        {
            if (viable)
            {
                return true;
            }
        }
        return false;
    }();
};

// True if some count from 0 to 6 extras works, so an injectable type may still be impossible to
// build without arguments.
template <typename T>
inline constexpr bool IsInjectable =
    !std::is_abstract_v<T> && ConstructorShape<T, typename DependenciesOf<T>::Type>::Any;

// The unnamed Inject parameter serves only to deduce D.
template <typename T, typename TResult, typename TMake, typename... D>
TResult ConstructFrom(Inject<D...>, DiContainer& container, const ArgumentList* arguments, TMake&& make)
{
    using Shape = ConstructorShape<T, Inject<D...>>;
    const TypeId objectType = TypeId::Of<T>();
    const std::size_t given = arguments ? arguments->Size() : 0;

    // The most extra parameters that the given arguments can fill; leftovers are an error below.
    std::optional<std::size_t> extras;
    // Keeps the last viable count not above given. With 2 arguments and constructors taking 0 or 1
    // extras, it settles on 1, and CheckAllUsed then reports the argument left over.
    for (std::size_t k = 0; k < Shape::Viable.size() && k <= given; ++k)
    {
        if (Shape::Viable[k])
        {
            extras = k;
        }
    }
    if (!extras)
    {
        throw ResolveError("No constructor of '" + std::string(objectType.FullName()) +
                           "' takes its dependencies followed by at most " + std::to_string(given) +
                           " extra arguments");
    }

    // Braced initialisation resolves the dependencies left to right, so creation order is stable.
    std::tuple<typename Dependency<D>::Type...> dependencies{
        Dependency<D>::Resolve(container, objectType)...};
    // All slots share this cursor by pointer, so it must outlive the call to make.
    ArgumentCursor cursor(arguments, objectType);
    TResult result{};
    [&]<std::size_t... K>(std::index_sequence<K...>)
    {
        (
            [&]
            {
                // Turns the run-time count into a compile-time one: of the seven expansions only
                // the one equal to extras runs. Calls for counts that are not viable would not
                // compile, so they are discarded here.
                if constexpr (Shape::Viable[K])
                {
                    if (*extras == K)
                    {
                        result = [&]<std::size_t... I>(std::index_sequence<I...>)
                        {
                            return std::apply(
                                [&](auto&... dependency) {
                                    return make(Dependency<D>::Pass(dependency)...,
                                                SlotFor<T, I>{&cursor}...);
                                },
                                dependencies);
                        }
                        (std::make_index_sequence<K>{});
                    }
                }
            }(),
            ...);
    }
    (std::make_index_sequence<MaxExtraParameters + 1>{});
    // Can run only after construction, since an argument is marked as used when its slot converts.
    // If it throws, the new object is released.
    cursor.CheckAllUsed();
    if constexpr ((Dependency<D>::KeepsAlive || ...))
    {
        static_assert(IsSharedPtr<TResult>,
                      "reference and pointer dependencies are for objects the container makes and owns");
        // The object and what it refers to in one block; the object goes first.
        using Element = typename TResult::element_type;
        // A pair destroys its second member before its first, so the object's destructor can still
        // use its references. The result is copied, not moved, because its pointer is read next.
        auto block =
            std::make_shared<std::pair<decltype(dependencies), TResult>>(std::move(dependencies), result);
        Element* object = result.get();
        // Aliasing constructor: callers see the object, but each copy of the pointer owns the
        // whole block and with it the dependencies.
        return TResult(std::move(block), object);
    }
    else
    {
        return result;
    }
}

// Builds a T from its declared dependencies (resolved in container, T as the receiving type) and
// the extra arguments; make receives the constructor arguments and returns a TResult.
template <typename T, typename TResult, typename TMake>
TResult Construct(DiContainer& container, const ArgumentList* arguments, TMake&& make)
{
    static_assert(!std::is_abstract_v<T>,
                  "an abstract type cannot be instantiated: bind it To<> an implementation");
    static_assert(
        ConstructorShape<T, typename DependenciesOf<T>::Type>::Any,
        "no constructor takes the declared Dependencies (each as std::shared_ptr, All<> as a vector, "
        "T& and T* as themselves) "
        "followed by at most six extra arguments");
    return ConstructFrom<T, TResult>(typename DependenciesOf<T>::Type{}, container, arguments,
                                     std::forward<TMake>(make));
}

template <typename T, typename... D> void CallInjectMethod(Inject<D...>, DiContainer& container, T& object)
{
    // The object is given by plain reference, so there is no owning block here in which to keep a
    // referenced dependency alive.
    static_assert(!(Dependency<D>::KeepsAlive || ...),
                  "an inject method takes its dependencies as std::shared_ptr or All<>");
    const TypeId objectType = TypeId::Of<T>();
    std::tuple<typename Dependency<D>::Type...> dependencies{
        Dependency<D>::Resolve(container, objectType)...};
    std::apply([&](auto&... dependency) { object.Construct(std::move(dependency)...); }, dependencies);
}

// Does nothing for a type without a nested InjectMethod; otherwise that type must be an Inject
// list matching the parameters of the object's Construct method.
template <typename T> void InjectMethod(DiContainer& container, T& object)
{
    if constexpr (requires { typename T::InjectMethod; })
    {
        CallInjectMethod(typename T::InjectMethod{}, container, object);
    }
}
} // namespace Di::Detail
