// Routes all HTTP traffic through a debugging proxy when the developer switch says so. Both settings live
// directly in the preferences store (not through the storage module): "ProxyDomain" (text, default
// FallbackDomain) and "IsProxyEnabled" (an integer, 1 meaning on, anything else off). The setting is applied
// to the HTTP client when the object is made (at start-up) and again whenever either value is changed: on
// with a domain that reads as an http address ("http://" is put in front unless it is there), the client
// goes through it; off, or with a domain that does not read as an address, the client connects directly.
// Nothing is logged. Main thread only.
#pragma once

#include "Core/DevOptions/INetworkProxySettings.h"
#include "Tools/WebTools/IHttpClient.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Storage
{
class PlayerPrefs;
}

namespace Vantrel::Tools::WebTools
{

class NetworkProxy final : public Core::DevOptions::INetworkProxySettings
{
  public:
    static constexpr std::string_view DomainPrefix = "http://";
    static constexpr std::string_view FallbackDomain = "127.0.0.1:8888";
    static constexpr std::string_view ProxyDomainKey = "ProxyDomain";
    static constexpr std::string_view IsProxyEnabledKey = "IsProxyEnabled";

    using Dependencies = Di::Inject<Engine::Storage::PlayerPrefs, IHttpClient>;

    NetworkProxy(std::shared_ptr<Engine::Storage::PlayerPrefs> prefs, std::shared_ptr<IHttpClient> client);

    std::string ProxyDomain() const override;
    void SetProxyDomain(const std::string& domain) override;
    bool IsProxyEnabled() const override;
    void SetIsProxyEnabled(bool enabled) override;

    void UpdateProxy();
    void ResetProxy();

    // The proxy address of a domain, or none when it does not read as an http address.
    static std::optional<std::string> ProxyAddress(std::string_view domain);

  private:
    std::shared_ptr<Engine::Storage::PlayerPrefs> _prefs;
    std::shared_ptr<IHttpClient> _client;
};

} // namespace Vantrel::Tools::WebTools
