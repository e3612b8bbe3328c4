// Finishing a game: "new_deal_click" or "new_game_replay_click" with the match properties and "source"
// ("winpopup" after a win, "ingame" from the play chooser). A reason outside the enumeration raises
// Extensions::ArgumentOutOfRangeError for "reason".
#pragma once

#include "Modules/Match/Model/EndGameReason.h"
#include "Modules/Reporting/Model/Event/Base/MatchBIEvent.h"

namespace Vantrel::Modules::Reporting::Model::Event
{

class EndGameReasonBIEvent final : public Base::MatchBIEvent
{
  public:
    using MatchBIEvent::MatchBIEvent;

    Base::BIEvent Provide(Match::Model::EndGameReason reason);
};

} // namespace Vantrel::Modules::Reporting::Model::Event
