// The platform's HTTP client: sends a request on a background worker and reports its outcome on the main
// thread, in the frame step that drains posted work (never inside Send). A request ends with its final
// state, the client's error text for a failed transfer, and the response (status code and message, the
// headers, and at most MaxBodyBytes of the body; the rest is read and dropped).
//
// Timeouts count on the frame loop's real (unscaled) clock, so a test's manual clock drives them: a
// request still running when its time is up ends as ConnectionTimedOut when no connection was made, else
// TimedOut. The client's proxy setting applies to every request sent after it was changed; without one,
// the proxy variables of the environment are ignored.
//
// Dropping a request's handle aborts it: its callback is never called afterwards. Main thread only, apart
// from what the worker does inside.
#pragma once

#include "Tools/WebTools/HttpHeaders.h"
#include "Tools/WebTools/HttpRequestState.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Tools::WebTools
{

enum class HttpMethod
{
    Get,
    Post,
};

struct HttpRequest
{
    std::string Url;
    HttpMethod Method = HttpMethod::Get;
    HttpHeaders Headers;
    // None: no body (a POST then sends an empty one).
    std::optional<std::vector<std::uint8_t>> Body;
    double TimeoutSeconds = 90.0;
};

struct HttpResponse
{
    long StatusCode = 0;
    std::string StatusMessage;
    HttpHeaders Headers;
    std::string Body;
};

struct HttpResult
{
    HttpRequestState State = HttpRequestState::Initial;
    // The client's description of a failed transfer; empty otherwise.
    std::string Error;
    // Present once a status line was read.
    std::optional<HttpResponse> Response;
};

// Aborts its request when destroyed (or reset). Move-only.
class HttpRequestHandle
{
  public:
    HttpRequestHandle() = default;
    explicit HttpRequestHandle(std::function<void()> abort) : _abort(std::move(abort)) {}
    HttpRequestHandle(HttpRequestHandle&& other) noexcept : _abort(std::exchange(other._abort, nullptr)) {}
    HttpRequestHandle& operator=(HttpRequestHandle&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _abort = std::exchange(other._abort, nullptr);
        }
        return *this;
    }
    HttpRequestHandle(const HttpRequestHandle&) = delete;
    HttpRequestHandle& operator=(const HttpRequestHandle&) = delete;
    ~HttpRequestHandle() { Reset(); }

    void Reset() noexcept
    {
        if (auto abort = std::exchange(_abort, nullptr))
        {
            abort();
        }
    }
    // Forgets the request without aborting it (it has ended).
    void Release() noexcept { _abort = nullptr; }

  private:
    std::function<void()> _abort;
};

class IHttpClient
{
  public:
    static constexpr std::size_t MaxBodyBytes = 64 * 1024;

    using Callback = std::function<void(HttpResult result)>;

    virtual ~IHttpClient() = default;

    virtual HttpRequestHandle Send(HttpRequest request, Callback onComplete) = 0;
    // The proxy every later request goes through ("http://host:port"), or none for direct connections.
    virtual void SetProxy(std::optional<std::string> proxyUrl) = 0;
    virtual std::optional<std::string> Proxy() const = 0;
};

} // namespace Vantrel::Tools::WebTools
