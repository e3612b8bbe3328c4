// Adds the running match's ids, read when the event is built: "match_id", "layout_id" and "layout_id_raw".
// Before the first match has set them the three keys are present with absent values.
#pragma once

#include "Modules/Match/Module/IMatchModule.h"
#include "Modules/Reporting/Model/Decorator/IEventInfoDecorator.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Reporting::Model::Decorator
{

class MatchInfoDecorator final : public IEventInfoDecorator
{
  public:
    using Dependencies = Di::Inject<Match::Module::IMatchModule>;

    explicit MatchInfoDecorator(std::shared_ptr<Match::Module::IMatchModule> matchModule)
        : _matchModule(std::move(matchModule))
    {
    }

    Event::Base::BIEvent& Decorate(Event::Base::BIEvent& data) const override;

  private:
    std::shared_ptr<Match::Module::IMatchModule> _matchModule;
};

} // namespace Vantrel::Modules::Reporting::Model::Decorator
