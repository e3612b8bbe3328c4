#pragma once

#include <string>

// The debugging-proxy settings of the HTTP layer, as the debug page edits them. The HTTP layer owns
// and stores them (and applies a change at once); the debug page only reads and writes through this.

namespace Vantrel::Core::DevOptions
{
class INetworkProxySettings
{
  public:
    virtual ~INetworkProxySettings() = default;
    virtual std::string ProxyDomain() const = 0;
    virtual void SetProxyDomain(const std::string& domain) = 0;
    virtual bool IsProxyEnabled() const = 0;
    virtual void SetIsProxyEnabled(bool enabled) = 0;
};
} // namespace Vantrel::Core::DevOptions
