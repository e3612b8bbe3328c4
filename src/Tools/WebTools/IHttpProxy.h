// Typed requests with the proxy's own headers and, when a token is given, a bearer authorization:
//   co_await proxy->PostAsync(url, records, std::nullopt);                  // no result expected
//   const Reply reply = co_await proxy->GetAsync<Reply>(url, accessToken);
#pragma once

#include "Tools/WebTools/IBaseHttpProxy.h"

#include <optional>
#include <string>

namespace Vantrel::Tools::WebTools
{
namespace Detail
{
inline Async::Task<> DropResult(Async::Task<EmptyResult> request)
{
    co_await request;
}
} // namespace Detail

class IHttpProxy : public virtual IBaseHttpProxy
{
  public:
    template <typename TResult>
    Async::Task<TResult> GetAsync(std::string url, std::optional<std::string> accessToken)
    {
        return this->template GetWithHeadersAsync<TResult>(std::move(url),
                                                           GenerateHeadersWithToken(accessToken));
    }

    template <typename TResult, typename TData>
    Async::Task<TResult> PostAsync(std::string url, TData data, std::optional<std::string> accessToken)
    {
        return this->template PostWithHeadersAsync<TResult>(std::move(url), std::move(data),
                                                            GenerateHeadersWithToken(accessToken));
    }

    template <typename TData>
    Async::Task<> PostAsync(std::string url, TData data, std::optional<std::string> accessToken)
    {
        return Detail::DropResult(this->template PostWithHeadersAsync<EmptyResult>(
            std::move(url), std::move(data), GenerateHeadersWithToken(accessToken)));
    }

    // The proxy's headers with "authorization" = "Bearer " + token first when a token is given. Calls with
    // the token of the previous call share one set of headers.
    virtual HeadersPointer GenerateHeadersWithToken(const std::optional<std::string>& accessToken) = 0;
};

} // namespace Vantrel::Tools::WebTools
