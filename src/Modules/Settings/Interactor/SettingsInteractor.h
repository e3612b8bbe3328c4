// The switches as reactive properties over the settings model; disposing ends them for every
// subscriber.
#pragma once

#include "Modules/Settings/Interactor/ISettingsInteractor.h"
#include "Modules/Settings/Model/SettingsModel.h"
#include "runtime/Di/Inject.h"
#include "runtime/Lifetime/IDisposable.h"

#include <memory>

namespace Vantrel::Modules::Settings::Interactor
{

// Holds the live state of the three switches on top of the settings model, which does the storing.
// The properties are handed out by mutable reference: a value set directly on one reaches its
// subscribers but not the model, and only the toggles update both. The references are valid only
// as long as this object lives.
class SettingsInteractor final : public ISettingsInteractor, public Lifetime::IDisposable
{
  public:
    using Dependencies = Di::Inject<Model::SettingsModel>;

    explicit SettingsInteractor(std::shared_ptr<Model::SettingsModel> model);

    Async::ReactiveProperty<bool>& IsMusicEnabled() override { return _isMusicEnabled; }
    Async::ReactiveProperty<bool>& IsSoundsEnabled() override { return _isSoundsEnabled; }
    Async::ReactiveProperty<bool>& IsVibrationEnabled() override { return _isVibrationEnabled; }
    bool ToggleMusic() override;
    bool ToggleSounds() override;
    bool ToggleVibration() override;

    void Dispose() override;

  private:
    // Must stay declared before the properties: members are initialised in declaration order, and
    // theirs read from it.
    std::shared_ptr<Model::SettingsModel> _model;
    Async::ReactiveProperty<bool> _isMusicEnabled;
    Async::ReactiveProperty<bool> _isSoundsEnabled;
    Async::ReactiveProperty<bool> _isVibrationEnabled;
};

} // namespace Vantrel::Modules::Settings::Interactor
