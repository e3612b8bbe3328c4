// IMatchInfoProvider over the match model: every property reads the model as it stands.
#pragma once

#include "Modules/Match/Model/MatchModel.h"
#include "Modules/Match/Module/IMatchInfoProvider.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Match::Interactor
{

// Shares ownership of the model and the score provider, so both live at least as long as this
// object. Nothing is cached: a getter called after a new match starts shows the new match.
class MatchInfoProvider final : public Module::IMatchInfoProvider
{
  public:
    using Dependencies = Di::Inject<Model::MatchModel, Module::IScoreInfoProvider>;

    MatchInfoProvider(std::shared_ptr<const Model::MatchModel> model,
                      std::shared_ptr<const Module::IScoreInfoProvider> score)
        : _model(std::move(model)), _score(std::move(score))
    {
    }

    bool IsMatchStarted() const override { return _model->IsMatchStarted; }
    // Not owning, and null while the model has no table. Fetch it again after a new match starts,
    // since the table may have been replaced.
    const Model::ITable* Table() const override { return _model->Table.get(); }
    // A reference into the model, so the text seen through it changes when the model's id does.
    const std::string& LayoutId() const override { return _model->LayoutId; }
    const std::string& MatchId() const override { return _model->MatchId; }
    const std::string& RawLayoutId() const override { return _model->LayoutRawId; }
    std::shared_ptr<Timer::IEndlessTimer> Timer() const override { return _model->Timer; }
    const Model::IMoveHistory& History() const override { return _model->Move.History; }
    Async::ReadOnlyReactiveProperty<int> Moves() const override
    {
        return _model->Move.MovesCount.AsReadOnly();
    }
    const Module::IScoreInfoProvider& Score() const override { return *_score; }
    // Worked out from the table on each call; without a win condition or a table the answer is
    // false and neither pointer is followed.
    bool IsVictory() const override
    {
        return _model->WinCondition != nullptr && _model->Table != nullptr &&
               _model->WinCondition->IsVictory(*_model->Table);
    }
    bool IsLastMove() const override { return IsVictory(); }

  private:
    std::shared_ptr<const Model::MatchModel> _model;
    std::shared_ptr<const Module::IScoreInfoProvider> _score;
};

} // namespace Vantrel::Modules::Match::Interactor
