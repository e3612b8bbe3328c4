// One logical request across its attempts: its number, the attempt (0 for the first send, one more for
// each failure), the method, the address, the data (none for a GET) and the headers (may be none).
#pragma once

#include "Tools/WebTools/HttpHeaders.h"
#include "Tools/WebTools/IHttpClient.h"
#include "Tools/WebTools/RequestPayload.h"

#include <memory>
#include <string>

namespace Vantrel::Tools::WebTools
{

using HeadersPointer = std::shared_ptr<const HttpHeaders>;

struct RequestData
{
    int CurrentId = 0;
    int Attempt = 0;
    HttpMethod MethodType = HttpMethod::Get;
    std::string Url;
    PayloadPointer Data;
    HeadersPointer Headers;
};

} // namespace Vantrel::Tools::WebTools
