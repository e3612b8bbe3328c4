#pragma once

#include "Core/ApplicationInstaller.h"
#include "Core/IAppFocusListener.h"
#include "Core/IAppPauseListener.h"
#include "Core/Model/IModelRegistry.h"
#include "runtime/Di/DiContainer.h"
#include "runtime/Di/IFixedTickable.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/ILateDisposable.h"
#include "runtime/Di/ILateTickable.h"
#include "runtime/Di/ITickable.h"
#include "runtime/Lifetime/IDisposable.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// Bind helpers used by every installer. Each returns the container's binder, so the caller adds
// the scope, the arguments or the conditions:
//
//   DiContainerExtensions::BindWithLifetime<ITimerModule, TimerModule>(container).AsSingle();
//   DiContainerExtensions::BindModel<ViewModel>(container);
//
// BindWithLifetime binds, besides the given contracts, every lifetime contract the implementation
// implements (initializable, disposable, tickable, late-tickable, fixed-tickable, late-disposable,
// then the pause and focus listeners), so the container's lifetime passes drive it without the
// installer naming them. A pause or focus listener is also bound in the root container, to the
// very instance this binding makes (whatever scope the caller gives it), because ApplicationEvents
// asks the root for listeners: binding one before ApplicationInstaller has published the root is
// an error, and the container bound in must be the root or one of its descendants.
//
// BindModel binds a single instance that is added to the IModelRegistry of the container the
// helper was called on (or an ancestor's) when it is created.

namespace Vantrel::Core::DI
{
namespace Detail
{
template <typename... T> struct TypeList
{
};

// The types of TCandidates that TImpl converts to, each once, in their first order.
template <typename TImpl, typename TKept, typename... TCandidates> struct Implemented;

template <typename TImpl, typename... TKept> struct Implemented<TImpl, TypeList<TKept...>>
{
    using Type = TypeList<TKept...>;
};

template <typename TImpl, typename... TKept, typename TFirst, typename... TRest>
struct Implemented<TImpl, TypeList<TKept...>, TFirst, TRest...>
{
    static constexpr bool Keep =
        std::is_convertible_v<TImpl*, TFirst*> && !(std::is_same_v<TFirst, TKept> || ...);
    using Next = std::conditional_t<Keep, TypeList<TKept..., TFirst>, TypeList<TKept...>>;
    using Type = typename Implemented<TImpl, Next, TRest...>::Type;
};

template <typename TImpl, typename... TCandidates>
using ImplementedBy = typename Implemented<TImpl, TypeList<>, TCandidates...>::Type;

template <typename TImpl, typename... TContracts>
Di::TypeBinder<TImpl> BindList(Di::DiContainer& container, TypeList<TContracts...>)
{
    static_assert(sizeof...(TContracts) > 0, "the implementation implements none of the contracts");
    return container.Bind<TContracts...>().template To<TImpl>();
}

// Binds TListeners in root to the very object that `binding` (of `owner`, a descendant of root)
// makes, whatever else owner binds under the same contracts.
template <typename TImpl, typename... TListeners>
void RouteToBinding(Di::DiContainer& root, Di::DiContainer& owner, Di::Detail::Binding& binding,
                    TypeList<TListeners...>)
{
    root.Bind<TListeners...>()
        .FromMethod([&owner, &binding](const Di::InjectContext&)
                    { return std::static_pointer_cast<TImpl>(owner.ResolveBinding(binding)); })
        .AsCached();
}
} // namespace Detail

class DiContainerExtensions final
{
  public:
    DiContainerExtensions() = delete;

