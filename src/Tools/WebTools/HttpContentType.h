// The content types the HTTP layer sends and accepts.
#pragma once

#include <string_view>

namespace Vantrel::Tools::WebTools
{

struct HttpContentType
{
    static constexpr std::string_view MessagePack = "application/x-msgpack";
    static constexpr std::string_view Json = "application/json";
    static constexpr std::string_view OctetStream = "application/octet-stream";
};

} // namespace Vantrel::Tools::WebTools
