/*
 * Sends HTTP requests and resends failed ones with growing waits until they succeed, fail for good
 * or the proxy is disposed. SendRequest creates one shared PendingRequest, DoRequestAsync starts a
 * transfer for it, and OnFinished completes it, fails it or passes it to Retry, whose delayed
 * RetryAfter leads back to DoRequestAsync. The id and the serialized body stay the same over all
 * attempts; only the attempt number changes. The map of transfers and the disposed flag are used
 * without a lock, so calls and transfer callbacks have to be serialized.
 */
#include "Tools/WebTools/BaseHttpProxy.h"

#include "Core/Logger/CompositeFormat.h"
#include "Core/Logger/ULoggerFactory.h"
#include "Tools/WebTools/HttpRequestError.h"
#include "Tools/WebTools/RequestCounter.h"
#include "Tools/WebTools/Utf8Text.h"
#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/Waits.h"

#include <algorithm>

namespace Vantrel::Tools::WebTools
{
namespace
{
// A quoted answer is cut to this many characters.
constexpr std::size_t QuotedBodyLimit = 200;

std::string_view MethodName(HttpMethod method)
{
    return method == HttpMethod::Post ? "Post" : "Get";
}

bool IsSuccess(long status)
{
    // 304 counts as success although it lies outside 200 to 299, so it is neither retried nor
    // failed.
    return (status >= 200 && status <= 299) || status == 304;
}
} // namespace

BaseHttpProxy::BaseHttpProxy(std::shared_ptr<IHttpClient> client)
    : _logger(Core::Logger::ULoggerFactory::Create("BaseHttpProxy")), _client(std::move(client))
{
}

BaseHttpProxy::~BaseHttpProxy()
{
    LateDispose();
}

// Can be called more than once: the destructor calls it again, and the flag makes that a no-op.
// The flag is set first so that SendRequest refuses new work, then the handles of running
// transfers are dropped, and the cancellation ends waits in RetryAfter.
void BaseHttpProxy::LateDispose()
{
    if (_disposed)
    {
        return;
    }
    _disposed = true;
    _inFlight.clear();
    _lifetime.Cancel();
}

// Raises RequestResendTimeoutSec to the power attempt + 1 and caps the result at
// RequestResendMaxTimeoutSec. Attempt 0 multiplies once, attempt 2 three times, and from attempt 9
// on it stays at ten times, which bounds the product before the cap is applied.
int BaseHttpProxy::ResendWaitSeconds(int attempt) noexcept
{
    const int exponent = std::min(attempt + 1, 10);
    long long wait = 1;
    for (int i = 0; i < exponent; ++i)
    {
        wait *= RequestResendTimeoutSec;
    }
    return static_cast<int>(std::min<long long>(wait, RequestResendMaxTimeoutSec));
}

std::optional<std::vector<std::uint8_t>> BaseHttpProxy::Serialize(const IRequestPayload* data) const
{
    if (data == nullptr)
    {
        return std::nullopt;
    }
    // Raw bytes take precedence and are sent unchanged; JSON text is produced only when the
    // payload has none.
    if (const std::vector<std::uint8_t>* bytes = data->RawBytes())
    {
        return *bytes;
    }
    const std::string text = data->JsonText();
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

void BaseHttpProxy::DeserializeResponse(const HttpResponse& response, IResponseTarget& target) const
{
    target.FromBody(response);
}

Async::Task<> BaseHttpProxy::SendRequest(std::string url, HttpMethod method, PayloadPointer data,
                                         HeadersPointer headers, std::shared_ptr<IResponseTarget> target)
{
    if (_disposed)
    {
        throw Async::OperationCanceledError();
    }
    auto request = std::make_shared<PendingRequest>();
    request->Data =
        RequestData{RequestCounter::NextId(), 0, method, std::move(url), std::move(data), std::move(headers)};
    request->Target = std::move(target);
    // Taken now because the local request pointer is reset before the wait.
    Async::Task<> completion = request->Completion.GetTask();
    std::exception_ptr error;
    try
    {
        if (method == HttpMethod::Post)
        {
            // Serialized once, so every resend carries the same bytes. Being inside the try, a
            // serialization failure is logged like a failed request. For a Get the payload is not
            // serialized.
            request->Body = Serialize(request->Data.Data.get());
        }
        DoRequestAsync(request);
        // From here the transfer in flight or the retry wait keeps the request.
        request.reset();
        co_await completion;
    }
    catch (const std::exception& failure)
    {
        error = std::current_exception();
        _logger->Error("Request error {0} \n {1}", failure.what(), "");
    }
    if (error)
    {
        // Rethrows the stored exception with its original type, so logging does not hide the
        // failure from the awaiting caller.
        std::rethrow_exception(error);
    }
}

std::string BaseHttpProxy::DescribePayload(const PendingRequest& request)
{
    // Gives only the size, such as "(128 bytes)", which keeps the payload's content out of the log
    // and the error texts.
    if (!request.Body)
    {
        return "null";
    }
    return "(" + std::to_string(request.Body->size()) + " bytes)";
}

void BaseHttpProxy::DoRequestAsync(const std::shared_ptr<PendingRequest>& request)
{
    const RequestData& data = request->Data;
    _logger->Debug("{0} {1} ({2}) Request {3} \r\n {4}", MethodName(data.MethodType), data.CurrentId,
                   data.Attempt, data.Url, DescribePayload(*request));
    HttpRequest http;
    http.Url = data.Url;
    http.Method = data.MethodType;
    http.TimeoutSeconds = RequestTimeoutSec;
    if (data.Headers)
    {
        http.Headers = *data.Headers;
    }
    if (data.MethodType == HttpMethod::Post && request->Body)
    {
        // Copied rather than moved: a resend needs the body again, and Fail attaches it to the
        // error.
        http.Body = *request->Body;
    }
    const int id = data.CurrentId;
    // The callback shares ownership of the request, which keeps it alive during the transfer. It
    // looks for the map entry by id, and that entry is stored only once Send has returned. The
    // entry is removed before OnFinished, so a resend under the same id finds its place free.
    _inFlight[id] = _client->Send(std::move(http),
                                  [this, request, id](HttpResult result)
                                  {
                                      if (const auto found = _inFlight.find(id); found != _inFlight.end())
                                      {
                                          found->second.Release();
                                          _inFlight.erase(found);
                                      }
                                      OnFinished(request, std::move(result));
                                  });
}

void BaseHttpProxy::OnFinished(const std::shared_ptr<PendingRequest>& request, HttpResult result)
{
    const RequestData& data = request->Data;
    // Without a response the status is logged as 0.
    const long status = result.Response ? result.Response->StatusCode : 0;
    _logger->Debug("{0} {1} ({2}) Response CODE:{3} isDone={4}", MethodName(data.MethodType), data.CurrentId,
                   data.Attempt, status, NameOf(result.State));
    switch (result.State)
    {
    case HttpRequestState::Finished:
        if (IsSuccess(status))
        {
            try
            {
                // A request that expects no result never reads the answer, whatever its format.
                if (request->Target->ReadsBody())
                {
                    DeserializeResponse(*result.Response, *request->Target);
                }
            }
            catch (const std::exception& error)
            {
                _logger->Error(error, "Error on processing response from server for url {0} {1} \n {2}",
                               data.Url, error.what(), "");
                // An answer that cannot be read fails the request at once; a resend is reserved
                // for transport errors and bad statuses.
                Fail(request, error.what());
                return;
            }
            request->Completion.TrySetResult();
            return;
        }
        // 404 is final and uses up no further attempts, while other unsuccessful statuses, such as
        // 500, go to Retry.
        if (status == 404)
        {
            _logger->Error("404 Can't reach url {0}", data.Url);
            Fail(request, "Functionality on server is not available");
            return;
        }
        Retry(request,
              Core::Logger::Format(
                  "Status Code: {0} - {1} \r\n Message: {2} \r\n  for url {3} for request \r\n {4}", status,
                  result.Response->StatusMessage, Utf8Text::Cut(result.Response->Body, QuotedBodyLimit),
                  data.Url, DescribePayload(*request)));
        return;
    case HttpRequestState::Error:
        Retry(request,
              result.Error.empty() ? std::string("No Exception") : Utf8Text::Sanitize(result.Error) + "\n");
        return;
    case HttpRequestState::Aborted:
    case HttpRequestState::ConnectionTimedOut:
    case HttpRequestState::TimedOut:
        Retry(request, "Request is " + std::string(NameOf(result.State)));
        return;
    // A transfer reported as finished in one of these unfinished states is treated as a failed
    // attempt with no message.
    case HttpRequestState::Initial:
    case HttpRequestState::Queued:
    case HttpRequestState::Processing:
        Retry(request, "");
        return;
    }
}

void BaseHttpProxy::Fail(const std::shared_ptr<PendingRequest>& request, const std::string& message)
{
    // Ends the wait in SendRequest, which logs the error and rethrows it to its caller.
    request->Completion.TrySetException(std::make_exception_ptr(HttpRequestError(message, request->Body)));
}

void BaseHttpProxy::Retry(const std::shared_ptr<PendingRequest>& request, const std::string& failure)
{
    RequestData& data = request->Data;
    _logger->Error("PostWWW Exception {0} for \n url={1}", failure, data.Url);
    // The old number decides both the limit and the wait, while the request already carries the
    // next one. After the first failure the wait is ResendWaitSeconds(0) and the stored attempt is
    // 1. With a limit of N there are at most N resends, so N + 1 transfers in total; the last
    // failure's text becomes the error.
    const int attempt = data.Attempt;
    data.Attempt = attempt + 1;
    if (attempt < RequestAttemptLimit)
    {
        // Runs detached, so the transfer callback returns without waiting. The lifetime token lets
        // LateDispose end the delay.
        RetryAfter(request, ResendWaitSeconds(attempt), _lifetime.Token()).Forget();
        return;
    }
    Fail(request, failure);
}

Async::Task<> BaseHttpProxy::RetryAfter(std::shared_ptr<PendingRequest> request, int waitSeconds,
                                        Async::CancellationToken token)
{
    try
    {
        co_await Async::Delay(static_cast<double>(waitSeconds), token);
    }
    catch (const Async::OperationCanceledError&)
    {
        // Disposed while waiting: the request is abandoned.
        co_return;
    }
    _logger->Debug("new attempt={0} for requestId={1} after timeout={2}", request->Data.Attempt,
                   request->Data.CurrentId, waitSeconds);
    // Reuses the same request object, so the caller still waiting in SendRequest gets the result
    // of whichever attempt settles it.
    DoRequestAsync(request);
}

} // namespace Vantrel::Tools::WebTools
