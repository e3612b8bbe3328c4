// The HTTP layer's request loop over the platform client. Every request gets the next number of
// RequestCounter; every attempt is sent with a 90-second timeout. A 200 to 299 or 304 answer is converted
// (no body is read when no result is expected) and ends the request; 404 ends it at once with
// "Functionality on server is not available"; an answer that does not convert ends it with the conversion
// error; every other outcome is retried after 3, 9, 27, 81 and then 180 seconds of scaled game time, up to
// attempt 205 (206 attempts in all), after which the request fails with the last failure's text.
//
// Log lines go to the logger "BaseHttpProxy" and name the method, the request's number, the attempt and
// the address; a request's body and headers are never written, only its size.
//
// Late dispose (or destruction) aborts the transfers in flight and the retry waits: their requests are
// abandoned, never completed, and nothing of them runs afterwards. Main thread only.
#pragma once

#include "Core/Logger/IULogger.h"
#include "Tools/WebTools/IBaseHttpProxy.h"
#include "Tools/WebTools/IHttpClient.h"
#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/CompletionSource.h"
#include "runtime/Di/ILateDisposable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Tools::WebTools
{

class BaseHttpProxy : public virtual IBaseHttpProxy, public Di::ILateDisposable
{
  public:
    static constexpr int RequestAttemptLimit = 205;
    static constexpr int RequestResendTimeoutSec = 3;
    static constexpr int RequestResendMaxTimeoutSec = 180;
    static constexpr int RequestTimeoutSec = 90;

    explicit BaseHttpProxy(std::shared_ptr<IHttpClient> client);
    BaseHttpProxy(const BaseHttpProxy&) = delete;
    BaseHttpProxy& operator=(const BaseHttpProxy&) = delete;
    ~BaseHttpProxy() override;

    void LateDispose() override;

    // Seconds to wait after attempt `attempt` failed: min(3^min(attempt + 1, 10), 180).
    static int ResendWaitSeconds(int attempt) noexcept;

  protected:
    // The body of a request: none without data, a byte array as it is, anything else as JSON text.
    virtual std::optional<std::vector<std::uint8_t>> Serialize(const IRequestPayload* data) const;
    // Fills the target from a successful answer.
    virtual void DeserializeResponse(const HttpResponse& response, IResponseTarget& target) const;

    Async::Task<> SendRequest(std::string url, HttpMethod method, PayloadPointer data, HeadersPointer headers,
                              std::shared_ptr<IResponseTarget> target) override;

    std::shared_ptr<Core::Logger::IULogger> _logger;

  private:
    struct PendingRequest
    {
        RequestData Data;
        std::optional<std::vector<std::uint8_t>> Body;
        std::shared_ptr<IResponseTarget> Target;
        Async::CompletionSource<> Completion;
    };

    void DoRequestAsync(const std::shared_ptr<PendingRequest>& request);
    void OnFinished(const std::shared_ptr<PendingRequest>& request, HttpResult result);
    void Retry(const std::shared_ptr<PendingRequest>& request, const std::string& failure);
    Async::Task<> RetryAfter(std::shared_ptr<PendingRequest> request, int waitSeconds,
                             Async::CancellationToken token);
    void Fail(const std::shared_ptr<PendingRequest>& request, const std::string& message);
    static std::string DescribePayload(const PendingRequest& request);

    std::shared_ptr<IHttpClient> _client;
    std::map<int, HttpRequestHandle> _inFlight;
    Async::CancellationTokenSource _lifetime;
    bool _disposed = false;
};

} // namespace Vantrel::Tools::WebTools
