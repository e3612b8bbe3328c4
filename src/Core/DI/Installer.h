#pragma once

#include "runtime/Di/DiContainer.h"

#include <stdexcept>
#include <utility>

// The base of every installer: one unit of bindings, run on one container. A derived installer
// writes its bindings in InstallBindings() against Container(); callers run it with
// TDerived::Install(container, constructorArgs...), which also makes nesting installers one line:
//
//   void DynamicInstaller::InstallBindings() { SignalBusWrapperInstaller::Install(Container()); }

namespace Vantrel::Core::DI
{
class InstallerBase
{
  public:
    InstallerBase() = default;
    InstallerBase(const InstallerBase&) = delete;
    InstallerBase& operator=(const InstallerBase&) = delete;
    virtual ~InstallerBase() = default;

    // Runs InstallBindings with Container() set to container.
    void InstallOn(Di::DiContainer& container)
    {
        _container = &container;
        struct Reset
        {
            Di::DiContainer*& Field;
            ~Reset() { Field = nullptr; }
        } reset{_container};
        InstallBindings();
    }

  protected:
    // The container being installed into; only valid inside InstallBindings.
    Di::DiContainer& Container() const
    {
        if (_container == nullptr)
        {
            throw std::logic_error("An installer's container is only available while it installs");
        }
        return *_container;
    }

    virtual void InstallBindings() = 0;

  private:
    Di::DiContainer* _container = nullptr;
};

template <typename TDerived> class Installer : public InstallerBase
{
  public:
    template <typename... TArgs> static void Install(Di::DiContainer& container, TArgs&&... args)
    {
        TDerived installer(std::forward<TArgs>(args)...);
        installer.InstallOn(container);
    }
};
} // namespace Vantrel::Core::DI
