// Custom keys attached to the analytics service's crash reports.
#pragma once

#include <string>

namespace Vantrel::ThirdParty::AnalyticsPlatform
{

class ICrashKeys
{
  public:
    virtual ~ICrashKeys() = default;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

} // namespace Vantrel::ThirdParty::AnalyticsPlatform
