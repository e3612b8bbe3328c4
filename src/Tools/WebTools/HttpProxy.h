// The JSON proxy: bodies as JSON text (or bytes as they are), "Content-Type" and "Accept"
// application/json after the identification headers. The headers are built on first use, once the proxy
// is complete, so a derived proxy's own headers are the ones sent.
#pragma once

#include "Tools/WebTools/BaseHttpProxy.h"
#include "Tools/WebTools/IHttpProxy.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine::Platform
{
class Application;
}

namespace Vantrel::Tools::WebTools
{

class HttpProxy : public BaseHttpProxy, public virtual IHttpProxy
{
  public:
    using Dependencies = Di::Inject<IHttpClient, Engine::Platform::Application>;

    HttpProxy(std::shared_ptr<IHttpClient> client,
              std::shared_ptr<const Engine::Platform::Application> application)
        : BaseHttpProxy(std::move(client)), _application(std::move(application))
    {
    }

    HeadersPointer GenerateHeadersWithToken(const std::optional<std::string>& accessToken) override;

  protected:
    // This proxy's headers added to `headers`.
    virtual HttpHeaders GetHeaders(HttpHeaders headers) const;

    std::shared_ptr<const Engine::Platform::Application> _application;

  private:
    std::optional<std::string> _accessToken;
    HeadersPointer _headers;
};

} // namespace Vantrel::Tools::WebTools
