// Finishes the running match: disposes its clock, which ends the slow-play penalty, and marks it as over.
// The table, ids, histories, score and move count stay readable until the next start. Finishing when no
// match runs changes nothing and is logged as a warning.
#pragma once

#include "Core/Logger/IULogger.h"
#include "Modules/Match/Model/EndGameReason.h"
#include "Modules/Match/Model/MatchModel.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Match::Interactor
{

class IFinishMatchInteractor
{
  public:
    virtual ~IFinishMatchInteractor() = default;
    virtual void FinishMatch(Model::EndGameReason reason) = 0;
};

class FinishMatchInteractor final : public IFinishMatchInteractor
{
  public:
    using Dependencies = Di::Inject<Model::MatchModel, Core::Logger::IULogger>;

    FinishMatchInteractor(std::shared_ptr<Model::MatchModel> model,
                          std::shared_ptr<Core::Logger::IULogger> logger)
        : _model(std::move(model)), _logger(std::move(logger))
    {
    }

    // The reason is not used here.
    void FinishMatch(Model::EndGameReason reason) override;

  private:
    std::shared_ptr<Model::MatchModel> _model;
    std::shared_ptr<Core::Logger::IULogger> _logger;
};

} // namespace Vantrel::Modules::Match::Interactor
