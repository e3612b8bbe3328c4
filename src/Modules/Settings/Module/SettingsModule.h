// The settings facade: the interactor's switches, seen read-only.
#pragma once

#include "Modules/Settings/Interactor/ISettingsInteractor.h"
#include "Modules/Settings/Module/ISettingsModule.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Settings::Module
{

// Narrows the interactor's mutable switches to read-only views, so that holders can read and
// subscribe but not set. It keeps no switch state of its own: each call asks the interactor for
// its property and wraps it, so a view follows every toggle made there. Disposal is also left to
// the interactor, which owns the properties.
class SettingsModule final : public ISettingsModule
{
  public:
    using Dependencies = Di::Inject<Interactor::ISettingsInteractor>;

    explicit SettingsModule(std::shared_ptr<Interactor::ISettingsInteractor> interactor)
        : _interactor(std::move(interactor))
    {
    }

    Async::ReadOnlyReactiveProperty<bool> IsMusicEnabled() const override
    {
        return _interactor->IsMusicEnabled().AsReadOnly();
    }
    Async::ReadOnlyReactiveProperty<bool> IsSoundsEnabled() const override
    {
        return _interactor->IsSoundsEnabled().AsReadOnly();
    }
    Async::ReadOnlyReactiveProperty<bool> IsVibrationEnabled() const override
    {
        return _interactor->IsVibrationEnabled().AsReadOnly();
    }

  private:
    std::shared_ptr<Interactor::ISettingsInteractor> _interactor;
};

} // namespace Vantrel::Modules::Settings::Module
