#pragma once

#include "Game/UI/LevelCompletedPopup/ILevelCompletedController.h"
#include "Game/UI/LevelCompletedPopup/ILevelCompletedPopup.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "Modules/Storage/IStorageModule.h"
#include "Modules/ViewModule/Controller.h"
#include "runtime/Di/Inject.h"

#include <memory>

// The level-completed popup as the victory flow reaches it. Show reports "match_end" for the
// result, reads the best results ("best_moves", "best_score" and "best_time" in minutes; -1, the
// fallback, for none) and, for a deal that keeps records, marks and stores each new one: fewer
// moves, a higher score, a shorter time (compared with the stored single-precision minutes, so an
// equal time can count again when the stored value was rounded up); equal values are no record.
// The popup then shows the values read before this win and completes with the player's choice.

namespace Vantrel::Game::UI::LevelCompletedPopup
{
class LevelCompletedController final : public Modules::ViewModule::Controller<ILevelCompletedPopup>,
                                       public ILevelCompletedController
{
  public:
    using InjectMethod =
        Di::Inject<Modules::ViewModule::IControllerRegistry, Modules::Storage::IStorageModule,
                   Modules::Reporting::Module::IReportingModule>;
    void Construct(std::shared_ptr<Modules::ViewModule::IControllerRegistry> registry,
                   std::shared_ptr<Modules::Storage::IStorageModule> storageModule,
                   std::shared_ptr<Modules::Reporting::Module::IReportingModule> reportingModule);
    void InjectDependencies(Di::DiContainer& container) override { container.Inject(*this); }

    Async::Task<GameScreen::NewGameType> Show(Modules::Match::Model::MatchResult resultInfo) override;

    // What the popup is shown for a result, storing the new records of a scorable one.
    LevelCompletedViewData RecordResult(const Modules::Match::Model::MatchResult& result);

  private:
    std::shared_ptr<Modules::Storage::IStorageModule> _storageModule;
    std::shared_ptr<Modules::Reporting::Module::IReportingModule> _reportingModule;
};
} // namespace Vantrel::Game::UI::LevelCompletedPopup
