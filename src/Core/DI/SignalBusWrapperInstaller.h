#pragma once

#include "Core/DI/Installer.h"

#include <string_view>

// Binds ISignalBus in the container and, as a copy, in every child container made afterwards:
// each container's ISignalBus fronts that container's own bus. The buses are late-disposed at
// order -999, after every other late-disposable of order 0. Installed once, in the root.

namespace Vantrel::Core::DI
{
class SignalBusWrapperInstaller final : public Installer<SignalBusWrapperInstaller>
{
  public:
    static constexpr int LateDisposeOrder = -999;
    static constexpr std::string_view InstalledTwiceMessage =
        "Detected multiple ISignalBus bindings. SignalBusWrapperInstaller should only be installed once";

  protected:
    void InstallBindings() override;
};
} // namespace Vantrel::Core::DI
