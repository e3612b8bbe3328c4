// Typed requests with given headers: the task ends with the converted response (ResponseTarget.h for the
// result types) or fails with the request's error (HttpRequestError) once the proxy gives up. The data is
// any value MakePayload accepts (RequestPayload.h). Main thread only.
#pragma once

#include "Tools/WebTools/RequestData.h"
#include "Tools/WebTools/ResponseTarget.h"
#include "runtime/Async/Task.h"

#include <memory>
#include <string>
#include <utility>

namespace Vantrel::Tools::WebTools
{
namespace Detail
{
template <typename TResult>
Async::Task<TResult> ResultOf(Async::Task<> request, std::shared_ptr<ResponseTarget<TResult>> target)
{
    co_await request;
    co_return std::move(*target->Value);
}
} // namespace Detail

class IBaseHttpProxy
{
  public:
    virtual ~IBaseHttpProxy() = default;

    template <typename TResult, typename TData>
    Async::Task<TResult> PostWithHeadersAsync(std::string url, TData data, HeadersPointer headers)
    {
        auto target = std::make_shared<ResponseTarget<TResult>>();
        return Detail::ResultOf<TResult>(SendRequest(std::move(url), HttpMethod::Post,
                                                     MakePayload(std::move(data)), std::move(headers),
                                                     target),
                                         target);
    }

    template <typename TResult>
    Async::Task<TResult> GetWithHeadersAsync(std::string url, HeadersPointer headers)
    {
        auto target = std::make_shared<ResponseTarget<TResult>>();
        return Detail::ResultOf<TResult>(
            SendRequest(std::move(url), HttpMethod::Get, nullptr, std::move(headers), target), target);
    }

  protected:
    // Sends until the request succeeds or fails for good; the result goes into `target`.
    virtual Async::Task<> SendRequest(std::string url, HttpMethod method, PayloadPointer data,
                                      HeadersPointer headers, std::shared_ptr<IResponseTarget> target) = 0;
};

} // namespace Vantrel::Tools::WebTools
