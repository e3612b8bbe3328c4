/*
 * Swaps the JSON body for MessagePack in both directions: Serialize encodes and wraps a request,
 * and DeserializeResponse unwraps, unpacks and hands the value to the target. Errors from
 * unwrapping or unpacking pass through to the caller.
 */
#include "ThirdParty/WebTools/HttpProxyMessagePack.h"

#include "ThirdParty/WebTools/Lz4Envelope.h"
#include "Tools/WebTools/HttpContentType.h"
#include "Tools/WebTools/HttpHeaderUtils.h"

namespace Vantrel::ThirdParty::WebTools
{
using namespace Tools::WebTools;

HttpHeaders HttpProxyMessagePack::GetHeaders(HttpHeaders headers) const
{
    return HttpHeaderUtils::AddMsgPackHeaders(std::move(headers), *_application);
}

std::optional<std::vector<std::uint8_t>> HttpProxyMessagePack::Serialize(const IRequestPayload* data) const
{
    // No payload gives no body at all, which differs from an empty one.
    if (data == nullptr)
    {
        return std::nullopt;
    }
    return Lz4Envelope::Wrap(data->MessagePackEncoding());
}

void HttpProxyMessagePack::DeserializeResponse(const HttpResponse& response, IResponseTarget& target) const
{
    // The comparison is exact, so a value with a parameter after the media type takes the base
    // class's path.
    if (response.Headers.Get("Content-Type") != HttpContentType::MessagePack)
    {
        HttpProxy::DeserializeResponse(response, target);
        return;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.Body.data());
    const std::vector<std::uint8_t> encoding = Lz4Envelope::Unwrap(std::span(bytes, response.Body.size()));
    // The handle owns the memory behind the unpacked object, so it has to live until
    // FromMessagePack returns.
    const msgpack::object_handle value =
        msgpack::unpack(reinterpret_cast<const char*>(encoding.data()), encoding.size());
    target.FromMessagePack(value.get());
}

} // namespace Vantrel::ThirdParty::WebTools
