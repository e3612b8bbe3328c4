/*
 * Maps each switch to one named stored property and supplies the default for when nothing is
 * stored. The name in a getter and its setter must match, or a saved value is not read back.
 */
#include "Modules/Settings/Model/SettingsModel.h"

#include "engine/Platform/Haptics.h"

namespace Vantrel::Modules::Settings::Model
{

SettingsModel::SettingsModel(std::shared_ptr<Storage::IStorageModule> storage,
                             std::shared_ptr<Engine::Platform::Haptics> haptics)
    : StorageModelBase(std::move(storage)), _haptics(std::move(haptics))
{
}

bool SettingsModel::IsMusicEnabled()
{
    return GetProperty(true, "IsMusicEnabled");
}

void SettingsModel::SetIsMusicEnabled(bool value)
{
    SetProperty(value, "IsMusicEnabled");
}

bool SettingsModel::IsSoundsEnabled()
{
    return GetProperty(true, "IsSoundsEnabled");
}

void SettingsModel::SetIsSoundsEnabled(bool value)
{
    SetProperty(value, "IsSoundsEnabled");
}

bool SettingsModel::IsVibrationEnabled()
{
    // Support only serves as the default: a stored true is returned even where
    // IsVibrationSupported gives false.
    return GetProperty(IsVibrationSupported(), "IsVibrationEnabled");
}

void SettingsModel::SetIsVibrationEnabled(bool value)
{
    SetProperty(value, "IsVibrationEnabled");
}

bool SettingsModel::IsVibrationSupported() const
{
    return _haptics->SupportsVibration();
}

} // namespace Vantrel::Modules::Settings::Model
