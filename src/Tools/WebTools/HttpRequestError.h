// The error of a request that ended without a result. Its text never holds the request's body or headers;
// the body (the payload as sent) is kept in RequestData for whoever needs it.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Tools::WebTools
{

class HttpRequestError : public std::runtime_error
{
  public:
    HttpRequestError(const std::string& message, std::optional<std::vector<std::uint8_t>> requestData)
        : std::runtime_error(message), _requestData(std::move(requestData))
    {
    }

    const std::optional<std::vector<std::uint8_t>>& RequestData() const noexcept { return _requestData; }

  private:
    std::optional<std::vector<std::uint8_t>> _requestData;
};

} // namespace Vantrel::Tools::WebTools
