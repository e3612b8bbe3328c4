// The reporting start-up (initialize order -998, before every service of order 0): a new session id, the
// user id kept under "user_id" (a new GUID on the first launch, which also stores "first_launch_date_time"),
// the launch event ("first_app_launch" or "app_launch", with the device properties) and the first-launch
// date (stored now when an older install lacks it). Errors of the storage module are not caught.
#pragma once

#include "Modules/Reporting/Model/ReportingModel.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "Modules/Storage/IStorageModule.h"
#include "engine/Core/Clock.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string_view>

namespace Vantrel::Modules::Reporting::Interactor
{

class InitializeInteractor final : public Di::IInitializable
{
  public:
    static constexpr std::string_view UserIdFallback = "user_id_fallback";

    using Dependencies = Di::Inject<Model::ReportingModel, Storage::IStorageModule, Module::IReportingModule,
                                    Engine::Core::IWallClock>;

    InitializeInteractor(std::shared_ptr<Model::ReportingModel> model,
                         std::shared_ptr<Storage::IStorageModule> storageModule,
                         std::shared_ptr<Module::IReportingModule> reportingModule,
                         std::shared_ptr<Engine::Core::IWallClock> wallClock)
        : _model(std::move(model)), _storageModule(std::move(storageModule)),
          _reportingModule(std::move(reportingModule)), _wallClock(std::move(wallClock))
    {
    }

    void Initialize() override;

  private:
    std::shared_ptr<Model::ReportingModel> _model;
    std::shared_ptr<Storage::IStorageModule> _storageModule;
    std::shared_ptr<Module::IReportingModule> _reportingModule;
    std::shared_ptr<Engine::Core::IWallClock> _wallClock;
};

} // namespace Vantrel::Modules::Reporting::Interactor
