/*
 * Builds the JSON proxy's header set and hands out the same shared object until a different token
 * is asked for.
 */
#include "Tools/WebTools/HttpProxy.h"

#include "Tools/WebTools/HttpHeaderUtils.h"

namespace Vantrel::Tools::WebTools
{

HeadersPointer HttpProxy::GenerateHeadersWithToken(const std::optional<std::string>& accessToken)
{
    // The null test matters on a first call without a token, when both optionals are empty and
    // compare equal.
    if (!_headers || accessToken != _accessToken)
    {
        _accessToken = accessToken;
        HttpHeaders headers;
        if (accessToken)
        {
            headers.Set("authorization", "Bearer " + *accessToken);
        }
        _headers = std::make_shared<const HttpHeaders>(GetHeaders(std::move(headers)));
    }
    return _headers;
}

HttpHeaders HttpProxy::GetHeaders(HttpHeaders headers) const
{
    return HttpHeaderUtils::AddJsonHeaders(std::move(headers), *_application);
}

} // namespace Vantrel::Tools::WebTools
