// IScoreInfoProvider over the match model's score.
#pragma once

#include "Modules/Match/Model/MatchModel.h"
#include "Modules/Match/Module/IScoreInfoProvider.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Match::Interactor
{

class ScoreInfoProvider final : public Module::IScoreInfoProvider
{
  public:
    using Dependencies = Di::Inject<Model::MatchModel>;

    explicit ScoreInfoProvider(std::shared_ptr<const Model::MatchModel> model) : _model(std::move(model)) {}

    // Reads the property off the model at each call and keeps nothing here. Callers get its
    // read-only form.
    Async::ReadOnlyReactiveProperty<int> Score() const override { return _model->Score.AsReadOnly(); }

  private:
    // Points to const, so this class can't change the model; shared ownership keeps the model
    // alive as long as the provider.
    std::shared_ptr<const Model::MatchModel> _model;
};

} // namespace Vantrel::Modules::Match::Interactor
