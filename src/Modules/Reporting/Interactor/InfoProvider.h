// IInfoProvider over the reporting model.
#pragma once

#include "Modules/Reporting/Interactor/IInfoProvider.h"
#include "Modules/Reporting/Model/ReportingModel.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Reporting::Interactor
{

// Reads the shared reporting model at each call and caches nothing, so later changes to the model
// show through.
class InfoProvider final : public IInfoProvider
{
  public:
    using Dependencies = Di::Inject<Model::ReportingModel>;

    explicit InfoProvider(std::shared_ptr<const Model::ReportingModel> model) : _model(std::move(model)) {}

    // The text is built from the GUID on each call, hence the return by value.
    std::string SessionId() const override { return _model->SessionId.ToString(); }
    // Refers to the model's own string, so it lives no longer than the model.
    const std::string& UserId() const override { return _model->UserId; }
    bool IsFirstSession() const override { return _model->IsFirstSession; }
    Storage::DateTime FirstLaunchDate() const override { return _model->FirstLaunchDate; }

  private:
    std::shared_ptr<const Model::ReportingModel> _model;
};

} // namespace Vantrel::Modules::Reporting::Interactor
