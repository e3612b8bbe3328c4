// The data of a request, erased: what a proxy needs to turn it into a body. Made from the caller's value
// by MakePayload: a null pointer, an empty optional or nullptr is no data (a POST without a body); a
// std::vector<std::uint8_t> is sent as it is; any other value is written as JSON (nlohmann's to_json
// for WireJson) or MessagePack (MessagePackFormat), whichever the proxy speaks. A value without the form
// asked for fails that request with std::invalid_argument.
#pragma once

#include "ThirdParty/WebTools/MessagePackFormat.h"
#include "Tools/WebTools/WireJson.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Vantrel::Tools::WebTools
{

class IRequestPayload
{
  public:
    virtual ~IRequestPayload() = default;

    // The bytes of a byte-array payload; null for any other.
    virtual const std::vector<std::uint8_t>* RawBytes() const noexcept = 0;
    virtual std::string JsonText() const = 0;
    virtual std::vector<std::uint8_t> MessagePackEncoding() const = 0;
};

namespace Detail
{
template <typename T> class PayloadOf final : public IRequestPayload
{
  public:
    explicit PayloadOf(T value) : _value(std::move(value)) {}

    const std::vector<std::uint8_t>* RawBytes() const noexcept override
    {
        if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>)
        {
            return &_value;
        }
        else
        {
            return nullptr;
        }
    }

    std::string JsonText() const override
    {
        if constexpr (std::is_constructible_v<WireJson, const T&>)
        {
            return DumpWireJson(WireJson(_value));
        }
        else
        {
            throw std::invalid_argument("The request's data has no JSON form");
        }
    }

    std::vector<std::uint8_t> MessagePackEncoding() const override
    {
        if constexpr (ThirdParty::WebTools::HasMessagePackForm<T>)
        {
            msgpack::sbuffer buffer;
            ThirdParty::WebTools::Packer packer(buffer);
            ThirdParty::WebTools::MessagePackFormat<T>::Write(packer, _value);
            const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.data());
            return std::vector<std::uint8_t>(data, data + buffer.size());
        }
        else
        {
            throw std::invalid_argument("The request's data has no MessagePack form");
        }
    }

  private:
    T _value;
};
} // namespace Detail

using PayloadPointer = std::shared_ptr<const IRequestPayload>;

template <typename T> PayloadPointer MakePayload(T value)
{
    if constexpr (std::is_same_v<T, std::nullptr_t>)
    {
        return nullptr;
    }
    else if constexpr (requires {
                           value.has_value();
                           *value;
                       })
    {
        return value ? MakePayload(std::move(*value)) : nullptr;
    }
    else if constexpr (requires {
                           value.get();
                           *value;
                       })
    {
        return value ? MakePayload(*value) : nullptr;
    }
    else
    {
        return std::make_shared<Detail::PayloadOf<T>>(std::move(value));
    }
}

} // namespace Vantrel::Tools::WebTools
