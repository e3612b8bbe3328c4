#pragma once

#include "Modules/Settings/View/SettingsViewData.h"

// Reads the three switches from the settings model for the popup.

namespace Vantrel::Modules::Settings::View
{
class ISettingsViewDataProvider
{
  public:
    virtual ~ISettingsViewDataProvider() = default;
    virtual SettingsViewData Provide() = 0;
};
} // namespace Vantrel::Modules::Settings::View
