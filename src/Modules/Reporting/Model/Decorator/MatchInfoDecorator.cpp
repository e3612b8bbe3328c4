/*
 * Reads the current match's three ids at each call and adds them, an empty id becoming an absent
 * value under a key that is still present.
 */
#include "Modules/Reporting/Model/Decorator/MatchInfoDecorator.h"

#include "Game/Constants/BI.h"

#include <optional>
#include <string>

namespace Vantrel::Modules::Reporting::Model::Decorator
{
namespace
{
// The match's ids are empty until the first match sets them.
std::optional<std::string> ValueOrAbsent(const std::string& text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}
} // namespace

using Property = Game::Constants::BI::Event::Property;

Event::Base::BIEvent& MatchInfoDecorator::Decorate(Event::Base::BIEvent& data) const
{
    // Looked up again for each event, so an event built after a change of match carries the new
    // ids.
    const Match::Module::IMatchInfoProvider& info = _matchModule->Current().Info();
    data.TryAdd(Property::MatchId, ValueOrAbsent(info.MatchId()));
    data.TryAdd(Property::LayoutId, ValueOrAbsent(info.LayoutId()));
    data.TryAdd(Property::RawLayoutId, ValueOrAbsent(info.RawLayoutId()));
    return data;
}

} // namespace Vantrel::Modules::Reporting::Model::Decorator
