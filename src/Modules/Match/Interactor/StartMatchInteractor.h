// Starts a match: loads the deal (the one asked for, or a random one of the player's level), then replaces
// everything of the previous match: ids, table, a fresh match clock, rules, both histories; score and move
// count go back to 0, the slow-play penalty starts on the new clock, and "match_start" is reported.
//
// A new player gets easy deals until three matches have been won, regular ones afterwards. Starting while
// a match runs first stops that match's penalty loop and disposes its clock (the game finishes a match
// before the next, so this is logged as a warning).
#pragma once

#include "Core/Logger/IULogger.h"
#include "Game/Layout/LayoutProvider.h"
#include "Modules/Match/Interactor/Rules/MoveRules.h"
#include "Modules/Match/Interactor/WinConditions/AllCardsInFoundationsWinCondition.h"
#include "Modules/Match/Model/MatchModel.h"
#include "Modules/Match/Model/TableFactory.h"
#include "Modules/Match/Score/Interactor/ScoreInteractor.h"
#include "Modules/Reporting/Module/IReportingModule.h"
#include "Modules/Storage/IStorageModule.h"
#include "Modules/Timer/ITimerModule.h"
#include "runtime/Async/Task.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace Vantrel::Modules::Match::Interactor
{

class IStartMatchInteractor
{
  public:
    virtual ~IStartMatchInteractor() = default;
    // Fails, with the model as it was, when no deal can be loaded.
    virtual Async::Task<> StartMatch(std::string layoutId) = 0;
};

class StartMatchInteractor final : public IStartMatchInteractor
{
  public:
    static constexpr std::string_view GameplayTimerId = "gameplayTimer";
    // Won matches from which on the random deals are regular ones.
    static constexpr int RegularLayoutsThreshold = 3;

    using Dependencies =
        Di::Inject<Model::MatchModel, Game::Layout::ILayoutProvider, Score::Interactor::IScoreInteractor,
                   Timer::ITimerModule, Model::ITableFactory, Core::Logger::IULogger, Storage::IStorageModule,
                   Reporting::Module::IReportingModule>;

    StartMatchInteractor(std::shared_ptr<Model::MatchModel> model,
                         std::shared_ptr<Game::Layout::ILayoutProvider> layoutProvider,
                         std::shared_ptr<Score::Interactor::IScoreInteractor> scoreInteractor,
                         std::shared_ptr<Timer::ITimerModule> timerModule,
                         std::shared_ptr<const Model::ITableFactory> tableFactory,
                         std::shared_ptr<Core::Logger::IULogger> logger,
                         std::shared_ptr<Storage::IStorageModule> storageModule,
                         std::shared_ptr<Reporting::Module::IReportingModule> reportingModule);

    Async::Task<> StartMatch(std::string layoutId) override;

    // 32 lowercase hexadecimal digits in groups 8-4-4-4-12, a random (version 4) GUID.
    static std::string NewMatchId(std::mt19937_64& random);

  private:
    Async::Task<Model::CardsLayout> LoadLayout(const std::string& layoutId);
    void SetUp(const Model::CardsLayout& layout);

    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<Model::MatchModel> _model;
    std::unique_ptr<Rules::MoveRules> _defaultRules;
    std::shared_ptr<Timer::ITimerModule> _timerModule;
    std::shared_ptr<const Model::ITableFactory> _tableFactory;
    std::shared_ptr<Storage::IStorageModule> _storageModule;
    std::shared_ptr<Reporting::Module::IReportingModule> _reportingModule;
    std::shared_ptr<Game::Layout::ILayoutProvider> _layoutProvider;
    std::shared_ptr<Score::Interactor::IScoreInteractor> _scoreInteractor;
    WinConditions::AllCardsInFoundationsWinCondition _defaultWinCondition;
    std::mt19937_64 _idRandom;
};

} // namespace Vantrel::Modules::Match::Interactor
