/*
 * Keeps the proxy switch and domain in the preferences store and derives the client's proxy from
 * them. Each setter writes its value first and then runs UpdateProxy, which reads the settings
 * back, so the client follows what is stored. A domain that ProxyAddress cannot read yields none,
 * the same value that ResetProxy passes.
 */
#include "Tools/WebTools/NetworkProxy.h"

#include "engine/Storage/PlayerPrefs.h"

#include <curl/curl.h>

namespace Vantrel::Tools::WebTools
{

NetworkProxy::NetworkProxy(std::shared_ptr<Engine::Storage::PlayerPrefs> prefs,
                           std::shared_ptr<IHttpClient> client)
    : _prefs(std::move(prefs)), _client(std::move(client))
{
    UpdateProxy();
}

std::string NetworkProxy::ProxyDomain() const
{
    return _prefs->GetString(std::string(ProxyDomainKey), std::string(FallbackDomain));
}

void NetworkProxy::SetProxyDomain(const std::string& domain)
{
    _prefs->SetString(std::string(ProxyDomainKey), domain);
    UpdateProxy();
}

bool NetworkProxy::IsProxyEnabled() const
{
    return _prefs->GetInt(std::string(IsProxyEnabledKey), 0) == 1;
}

void NetworkProxy::SetIsProxyEnabled(bool enabled)
{
    _prefs->SetInt(std::string(IsProxyEnabledKey), enabled ? 1 : 0);
    UpdateProxy();
}

void NetworkProxy::UpdateProxy()
{
    if (!IsProxyEnabled())
    {
        ResetProxy();
        return;
    }
    _client->SetProxy(ProxyAddress(ProxyDomain()));
}

void NetworkProxy::ResetProxy()
{
    _client->SetProxy(std::nullopt);
}

std::optional<std::string> NetworkProxy::ProxyAddress(std::string_view domain)
{
    std::string address(domain);
    if (address.rfind(DomainPrefix, 0) != 0)
    {
        address.insert(0, DomainPrefix);
    }
    CURLU* url = curl_url();
    if (url == nullptr)
    {
        return std::nullopt;
    }
    const bool parsed = curl_url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
    char* host = nullptr;
    const bool hasHost = parsed && curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
                         host != nullptr && host[0] != '\0';
    // curl_free accepts null, so a failed parse needs no branch of its own here.
    curl_free(host);
    curl_url_cleanup(url);
    return hasHost ? std::optional<std::string>(address) : std::nullopt;
}

} // namespace Vantrel::Tools::WebTools
