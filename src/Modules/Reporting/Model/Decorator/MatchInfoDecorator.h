// Adds the running match's ids to a usage event: "match_id", "layout_id" and "layout_id_raw", read when the
// event is built (empty texts before the first match has set them).
#pragma once

#include "Modules/Match/Module/IMatchInfoProvider.h"
#include "Modules/Reporting/Model/Event/Base/BIEvent.h"

#include <memory>
#include <string_view>

namespace Vantrel::Modules::Reporting::Model::Decorator
{

class MatchInfoDecorator
{
  public:
    static constexpr std::string_view MatchIdKey = "match_id";
    static constexpr std::string_view LayoutIdKey = "layout_id";
    static constexpr std::string_view RawLayoutIdKey = "layout_id_raw";

    explicit MatchInfoDecorator(std::shared_ptr<const Match::Module::IMatchInfoProvider> info)
        : _info(std::move(info))
    {
    }

    Event::Base::BIEvent& Decorate(Event::Base::BIEvent& data) const
    {
        data.TryAdd(std::string(MatchIdKey), _info->MatchId());
        data.TryAdd(std::string(LayoutIdKey), _info->LayoutId());
        data.TryAdd(std::string(RawLayoutIdKey), _info->RawLayoutId());
        return data;
    }

  private:
    std::shared_ptr<const Match::Module::IMatchInfoProvider> _info;
};

} // namespace Vantrel::Modules::Reporting::Model::Decorator
