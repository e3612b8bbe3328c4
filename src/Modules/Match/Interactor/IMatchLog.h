// Where the match engine writes its log lines; the game's logger stands behind it once wired.
#pragma once

#include <string_view>

namespace Vantrel::Modules::Match::Interactor
{

class IMatchLog
{
  public:
    virtual ~IMatchLog() = default;
    virtual void Debug(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
};

} // namespace Vantrel::Modules::Match::Interactor
