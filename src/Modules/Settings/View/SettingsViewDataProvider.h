/*
 * Copies the switches out of the shared model into a plain struct at each Provide call, so the
 * popup holds a snapshot that later model changes do not reach.
 */
#pragma once

#include "Modules/Settings/Model/SettingsModel.h"
#include "Modules/Settings/View/ISettingsViewDataProvider.h"
#include "runtime/Di/Inject.h"

#include <memory>

// ISettingsViewDataProvider over the module's settings model.

namespace Vantrel::Modules::Settings::View
{
class SettingsViewDataProvider final : public ISettingsViewDataProvider
{
  public:
    using Dependencies = Di::Inject<Model::SettingsModel>;
    explicit SettingsViewDataProvider(std::shared_ptr<Model::SettingsModel> model) : _model(std::move(model))
    {
    }

    SettingsViewData Provide() override
    {
        // Filled by position, so the order must follow SettingsViewData's fields; swapped bools
        // would still compile.
        return SettingsViewData{_model->IsMusicEnabled(), _model->IsSoundsEnabled(),
                                _model->IsVibrationEnabled()};
    }

  private:
    std::shared_ptr<Model::SettingsModel> _model;
};
} // namespace Vantrel::Modules::Settings::View
