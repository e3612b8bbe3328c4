/*
 * Drives HTTP transfers through a libcurl multi handle on one worker thread while the record of
 * live requests stays on the main thread. Send builds a Transfer, files its callback in MainState
 * under a fresh id and queues it; Run adds it to the multi handle, drives it and posts the outcome
 * back. A request ends through that outcome, through WatchTimeout on the frame clock, through the
 * returned handle or through Shutdown. Whichever removes the entry from MainState first wins and
 * the others find nothing, so a callback runs at most once. The threads share the two queues under
 * Mutex and each transfer's Connected flag.
 */
#include "Tools/WebTools/CurlHttpClient.h"

#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/FrameScheduler.h"
#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/Waits.h"

#include <atomic>
#include <curl/curl.h>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Vantrel::Tools::WebTools
{
namespace
{
// libcurl's own limits sit past the frame clock's, so in a running game the frame clock decides; they
// only end transfers that nothing watches any more.
constexpr long SafetyMarginMilliseconds = 10'000;

// The global setup is process-wide, so the flag lets every client's worker ask for it while it
// runs once. It has to precede the other libcurl calls.
void InitializeCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The length counts both ends: for "  ab\r\n" first is 2 and last is 3, which gives 2 characters.
// Empty or all-blank text returns early, which keeps npos out of the subtraction.
std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
    {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// One request on the worker thread.
struct Transfer
{
    std::uint64_t Id = 0;
    CURL* Easy = nullptr;
    curl_slist* HeaderList = nullptr;
    // libcurl keeps a pointer to these bytes instead of copying them, so they must stay unchanged
    // until the easy handle is cleaned up.
    std::vector<std::uint8_t> Body;
    std::string Url;
    std::string ProxyUrl;
    HttpResponse Response;
    // Set by the first status line. While it is false, Result leaves the response unset, which
    // tells "no answer" from an answer with an empty body.
    bool HaveStatus = false;
    // Shared with the request's entry in MainState, so the main thread can still read it after the
    // worker has destroyed the transfer.
    std::shared_ptr<std::atomic<bool>> Connected;
    char ErrorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    // The easy handle holds the address of this object and of ErrorBuffer, so a transfer stays
    // where it was built and changes owner by unique_ptr.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle goes before the header list, because it still points to the list. It must already
    // be out of the multi handle at this point.
    ~Transfer()
    {
        if (Easy != nullptr)
        {
            curl_easy_cleanup(Easy);
        }
        curl_slist_free_all(HeaderList);
    }

    // Keeps the body up to MaxBodyBytes and drops the rest without failing the transfer: with room
    // for 10 bytes and 16 arriving, 10 are stored.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        std::string& body = transfer.Response.Body;
        if (body.size() < IHttpClient::MaxBodyBytes)
        {
            body.append(data, std::min(bytes, IHttpClient::MaxBodyBytes - body.size()));
        }
        // The full count is reported even when bytes were dropped; a smaller number would make
        // libcurl end the transfer with a write error.
        return bytes;
    }

    // Called once per header line, line ending included. "HTTP/1.1 404 Not Found" has its second
    // space at index 12, so the message is "Not Found"; a status line without a second space gives
    // an empty message. The blank line that closes the headers has no colon and is skipped.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        const std::string_view line(data, bytes);
        if (line.rfind("HTTP/", 0) == 0)
        {
            // A new status line (after an interim answer): what came before is dropped.
            transfer.HaveStatus = true;
            transfer.Response.Headers.Clear();
            const auto codeStart = line.find(' ');
            const auto messageStart =
                codeStart == std::string_view::npos ? codeStart : line.find(' ', codeStart + 1);
            transfer.Response.StatusMessage =
                messageStart == std::string_view::npos ? std::string() : Trim(line.substr(messageStart + 1));
        }
        else if (const auto colon = line.find(':'); colon != std::string_view::npos)
        {
            // Splitting at the first colon leaves later ones in the value: "Date: 10:20" gives
            // "Date" and "10:20".
            transfer.Response.Headers.Add(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
        return bytes;
    }

    // libcurl calls this once the connection stands and before the request is sent, so the flag
    // separates a connect timeout from a slow answer.
    static int OnConnected(void* self, char*, char*, int, int)
    {
        static_cast<Transfer*>(self)->Connected->store(true, std::memory_order_release);
        return CURL_PREREQFUNC_OK;
    }

    // Prepares the easy handle; false when libcurl refuses.
    bool Prepare(const HttpRequest& request, double timeoutSeconds)
    {
        Easy = curl_easy_init();
        if (Easy == nullptr)
        {
            return false;
        }
        Url = request.Url;
        // A 90-second request gives 90,000 + 10,000 = 100,000 ms here, so WatchTimeout normally
        // fires first.
        const long limit = static_cast<long>(timeoutSeconds * 1000.0) + SafetyMarginMilliseconds;
        curl_easy_setopt(Easy, CURLOPT_URL, Url.c_str());
        // Keeps libcurl from using signals for its timeouts, which would be unsuitable in a
        // process with several threads.
        curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
        // Lets Run get from a finished easy handle back to its Transfer.
        curl_easy_setopt(Easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(Easy, CURLOPT_ERRORBUFFER, ErrorBuffer);
        curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(Easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(Easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(Easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(Easy, CURLOPT_PREREQFUNCTION, &Transfer::OnConnected);
        curl_easy_setopt(Easy, CURLOPT_PREREQDATA, this);
        curl_easy_setopt(Easy, CURLOPT_TIMEOUT_MS, limit);
        curl_easy_setopt(Easy, CURLOPT_CONNECTTIMEOUT_MS, limit);
        curl_easy_setopt(Easy, CURLOPT_FOLLOWLOCATION, 0L);
        // An empty proxy makes libcurl ignore http_proxy and the other variables of the environment.
        curl_easy_setopt(Easy, CURLOPT_PROXY, ProxyUrl.c_str());
        for (const auto& [name, value] : request.Headers.Entries())
        {
            HeaderList = curl_slist_append(HeaderList, (name + ": " + value).c_str());
        }
        // No "Expect: 100-continue" round trip before large bodies.
        HeaderList = curl_slist_append(HeaderList, "Expect:");
        curl_easy_setopt(Easy, CURLOPT_HTTPHEADER, HeaderList);
        if (request.Method == HttpMethod::Post)
        {
            if (request.Body)
            {
                Body = *request.Body;
            }
            curl_easy_setopt(Easy, CURLOPT_POST, 1L);
            // The explicit size lets the body contain zero bytes; without it libcurl would measure
            // the text up to the first one.
            curl_easy_setopt(Easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Body.size()));
            // An empty vector may return a null pointer, and null would make libcurl ask its read
            // callback for the body.
            curl_easy_setopt(Easy, CURLOPT_POSTFIELDS,
                             Body.empty() ? "" : reinterpret_cast<const char*>(Body.data()));
        }
        else
        {
            curl_easy_setopt(Easy, CURLOPT_HTTPGET, 1L);
        }
        return true;
    }

    // Translates libcurl's code into the state the callback sees. A status outside 200 to 299
    // still counts as Finished, and a transfer broken off after its status line carries both the
    // partial response and the error.
    HttpResult Result(CURLcode code) const
    {
        HttpResult result;
        if (HaveStatus)
        {
            result.Response = Response;
            long status = 0;
            curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &status);
            result.Response->StatusCode = status;
        }
        switch (code)
        {
        case CURLE_OK:
            result.State = HttpRequestState::Finished;
            break;
        case CURLE_OPERATION_TIMEDOUT:
            result.State = Connected->load(std::memory_order_acquire) ? HttpRequestState::TimedOut
                                                                      : HttpRequestState::ConnectionTimedOut;
            break;
        case CURLE_ABORTED_BY_CALLBACK:
            result.State = HttpRequestState::Aborted;
            break;
        default:
            result.State = HttpRequestState::Error;
            // The buffer holds the more detailed text when libcurl wrote one; otherwise the code's
            // general description is used.
            result.Error =
                ErrorBuffer[0] != '\0' ? std::string(ErrorBuffer) : std::string(curl_easy_strerror(code));
            break;
        }
        return result;
    }
};
} // namespace

// The worker thread and what the main thread hands it.
struct CurlHttpClient::Worker
{
    Worker(Poster post, std::shared_ptr<MainState> main) : Post(std::move(post)), Main(std::move(main))
    {
        InitializeCurlOnce();
        Multi = curl_multi_init();
        Thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { Stop(); }

    // Passes ownership to the worker. The wakeup, which libcurl allows from another thread, ends a
    // poll in progress so the transfer need not wait out its interval.
    void Enqueue(std::unique_ptr<Transfer> transfer)
    {
        {
            std::lock_guard lock(Mutex);
            ToAdd.push_back(std::move(transfer));
        }
        curl_multi_wakeup(Multi);
    }

    // Returns before the transfer is gone: the worker drops it on its next pass and ignores an id
    // that has already finished.
    void Abort(std::uint64_t id)
    {
        {
            std::lock_guard lock(Mutex);
            ToAbort.push_back(id);
        }
        curl_multi_wakeup(Multi);
    }

    // The thread is joined before the multi handle is cleaned up, since Run uses that handle to
    // its last step. A second call finds nothing to join and a null handle, so the destructor may
    // follow an explicit Stop.
    void Stop()
    {
        if (Thread.joinable())
        {
            Thread.request_stop();
            curl_multi_wakeup(Multi);
            Thread.join();
        }
        if (Multi != nullptr)
        {
            curl_multi_cleanup(Multi);
            Multi = nullptr;
        }
    }

    void Run(std::stop_token stop)
    {
        std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> active;
        while (!stop.stop_requested())
        {
            std::vector<std::unique_ptr<Transfer>> added;
            std::vector<std::uint64_t> aborted;
            {
                // Swapping the queues out keeps the lock short: the main thread never waits on a
                // libcurl call.
                std::lock_guard lock(Mutex);
                added.swap(ToAdd);
                aborted.swap(ToAbort);
            }
            // Additions come before aborts, so a request sent and aborted between two passes is
            // found in active and removed; the other order would miss it and let it run.
            for (auto& transfer : added)
            {
                curl_multi_add_handle(Multi, transfer->Easy);
                active.emplace(transfer->Id, std::move(transfer));
            }
            for (std::uint64_t id : aborted)
            {
                if (const auto found = active.find(id); found != active.end())
                {
                    curl_multi_remove_handle(Multi, found->second->Easy);
                    active.erase(found);
                }
            }
            int running = 0;
            curl_multi_perform(Multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(Multi, &left))
            {
                if (message->msg != CURLMSG_DONE)
                {
                    continue;
                }
                Transfer* transfer = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                // Everything needed is copied out first: removing the handle invalidates the
                // message, and erasing the entry destroys the transfer.
                HttpResult result = transfer->Result(message->data.result);
                const std::uint64_t id = transfer->Id;
                curl_multi_remove_handle(Multi, message->easy_handle);
                active.erase(id);
                // The work captures the shared state and not this worker, which may be gone when
                // the main thread runs it.
                Post([main = Main, id, result = std::move(result)]() mutable
                     { Complete(main, id, std::move(result)); });
            }
            // Sleeps until there is socket activity, a wakeup, a libcurl timer or one second. A
            // wakeup sent before the poll begins still makes it return at once.
            curl_multi_poll(Multi, nullptr, 0, 1000, nullptr);
        }
        // Handles leave the multi handle before active goes out of scope and cleans them up.
        for (auto& [id, transfer] : active)
        {
            curl_multi_remove_handle(Multi, transfer->Easy);
        }
    }

    static void Complete(const std::shared_ptr<MainState>& main, std::uint64_t id, HttpResult result);

    Poster Post;
    std::shared_ptr<MainState> Main;
    std::mutex Mutex;
    std::vector<std::unique_ptr<Transfer>> ToAdd;
    std::vector<std::uint64_t> ToAbort;
    CURLM* Multi = nullptr;
    // Last: the thread starts once everything it uses exists.
    std::jthread Thread;
};

// The requests that have not ended, on the main thread.
struct CurlHttpClient::MainState
{
    // An empty OnComplete marks a request that had already ended. Timeout is null for a request
    // whose transfer could not be prepared.
    struct Live
    {
        Callback OnComplete;
        std::shared_ptr<std::atomic<bool>> Connected;
        std::unique_ptr<Async::CancellationTokenSource> Timeout;
    };

    // Removes the request; an empty entry when it has already ended.
    Live Take(std::uint64_t id)
    {
        const auto found = Requests.find(id);
        if (found == Requests.end())
        {
            return {};
        }
        Live live = std::move(found->second);
        // The entry is gone before the cancel, so code resumed by it sees the request as ended.
        Requests.erase(found);
        if (live.Timeout)
        {
            live.Timeout->Cancel();
        }
        return live;
    }

    std::unordered_map<std::uint64_t, Live> Requests;
    std::uint64_t NextId = 1;
    std::optional<std::string> ProxyUrl;
    // Set while a worker exists. It is checked before each Abort, because handles and timeouts can
    // outlast the worker.
    Worker* Owner = nullptr;
};

// Runs on the main thread. A late outcome, after a timeout, an abort or a shutdown, gets an empty
// entry from Take and is dropped. The entry is removed before the callback runs, so the callback
// may send again.
void CurlHttpClient::Worker::Complete(const std::shared_ptr<MainState>& main, std::uint64_t id,
                                      HttpResult result)
{
    MainState::Live live = main->Take(id);
    if (live.OnComplete)
    {
        live.OnComplete(std::move(result));
    }
}

namespace
{
Async::Task<> WatchTimeout(std::shared_ptr<CurlHttpClient::MainState> main, std::uint64_t id, double seconds,
                           Async::CancellationToken token);
}

CurlHttpClient::CurlHttpClient() : CurlHttpClient(CompletionPoster::ToCurrentScheduler().Post) {}

CurlHttpClient::CurlHttpClient(Poster poster)
    : _poster(std::move(poster)), _main(std::make_shared<MainState>())
{
}

bool CurlHttpClient::StartWorker()
{
    if (_shutDown)
    {
        return false;
    }
    if (!_worker)
    {
        // libcurl and its worker start with the first request, so a game that sends nothing never loads them.
        _worker = std::make_shared<Worker>(_poster, _main);
        _main->Owner = _worker.get();
    }
    return true;
}

CurlHttpClient::~CurlHttpClient()
{
    Shutdown();
}

// The worker is joined first, so nothing new is posted; outcomes already posted then find no
// entry. A repeated call returns early because the worker is gone.
void CurlHttpClient::Shutdown()
{
    _shutDown = true;
    if (!_worker)
    {
        return;
    }
    _worker->Stop();
    _worker.reset();
    _main->Owner = nullptr;
    // The map is emptied before the timeouts are cancelled, so nothing resumed by a cancel can
    // change the map being walked.
    std::unordered_map<std::uint64_t, MainState::Live> requests = std::move(_main->Requests);
    _main->Requests.clear();
    for (auto& [id, live] : requests)
    {
        if (live.Timeout)
        {
            live.Timeout->Cancel();
        }
    }
}

std::size_t CurlHttpClient::PendingCount() const noexcept
{
    return _main->Requests.size();
}

// Read when a request is sent, so a change affects later requests and not those under way.
void CurlHttpClient::SetProxy(std::optional<std::string> proxyUrl)
{
    _main->ProxyUrl = std::move(proxyUrl);
}

std::optional<std::string> CurlHttpClient::Proxy() const
{
    return _main->ProxyUrl;
}

// Main thread only, since it changes MainState without a lock. After shutdown the callback is
// dropped and an empty handle is returned.
HttpRequestHandle CurlHttpClient::Send(HttpRequest request, Callback onComplete)
{
    if (!StartWorker())
    {
        return {};
    }
    const std::uint64_t id = _main->NextId++;
    auto transfer = std::make_unique<Transfer>();
    transfer->Id = id;
    transfer->ProxyUrl = _main->ProxyUrl.value_or("");
    transfer->Connected = std::make_shared<std::atomic<bool>>(false);

    MainState::Live live;
    live.OnComplete = std::move(onComplete);
    live.Connected = transfer->Connected;
    if (!transfer->Prepare(request, request.TimeoutSeconds))
    {
        // Reported like any other failed transfer: on the main thread, never inside Send.
        auto main = _main;
        _main->Requests.emplace(id, std::move(live));
        _worker->Post(
            [main, id]
            {
                HttpResult result;
                result.State = HttpRequestState::Error;
                result.Error = "The HTTP client could not create a transfer";
                Worker::Complete(main, id, std::move(result));
            });
        // The worker never got this transfer, so aborting only removes the entry, and the posted
        // failure then finds nothing.
        return HttpRequestHandle([main, id] { main->Take(id); });
    }
    live.Timeout = std::make_unique<Async::CancellationTokenSource>();
    // Taken before live is moved into the map.
    const Async::CancellationToken token = live.Timeout->Token();
    // Filed before the worker gets the transfer, so its outcome finds an entry.
    _main->Requests.emplace(id, std::move(live));
    _worker->Enqueue(std::move(transfer));
    WatchTimeout(_main, id, request.TimeoutSeconds, token).Forget();

    // A handle kept for long does not keep the state alive; once the state is gone, aborting does
    // nothing.
    std::weak_ptr<MainState> weak = _main;
    return HttpRequestHandle(
        [weak, id]
        {
            if (auto main = weak.lock())
            {
                // Take silences the callback and also tells whether the request was still live;
                // only then is the worker asked to drop it.
                if (main->Take(id).OnComplete && main->Owner != nullptr)
                {
                    main->Owner->Abort(id);
                }
            }
        });
}

namespace
{
// Ends a request that outlasts its limit, measured in real time so that game time scaling does not
// stretch it. Take cancels the wait when the request ends earlier. The shared pointer keeps the
// state alive across the wait.
Async::Task<> WatchTimeout(std::shared_ptr<CurlHttpClient::MainState> main, std::uint64_t id, double seconds,
                           Async::CancellationToken token)
{
    try
    {
        co_await Async::Delay(seconds, token, Async::TimeKind::Real);
    }
    catch (const Async::OperationCanceledError&)
    {
        co_return;
    }
    const auto found = main->Requests.find(id);
    if (found == main->Requests.end())
    {
        co_return;
    }
    HttpResult result;
    result.State = found->second.Connected->load(std::memory_order_acquire)
                       ? HttpRequestState::TimedOut
                       : HttpRequestState::ConnectionTimedOut;
    // The timeout's own source is cancelling nothing any more: drop it with the entry.
    CurlHttpClient::MainState::Live live = std::move(found->second);
    main->Requests.erase(found);
    if (main->Owner != nullptr)
    {
        main->Owner->Abort(id);
    }
    // Last, because the callback may send a new request and change the map.
    live.OnComplete(std::move(result));
}
} // namespace

} // namespace Vantrel::Tools::WebTools
