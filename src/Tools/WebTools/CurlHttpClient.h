// IHttpClient over libcurl: one worker thread, started with the first request, runs every transfer; outcomes
// reach the main thread through the frame scheduler's post queue (or the poster given), where the callbacks
// run. No response cache is kept, no redirect is followed, and only the headers of the request are sent
// beside the ones HTTP needs.
//
// Shutdown (late dispose, or the destructor) aborts every transfer and timeout, joins the worker, and
// calls no callback afterwards; a request sent after it never ends. The client must be shut down before
// the frame scheduler it posts to is destroyed.
#pragma once

#include "Tools/WebTools/CompletionPoster.h"
#include "Tools/WebTools/IHttpClient.h"
#include "runtime/Di/ILateDisposable.h"
#include "runtime/Di/Inject.h"

#include <functional>
#include <memory>

namespace Vantrel::Tools::WebTools
{

class CurlHttpClient final : public IHttpClient, public Di::ILateDisposable
{
  public:
    // Hands work to the main thread; called on the worker thread.
    using Poster = std::function<void(std::function<void()>)>;

    using Dependencies = Di::Inject<CompletionPoster>;

    // Posts to the frame scheduler that is current now.
    CurlHttpClient();
    explicit CurlHttpClient(Poster poster);
    explicit CurlHttpClient(std::shared_ptr<const CompletionPoster> poster) : CurlHttpClient(poster->Post) {}
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;
    ~CurlHttpClient() override;

    HttpRequestHandle Send(HttpRequest request, Callback onComplete) override;
    void SetProxy(std::optional<std::string> proxyUrl) override;
    std::optional<std::string> Proxy() const override;

    void LateDispose() override { Shutdown(); }
    void Shutdown();

    // Requests sent and not yet ended or aborted (main thread).
    std::size_t PendingCount() const noexcept;

    struct Worker;
    struct MainState;

  private:
    // False once shut down.
    bool StartWorker();

    Poster _poster;
    bool _shutDown = false;
    std::shared_ptr<Worker> _worker;
    std::shared_ptr<MainState> _main;
};

} // namespace Vantrel::Tools::WebTools
