/*
 * Keeps three reactive properties in step with the stored settings: they start from the model's
 * values, and each toggle then derives the new state from the model, not from the property.
 */
#include "Modules/Settings/Interactor/SettingsInteractor.h"

namespace Vantrel::Modules::Settings::Interactor
{

// The starting values are read through _model because the parameter is empty after the move. A
// switch that was never stored starts from the model's default.
SettingsInteractor::SettingsInteractor(std::shared_ptr<Model::SettingsModel> model)
    : _model(std::move(model)), _isMusicEnabled(_model->IsMusicEnabled()),
      _isSoundsEnabled(_model->IsSoundsEnabled()), _isVibrationEnabled(_model->IsVibrationEnabled())
{
}

bool SettingsInteractor::ToggleMusic()
{
    const bool enabled = !_model->IsMusicEnabled();
    _model->SetIsMusicEnabled(enabled);
    _isMusicEnabled.SetValue(enabled);
    return enabled;
}

bool SettingsInteractor::ToggleSounds()
{
    const bool enabled = !_model->IsSoundsEnabled();
    _model->SetIsSoundsEnabled(enabled);
    _isSoundsEnabled.SetValue(enabled);
    return enabled;
}

bool SettingsInteractor::ToggleVibration()
{
    // Leaves before anything is stored or published, so subscribers hear nothing.
    if (!_model->IsVibrationSupported())
    {
        return false;
    }
    const bool enabled = !_model->IsVibrationEnabled();
    _model->SetIsVibrationEnabled(enabled);
    _isVibrationEnabled.SetValue(enabled);
    return enabled;
}

void SettingsInteractor::Dispose()
{
    _isMusicEnabled.Dispose();
    _isSoundsEnabled.Dispose();
    _isVibrationEnabled.Dispose();
}

} // namespace Vantrel::Modules::Settings::Interactor
