/*
 * Checks how the stored proxy settings become the proxy URL handed to the HTTP client, using a
 * client that only remembers it, and how texts with broken UTF-8 are repaired and cut.
 */
#include "Tools/WebTools/NetworkProxy.h"
#include "Tools/WebTools/Utf8Text.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Storage/PlayerPrefs.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Vantrel::Tests::WebTools
{
namespace
{
using namespace Tools::WebTools;

class ProxySettingClient final : public IHttpClient
{
  public:
    HttpRequestHandle Send(HttpRequest, Callback) override { return {}; }
    void SetProxy(std::optional<std::string> proxyUrl) override { Current = std::move(proxyUrl); }
    std::optional<std::string> Proxy() const override { return Current; }
    // Starts with a text that is no valid result, so a NetworkProxy that applied nothing when made
    // would be noticed.
    std::optional<std::string> Current = "unset";
};

TEST(NetworkProxyTest, TheStoredSwitchAndDomainDecideTheClientsProxy)
{
    // The process id keeps test processes that run at the same time out of each other's store.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tavik-proxy-" + std::to_string(getpid()));
    Engine::Diagnostics::EngineLog log;
    auto prefs = std::make_shared<Engine::Storage::PlayerPrefs>(folder, log);
    auto client = std::make_shared<ProxySettingClient>();
    NetworkProxy proxy(prefs, client);
    EXPECT_EQ(client->Current, std::nullopt) << "applied when made; off by default";
    EXPECT_EQ(proxy.ProxyDomain(), "127.0.0.1:8888");

    const struct
    {
        int Stored;
        const char* Domain;
        std::optional<std::string> Proxy;
    } cases[] = {
        {1, "10.0.0.5:8080", "http://10.0.0.5:8080"},
        {1, "http://10.0.0.5:8080", "http://10.0.0.5:8080"},
        {2, "10.0.0.5:8080", std::nullopt},
        {0, "10.0.0.5:8080", std::nullopt},
        {1, "http://", std::nullopt},
        {1, "bad host:port:x", std::nullopt},
    };
    for (const auto& c : cases)
    {
        // The switch is written straight to the store, and the SetProxyDomain call after it makes
        // the proxy apply both values.
        prefs->SetInt("IsProxyEnabled", c.Stored);
        proxy.SetProxyDomain(c.Domain);
        EXPECT_EQ(client->Current, c.Proxy) << c.Stored << " " << c.Domain;
        // A malformed domain does not turn the switch off: it still reads as on although the
        // client got no proxy.
        EXPECT_EQ(proxy.IsProxyEnabled(), c.Stored == 1);
    }
    proxy.SetIsProxyEnabled(true);
    EXPECT_EQ(prefs->GetInt("IsProxyEnabled"), 1);
    EXPECT_EQ(prefs->GetString("ProxyDomain"), "bad host:port:x") << "kept as given, in the store itself";
}

TEST(Utf8TextTest, InvalidBytesBecomeReplacementCharactersAndCutsKeepWholeCodePoints)
{
    const struct
    {
        std::string Text;
        std::size_t Limit;
        std::string Expected;
    } cases[] = {
        {"plain", 10, "plain"},
        {"h\xc3\xa9llo", 2, "h\xc3\xa9"},
        {"\xe2\x82\xac\xe2\x82\xac", 1, "\xe2\x82\xac"},
        {"a\xff"
         "b",
         10,
         "a\xef\xbf\xbd"
         "b"},
        {"\xc3", 5, "\xef\xbf\xbd"},
        {"\xed\xa0\x80", 5, "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xf0\x9f\x83\x8f card", 1, "\xf0\x9f\x83\x8f"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Utf8Text::Cut(c.Text, c.Limit), c.Expected) << c.Text;
        EXPECT_TRUE(Utf8Text::IsValid(Utf8Text::Sanitize(c.Text)));
    }
}
} // namespace
} // namespace Vantrel::Tests::WebTools
