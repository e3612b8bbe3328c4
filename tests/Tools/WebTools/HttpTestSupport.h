/*
 * Gives the HTTP tests a client, both proxies, a server and a log recorder that are wired together
 * and torn down in a set order. A test wraps a proxy's task in Capture, which fills an Outcome,
 * and calls Deliver to run the frame in which the task goes on. Time moves only through Loop.Step,
 * so waits and timeouts take no real time.
 */
#pragma once

#include "Core/Logger/BaseTarget.h"
#include "Core/Logger/ULogger.h"
#include "ThirdParty/WebTools/HttpProxyMessagePack.h"
#include "Tools/WebTools/CurlHttpClient.h"
#include "Tools/WebTools/HttpProxy.h"
#include "Tools/WebTools/HttpRequestError.h"
#include "Tools/WebTools/RequestCounter.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Loop.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/Scene.h"
#include "support/PostCounter.h"
#include "support/ReportingServer.h"

#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The HTTP layer on a manual frame loop against the development reporting server, with every log line of
// the process recorded.

namespace Vantrel::Tests::WebTools
{
using namespace Tools::WebTools;

class RecordingTarget final : public Core::Logger::BaseTarget
{
  public:
    RecordingTarget() : BaseTarget(Core::Logger::LogLevel::Trace) {}

    // An empty logger name selects the lines of all loggers. The result is a copy made under the
    // lock, so it stays valid while other threads go on logging.
    std::vector<std::string> Messages(const std::string& logger = "") const
    {
        std::lock_guard lock(_mutex);
        std::vector<std::string> messages;
        for (const auto& [name, text] : _lines)
        {
            if (logger.empty() || name == logger)
            {
                messages.push_back(text);
            }
        }
        return messages;
    }
    // Counts messages, not occurrences within one. It must not take the lock itself, because
    // Messages does and std::mutex is not recursive.
    std::size_t CountContaining(const std::string& part) const
    {
        std::size_t count = 0;
        for (const std::string& message : Messages())
        {
            count += message.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

  protected:
    void DoWrite(const Core::Logger::LogMessage& log) override
    {
        std::lock_guard lock(_mutex);
        _lines.emplace_back(log.LoggerName(), log.ToString());
    }

  private:
    mutable std::mutex _mutex;
    std::vector<std::pair<std::string, std::string>> _lines;
};

// What a request's task ended with.
template <typename T> struct Outcome
{
    bool Ended = false;
    std::optional<T> Value;
    std::string Error;
    std::optional<std::vector<std::uint8_t>> RequestData;
};

// Turns a task's result or exception into plain data a test can check. Ended is set last and stays
// false while the task waits or after it was abandoned. The outcome is held by raw pointer and
// must outlive the task.
template <typename T> Async::Task<> Capture(Async::Task<T> task, Outcome<T>* outcome)
{
    try
    {
        if constexpr (std::is_void_v<T>)
        {
            co_await task;
        }
        else
        {
            outcome->Value = co_await task;
        }
    }
    catch (const HttpRequestError& error)
    {
        outcome->Error = error.what();
        outcome->RequestData = error.RequestData();
    }
    catch (const std::exception& error)
    {
        outcome->Error = error.what();
    }
    outcome->Ended = true;
}

// An empty result for tasks without one, since Outcome<void> would need std::optional<void>, which
// does not exist.
struct Done
{
};

inline Async::Task<Done> Finished(Async::Task<> task)
{
    co_await task;
    co_return Done{};
}

class HttpFixture : public testing::Test
{
  protected:
    HttpFixture()
    {
        Core::Logger::ULogger::AddTarget(Log);
        // The counter is shared by the whole process; resetting it makes each test's first request
        // number 1.
        RequestCounter::Reset();
    }
    ~HttpFixture() override
    {
        // The proxies go first, then the client stops its transfers, and the logger is reset last
        // so that lines written during the teardown still reach Log. The server is destroyed after
        // this body, when no transfer uses it any more.
        Json.reset();
        MessagePack.reset();
        Client->Shutdown();
        Core::Logger::ULogger::Reset();
    }

    // Waits for the next completion and runs the frame that hands it over.
    void Deliver()
    {
        Posts.Wait();
        // A step of zero does not move the clock, so no back-off wait or timeout runs out here.
        Loop.Step(0.0);
    }
    std::string Url(const std::string& path) const { return Server.BaseUrl() + path; }

    // The members depend on those above them: Loop on Scene and Clock, Posts on Loop, Client on
    // Posts, and both proxies on Client and Application.
    std::shared_ptr<RecordingTarget> Log = std::make_shared<RecordingTarget>();
    Engine::Scene::Scene Scene;
    Engine::Core::ManualClock Clock;
    Engine::Core::Loop Loop{Scene, &Clock};
    TestSupport::PostCounter Posts{Loop.Scheduler()};
    std::shared_ptr<CurlHttpClient> Client = std::make_shared<CurlHttpClient>(Posts.Poster());
    std::shared_ptr<Engine::Platform::Application> Application =
        std::make_shared<Engine::Platform::Application>(
            Engine::Platform::Application::Settings{.Version = "3.1.4"});
    std::shared_ptr<HttpProxy> Json = std::make_shared<HttpProxy>(Client, Application);
    std::shared_ptr<ThirdParty::WebTools::HttpProxyMessagePack> MessagePack =
        std::make_shared<ThirdParty::WebTools::HttpProxyMessagePack>(Client, Application);
    TestSupport::ReportingServer Server;
};
} // namespace Vantrel::Tests::WebTools
