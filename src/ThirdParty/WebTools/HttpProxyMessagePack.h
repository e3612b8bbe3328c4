// The MessagePack proxy: bodies are the MessagePack form of the data (MessagePackFormat.h) in the LZ4
// envelope; "Accept" and "Content-Type" application/x-msgpack after the identification headers. An answer
// whose "Content-Type" is exactly application/x-msgpack is read as an envelope (or a plain MessagePack
// value); any other answer by the JSON proxy's rules. A request that expects no result reads no answer.
#pragma once

#include "ThirdParty/WebTools/IHttpProxyMessagePack.h"
#include "Tools/WebTools/HttpProxy.h"

namespace Vantrel::ThirdParty::WebTools
{

class HttpProxyMessagePack final : public Tools::WebTools::HttpProxy, public virtual IHttpProxyMessagePack
{
  public:
    using HttpProxy::HttpProxy;

  protected:
    Tools::WebTools::HttpHeaders GetHeaders(Tools::WebTools::HttpHeaders headers) const override;
    std::optional<std::vector<std::uint8_t>> Serialize(
        const Tools::WebTools::IRequestPayload* data) const override;
    void DeserializeResponse(const Tools::WebTools::HttpResponse& response,
                             Tools::WebTools::IResponseTarget& target) const override;
};

} // namespace Vantrel::ThirdParty::WebTools
