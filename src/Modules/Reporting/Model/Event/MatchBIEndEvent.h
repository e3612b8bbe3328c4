// "match_end" of a won match: the match properties, "status" "win", "moves", "scores" and "time" (whole
// seconds rounded half away from zero; empty below half a second).
#pragma once

#include "Modules/Match/Model/MatchResult.h"
#include "Modules/Reporting/Model/Event/Base/MatchBIEvent.h"

namespace Vantrel::Modules::Reporting::Model::Event
{

class MatchBIEndEvent final : public Base::MatchBIEvent
{
  public:
    using MatchBIEvent::MatchBIEvent;

    Base::BIEvent Provide(const Match::Model::MatchResult& resultInfo);
};

} // namespace Vantrel::Modules::Reporting::Model::Event
