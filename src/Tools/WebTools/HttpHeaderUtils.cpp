/*
 * Stamps the game's identification onto a header list and, in the content variants, the type of
 * body sent and of answer accepted. The list is taken by value and handed back, so callers keep
 * their own copy unless they move it in. Each content variant runs AddDefaultHeaders first, so on
 * an empty list the identification entries lead.
 */
#include "Tools/WebTools/HttpHeaderUtils.h"

#include "BuildSettings.h"
#include "Tools/WebTools/HttpContentType.h"
#include "engine/Platform/Application.h"

namespace Vantrel::Tools::WebTools
{

HttpHeaders HttpHeaderUtils::AddDefaultHeaders(HttpHeaders headers,
                                               const Engine::Platform::Application& application)
{
    headers.Set("Client-Version", application.Version());
    headers.Set("X-Unity-Version", std::string(BuildSettings::EngineVersion));
    headers.Set("Client-Platform", std::string(Engine::Platform::NameOf(application.Platform())));
    return headers;
}

// A caller's own value for these names is replaced: "content-type" passed in as text/plain comes
// back as application/json, in the same place and under the caller's spelling.
HttpHeaders HttpHeaderUtils::AddJsonHeaders(HttpHeaders headers,
                                            const Engine::Platform::Application& application)
{
    headers = AddDefaultHeaders(std::move(headers), application);
    headers.Set("Content-Type", std::string(HttpContentType::Json));
    headers.Set("Accept", std::string(HttpContentType::Json));
    return headers;
}

HttpHeaders HttpHeaderUtils::AddMsgPackHeaders(HttpHeaders headers,
                                               const Engine::Platform::Application& application)
{
    headers = AddDefaultHeaders(std::move(headers), application);
    headers.Set("Accept", std::string(HttpContentType::MessagePack));
    headers.Set("Content-Type", std::string(HttpContentType::MessagePack));
    return headers;
}

HttpHeaders HttpHeaderUtils::AddOctetStreamHeaders(HttpHeaders headers,
                                                   const Engine::Platform::Application& application)
{
    headers = AddDefaultHeaders(std::move(headers), application);
    headers.Set("Content-Type", std::string(HttpContentType::OctetStream));
    headers.Set("Accept", std::string(HttpContentType::Json));
    return headers;
}

} // namespace Vantrel::Tools::WebTools
