#pragma once

#include "Core/DI/DiContainerExtensions.h"
#include "Core/DI/Installer.h"
#include "runtime/Di/DiContainer.h"
#include "runtime/Di/TypeId.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

// The base of every module installer. A module's services live in a child container of their own;
// the installing (parent) container sees only:
//   - the module's facades (ExposeTypes), resolved from the child;
//   - the six lifetime contracts, routed from the child, so the parent's initialize, tick,
//     late-tick, fixed-tick, dispose and late-dispose passes reach the module's services;
//   - the signals of ExposeSignals, declared in the parent (signals declared with DeclareSignal and
//     not exposed are declared in the child and visible only inside the module);
//   - for the scene component types of InjectedComponents only, the module's internal bindings.
//
//   class TimerModuleInstaller final : public SubContainerInstaller<TimerModuleInstaller>
//   {
//       std::vector<Di::TypeId> ExposeTypes() const override { return {Di::TypeId::Of<ITimerModule>()}; }
//       void InstallBindings(Di::DiContainer& subContainer) override { ... }
//   };
//   TimerModuleInstaller::Install(parent);
//
// A contract in ExposeTypes that the module does not bind fails when the parent first resolves it.

namespace Vantrel::Core::DI
{
template <typename TDerived> class SubContainerInstaller : public Installer<TDerived>
{
  public:
    virtual std::vector<Di::TypeId> ExposeTypes() const = 0;
    virtual std::vector<Di::TypeId> ExposeSignals() const { return {}; }
    virtual std::vector<Di::TypeId> InjectedComponents() const { return {}; }

  protected:
    // The module pattern; modules write their own bindings in InstallBindings(subContainer).
    void InstallBindings() final
    {
        Di::DiContainer& parent = this->Container();
        const std::vector<Di::TypeId> exposed = ExposeTypes();
        Di::DiContainer& child = parent.CreateSubContainer();
        const std::vector<Di::TypeId> inherited = child.GetContracts();

        InstallBindings(child);

        for (Di::TypeId type : exposed)
        {
            parent.Bind({type}).FromSubContainerResolveAll(child).AsCached();
        }
        for (Di::TypeId type : DiContainerExtensions::LifeTimeTypes)
        {
            parent.Bind({type}).FromSubContainerResolveAll(child).AsCached();
        }
        InstallInjectedComponents(child, parent, inherited, exposed);
        InstallSignals(child, parent);
    }

    virtual void InstallBindings(Di::DiContainer& subContainer) = 0;

    template <typename TSignal> void DeclareSignal() { _signals.push_back(Di::TypeId::Of<TSignal>()); }

  private:
    static bool Contains(const std::vector<Di::TypeId>& types, Di::TypeId type)
    {
        return std::find(types.begin(), types.end(), type) != types.end();
    }

    void InstallInjectedComponents(Di::DiContainer& child, Di::DiContainer& parent,
                                   const std::vector<Di::TypeId>& inherited,
                                   const std::vector<Di::TypeId>& exposed) const
    {
        const std::vector<Di::TypeId> receivers = InjectedComponents();
        if (receivers.empty())
        {
            return;
        }
        for (Di::TypeId contract : child.GetContracts())
        {
            if (Contains(inherited, contract) || Contains(exposed, contract))
            {
                continue;
            }
            parent.Bind({contract}).FromSubContainerResolve(child).AsCached().WhenInjectedInto(receivers);
        }
    }

    void InstallSignals(Di::DiContainer& child, Di::DiContainer& parent) const
    {
        const std::vector<Di::TypeId> exposedSignals = ExposeSignals();
        for (Di::TypeId signal : _signals)
        {
            if (!Contains(exposedSignals, signal))
            {
                child.DeclareSignal(signal);
            }
        }
        for (Di::TypeId signal : exposedSignals)
        {
            parent.DeclareSignal(signal);
        }
    }

    std::vector<Di::TypeId> _signals;
};
} // namespace Vantrel::Core::DI
