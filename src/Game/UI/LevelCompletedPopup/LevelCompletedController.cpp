/*
 * Turns a finished match into the data its popup displays, updating the stored bests on the way.
 * Show sends the match report, lets RecordResult compare and store, then passes the outcome to the
 * view and returns the view's task. The storage and reporting modules from Construct are used
 * without a check, so Construct must come first.
 */
#include "Game/UI/LevelCompletedPopup/LevelCompletedController.h"

#include "Game/Constants/StorageConstants.h"
#include "Modules/Reporting/Model/Event/Base/BIEvent.h"
#include "Modules/Reporting/Model/Event/MatchBIEndEvent.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Game::UI::LevelCompletedPopup
{
namespace
{
using Keys = Game::Constants::StorageConstants::MatchResult;
// Marks a best value that was not stored yet. It converts to float exactly, so the equality test
// on the best time is reliable.
constexpr int None = -1;
constexpr double SecondsPerMinute = 60.0;
} // namespace

void LevelCompletedController::Construct(
    std::shared_ptr<Modules::ViewModule::IControllerRegistry> registry,
    std::shared_ptr<Modules::Storage::IStorageModule> storageModule,
    std::shared_ptr<Modules::Reporting::Module::IReportingModule> reportingModule)
{
    Controller::Construct(std::move(registry));
    _storageModule = std::move(storageModule);
    _reportingModule = std::move(reportingModule);
}

Async::Task<GameScreen::NewGameType> LevelCompletedController::Show(
    Modules::Match::Model::MatchResult resultInfo)
{
    _reportingModule->Report(Modules::Reporting::Model::Event::Base::BIEvent::Create<
                                 Modules::Reporting::Model::Event::MatchBIEndEvent>()
                                 .Provide(resultInfo));
    LevelCompletedViewData viewData = RecordResult(resultInfo);
    ILevelCompletedPopup* popup = View();
    // The check comes after reporting and storing, so both have already happened when this throws.
    if (popup == nullptr)
    {
        throw std::logic_error("The level-completed controller has no popup beside it");
    }
    return popup->Show(viewData);
}

LevelCompletedViewData LevelCompletedController::RecordResult(
    const Modules::Match::Model::MatchResult& result)
{
    const std::string movesKey(Keys::BestMoves);
    const std::string scoreKey(Keys::BestScore);
    const std::string timeKey(Keys::BestTime);
    // The old bests are read into locals before any write; the returned data uses these, so a new
    // record appears next to the value it beat.
    const int bestMoves = _storageModule->Get<int>(movesKey, None);
    const int bestScore = _storageModule->Get<int>(scoreKey, None);
    const float bestTime = _storageModule->Get<float>(timeKey, static_cast<float>(None));

    bool movesRecord = false;
    bool scoreRecord = false;
    bool timeRecord = false;
    // For a deal that is not scorable nothing is written and the three flags stay false. The
    // records are independent: with bests of 120 moves and 500 points, a win in 110 moves with 500
    // points stores the moves and leaves the score alone.
    if (result.IsScorable)
    {
        // The test for None is needed because no real move count is less than -1, so a first
        // result would otherwise not be stored.
        movesRecord = bestMoves == None || result.Moves < bestMoves;
        if (movesRecord)
        {
            _storageModule->Set<int>(movesKey, result.Moves);
        }
        scoreRecord = bestScore == None || result.Score > bestScore;
        if (scoreRecord)
        {
            _storageModule->Set<int>(scoreKey, result.Score);
        }
        // Storage keeps minutes while the result counts seconds: 150 seconds become 2.5. The best
        // time is multiplied back by 60 for the popup below.
        const double minutes = result.Time.count() / SecondsPerMinute;
        timeRecord = bestTime == static_cast<float>(None) || minutes < static_cast<double>(bestTime);
        if (timeRecord)
        {
            _storageModule->Set<float>(timeKey, static_cast<float>(minutes));
        }
    }

    LevelCompletedViewData data;
    data.IsScorable = result.IsScorable;
    data.Moves = {result.Moves, bestMoves, movesRecord};
    data.Score = {result.Score, bestScore, scoreRecord};
    data.Time = {result.Time, std::chrono::duration<double>(static_cast<double>(bestTime) * SecondsPerMinute),
                 timeRecord};
    return data;
}
} // namespace Vantrel::Game::UI::LevelCompletedPopup
