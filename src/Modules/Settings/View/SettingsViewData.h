#pragma once

// The settings popup's copy of the three switches.

namespace Vantrel::Modules::Settings::View
{
struct SettingsViewData
{
    bool IsMusicEnabled = true;
    bool IsSoundEnabled = true;
    bool IsVibrationEnabled = true;
};
} // namespace Vantrel::Modules::Settings::View