    // The container's lifetime contracts, in this order.
    static constexpr std::array<Di::TypeId, 6> LifeTimeTypes{
        Di::TypeId::Of<Di::IInitializable>(), Di::TypeId::Of<Lifetime::IDisposable>(),
        Di::TypeId::Of<Di::ITickable>(),      Di::TypeId::Of<Di::ILateTickable>(),
        Di::TypeId::Of<Di::IFixedTickable>(), Di::TypeId::Of<Di::ILateDisposable>(),
    };
    // The application listeners that ApplicationEvents reaches through the root container.
    static constexpr std::array<Di::TypeId, 2> LifeTimeExtendedTypes{
        Di::TypeId::Of<IAppPauseListener>(),
        Di::TypeId::Of<IAppFocusListener>(),
    };

    template <typename TType, typename TImplementation>
    static Di::TypeBinder<TImplementation> Bind(Di::DiContainer& container)
    {
        return container.Bind<TType>().template To<TImplementation>();
    }

    template <typename TType1, typename TType2, typename TImplementation>
    static Di::TypeBinder<TImplementation> Bind(Di::DiContainer& container)
    {
        return container.Bind<TType1, TType2>().template To<TImplementation>();
    }

    template <typename TType, typename TImplementation>
    static Di::TypeBinder<TImplementation> BindWithSelf(Di::DiContainer& container)
    {
        return container.Bind<TType, TImplementation>().template To<TImplementation>();
    }

    template <typename TType, typename TImplementation = TType>
    static Di::TypeBinder<TImplementation> BindModel(Di::DiContainer& container)
    {
        return container.Bind<TType>().template To<TImplementation>().AsSingle().OnInstantiated(
            [](Di::InjectContext& context, const std::shared_ptr<TImplementation>& model)
            { context.Container().Resolve<Model::IModelRegistry>()->AddModel(model); });
    }

    template <typename TType, typename TImplementation>
    static Di::TypeBinder<TImplementation> BindWithLifetime(Di::DiContainer& container)
    {
        return BindWithLifeTimeInternal<TImplementation, TType>(container);
    }

    template <typename TType1, typename TType2, typename TImplementation>
    static Di::TypeBinder<TImplementation> BindWithLifetime(Di::DiContainer& container)
    {
        return BindWithLifeTimeInternal<TImplementation, TType1, TType2>(container);
    }

    template <typename TType> static Di::TypeBinder<TType> BindWithLifetime(Di::DiContainer& container)
    {
        return BindWithLifeTimeInternal<TType, TType>(container);
    }

    // The binding serves only injections into T1 or T2.
    template <typename T1, typename T2, typename TBinder> static TBinder WhenInjectedInto(TBinder binder)
    {
        return binder.template WhenInjectedInto<T1, T2>();
    }

  private:
    template <typename TImplementation, typename... TTypes>
    static Di::TypeBinder<TImplementation> BindWithLifeTimeInternal(Di::DiContainer& container)
    {
        using Listeners = Detail::ImplementedBy<TImplementation, IAppPauseListener, IAppFocusListener>;
        constexpr bool listens = !std::is_same_v<Listeners, Detail::TypeList<>>;
        Di::DiContainer* root = ApplicationInstaller::RootContainer();
        if (listens && root == nullptr)
        {
            throw std::logic_error("Cannot bind '" +
                                   std::string(Di::TypeId::Of<TImplementation>().FullName()) +
                                   "' as an application pause or focus listener: no root container has "
                                   "been published (ApplicationInstaller must install first)");
        }
        using Contracts =
            Detail::ImplementedBy<TImplementation, Di::IInitializable, Lifetime::IDisposable, Di::ITickable,
                                  Di::ILateTickable, Di::IFixedTickable, Di::ILateDisposable,
                                  IAppPauseListener, IAppFocusListener, TTypes...>;
        auto binder = Detail::BindList<TImplementation>(container, Contracts{});
        // In the root itself the binding already serves the listeners. Elsewhere the root gets one
        // binding of its own per listener binding, so two listeners of one module stay two.
        if constexpr (listens)
        {
            if (root != &container)
            {
                Detail::RouteToBinding<TImplementation>(*root, container, binder.Target(), Listeners{});
            }
        }
        return binder;
    }
};
} // namespace Vantrel::Core::DI
