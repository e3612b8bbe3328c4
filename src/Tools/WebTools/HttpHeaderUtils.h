// The identification and content headers of the game's requests. Each operation sets its entries (a
// present name keeps its place and takes the new value) in this order and returns the headers:
//   default:      "Client-Version" (the application's version), "X-Unity-Version" (the engine layer's
//                 version), "Client-Platform" (the runtime platform's name, "Android")
//   JSON:         default, "Content-Type" and "Accept" application/json
//   MessagePack:  default, "Accept" and "Content-Type" application/x-msgpack
//   octet stream: default, "Content-Type" application/octet-stream, "Accept" application/json
#pragma once

#include "Tools/WebTools/HttpHeaders.h"

#include <string>

namespace Engine::Platform
{
class Application;
}

namespace Vantrel::Tools::WebTools
{

class HttpHeaderUtils
{
  public:
    HttpHeaderUtils() = delete;

    static HttpHeaders AddDefaultHeaders(HttpHeaders headers,
                                         const Engine::Platform::Application& application);
    static HttpHeaders AddJsonHeaders(HttpHeaders headers, const Engine::Platform::Application& application);
    static HttpHeaders AddMsgPackHeaders(HttpHeaders headers,
                                         const Engine::Platform::Application& application);
    static HttpHeaders AddOctetStreamHeaders(HttpHeaders headers,
                                             const Engine::Platform::Application& application);
};

} // namespace Vantrel::Tools::WebTools
