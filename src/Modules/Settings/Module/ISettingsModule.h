// The player's three switches as the rest of the game sees them: each a current value plus the
// changes to it (Subscribe, ToStream). Only the settings popup changes them, through the module's
// interactor. The properties end (their streams complete) when the module is disposed.
#pragma once

#include "runtime/Async/ReactiveProperty.h"

namespace Vantrel::Modules::Settings::Module
{

class ISettingsModule
{
  public:
    virtual ~ISettingsModule() = default;

    virtual Async::ReadOnlyReactiveProperty<bool> IsMusicEnabled() const = 0;
    virtual Async::ReadOnlyReactiveProperty<bool> IsSoundsEnabled() const = 0;
    virtual Async::ReadOnlyReactiveProperty<bool> IsVibrationEnabled() const = 0;
};

} // namespace Vantrel::Modules::Settings::Module
