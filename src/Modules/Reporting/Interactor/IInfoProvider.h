// The identity of the player and of this run, as the reporting start-up settled it (valid once the
// reporting initializer has run, before every service of order 0).
#pragma once

#include "Modules/Storage/DateTime.h"

#include <string>

namespace Vantrel::Modules::Reporting::Interactor
{

class IInfoProvider
{
  public:
    virtual ~IInfoProvider() = default;

    // The session's GUID as 36 lowercase characters.
    virtual std::string SessionId() const = 0;
    virtual const std::string& UserId() const = 0;
    virtual bool IsFirstSession() const = 0;
    // UTC.
    virtual Storage::DateTime FirstLaunchDate() const = 0;
};

} // namespace Vantrel::Modules::Reporting::Interactor
