// Where a request's result goes, erased: the proxy converts a successful response into it. EmptyResult
// reads no body at all; std::string takes the body as text; std::vector<std::uint8_t> the raw body; any
// other type parses the body as JSON, or, for the MessagePack proxy's MessagePack answers, reads the
// decoded value (MessagePackFormat). A body that does not convert throws.
#pragma once

#include "ThirdParty/WebTools/MessagePackFormat.h"
#include "Tools/WebTools/IHttpClient.h"
#include "Tools/WebTools/WireJson.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Vantrel::Tools::WebTools
{

// The result of a request whose answer is not used.
struct EmptyResult
{
};

class IResponseTarget
{
  public:
    virtual ~IResponseTarget() = default;

    virtual bool ReadsBody() const noexcept = 0;
    virtual void FromBody(const HttpResponse& response) = 0;
    virtual void FromMessagePack(const msgpack::object& value) = 0;
};

template <typename T> class ResponseTarget final : public IResponseTarget
{
  public:
    ResponseTarget()
    {
        if constexpr (std::is_same_v<T, EmptyResult>)
        {
            Value.emplace();
        }
    }

    bool ReadsBody() const noexcept override { return !std::is_same_v<T, EmptyResult>; }

    void FromBody(const HttpResponse& response) override
    {
        if constexpr (std::is_same_v<T, EmptyResult>)
        {
            Value.emplace();
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            Value = response.Body;
        }
        else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>)
        {
            Value.emplace(response.Body.begin(), response.Body.end());
        }
        else
        {
            Value = WireJson::parse(response.Body).template get<T>();
        }
    }

    void FromMessagePack(const msgpack::object& value) override
    {
        if constexpr (std::is_same_v<T, EmptyResult>)
        {
            Value.emplace();
        }
        else if constexpr (ThirdParty::WebTools::HasMessagePackForm<T>)
        {
            Value = ThirdParty::WebTools::MessagePackFormat<T>::Read(value);
        }
        else
        {
            throw std::invalid_argument("The result type has no MessagePack form");
        }
    }

    std::optional<T> Value;
};

} // namespace Vantrel::Tools::WebTools
