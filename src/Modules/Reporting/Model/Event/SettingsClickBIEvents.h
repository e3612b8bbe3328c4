// The settings toggles: "settings_music_click", "settings_sound_click" and "settings_vibrate_click", each
// with the base properties and "toggle" ("on" when the switch is now on, else "off").
#pragma once

#include "Modules/Reporting/Model/Event/Base/DefaultBIEvent.h"

#include <string_view>

namespace Vantrel::Modules::Reporting::Model::Event
{

class SettingsToggleBIEvent : public Base::DefaultBIEvent
{
  public:
    Base::BIEvent Provide(bool toggleResult);

  protected:
    SettingsToggleBIEvent(std::shared_ptr<Decorator::BaseInfoDecorator> baseInfo, std::string_view eventName)
        : DefaultBIEvent(std::move(baseInfo)), _eventName(eventName)
    {
    }

  private:
    std::string_view _eventName;
};

class SettingsMusicClickBIEvent final : public SettingsToggleBIEvent
{
  public:
    explicit SettingsMusicClickBIEvent(std::shared_ptr<Decorator::BaseInfoDecorator> baseInfo);
};

class SettingsSoundClickBIEvent final : public SettingsToggleBIEvent
{
  public:
    explicit SettingsSoundClickBIEvent(std::shared_ptr<Decorator::BaseInfoDecorator> baseInfo);
};

class SettingsVibrateClickReportBIEvent final : public SettingsToggleBIEvent
{
  public:
    explicit SettingsVibrateClickReportBIEvent(std::shared_ptr<Decorator::BaseInfoDecorator> baseInfo);
};

} // namespace Vantrel::Modules::Reporting::Model::Event
