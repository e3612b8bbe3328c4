/*
 * Starts the whole application through E2eHost and checks the order in which logging and the
 * signal bus come up and go down, and the way engine log lines and pauses travel to their
 * receivers. The callback given to E2eHost adds probes, recorders and listeners to the root
 * container, which then drives them like the application's own services. What they note down is
 * read back after start, after a frame or after Shutdown. Journals and counters that they point to
 * are declared before the host, so that they outlive it.
 */
#include "Core/DI/DiContainerExtensions.h"
#include "Core/DI/ISignalBus.h"
#include "Core/IAppPauseListener.h"
#include "Core/Logger/BaseTarget.h"
#include "Core/Logger/IEngineLogProxy.h"
#include "Core/Logger/ILogTarget.h"
#include "Core/Logger/NativeLogTarget.h"
#include "Core/Logger/ULogger.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/ILateDisposable.h"
#include "runtime/Di/LifetimePass.h"
#include "support/E2eHost.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Tests::E2e
{
namespace
{
using Core::DI::DiContainerExtensions;
using Core::Logger::LogLevel;

class RecordingTarget final : public Core::Logger::BaseTarget
{
  public:
    // Opened at Trace so that Debug lines, such as those about the pause, are recorded too.
    RecordingTarget() : BaseTarget(LogLevel::Trace) {}
    struct Line
    {
        LogLevel Level;
        std::string Logger;
        std::string Message;
    };
    std::vector<Line> Lines;

  protected:
    void DoWrite(const Core::Logger::LogMessage& log) override
    {
        Lines.push_back({log.Level(), log.LoggerName(), log.Message()});
    }
};

// What an initializable at a given execution order finds of the logging set-up when it runs.
struct Snapshot
{
    int Order;
    bool EngineLogRouted;
    bool NativeTargetRegistered;
};

// The order is a template argument because the container binds and orders by type: each value
// makes a separate class that can be bound as a single and given its own place.
template <int TOrder> class StartProbe final : public Di::IInitializable
{
  public:
    using Dependencies = Di::Inject<Engine::Diagnostics::EngineLog>;
    // The engine log is injected as a dependency, while the journal is a plain pointer passed in
    // with WithArguments. The probe does not own it.
    StartProbe(std::shared_ptr<Engine::Diagnostics::EngineLog> engineLog, std::vector<Snapshot>* journal)
        : _engineLog(std::move(engineLog)), _journal(journal)
    {
    }
    void Initialize() override
    {
        bool native = false;
        for (const auto& target : Core::Logger::ULogger::Targets())
        {
            native = native || dynamic_cast<Core::Logger::NativeLogTarget*>(target.get()) != nullptr;
        }
        // The handler is recognised by its interface: the cast gives null as long as some other
        // kind of handler is installed.
        const bool routed =
            dynamic_cast<Core::Logger::IEngineLogProxy*>(_engineLog->CurrentHandler().get()) != nullptr;
        _journal->push_back({TOrder, routed, native});
    }

  private:
    std::shared_ptr<Engine::Diagnostics::EngineLog> _engineLog;
    std::vector<Snapshot>* _journal;
};

struct Ping
{
};

// Fires a signal while it is late-disposed and counts what its own subscription heard.
class LateFirer final : public Di::ILateDisposable
{
  public:
    using Dependencies = Di::Inject<Core::DI::ISignalBus>;
    LateFirer(std::shared_ptr<Core::DI::ISignalBus> bus, int* heard) : _bus(std::move(bus))
    {
        // The lambda copies the pointer, so the counter must outlive the subscription. The
        // returned handle is kept in a member, as the subscription has to be still active at late
        // disposal.
        _subscription = _bus->Subscribe<Ping>([heard] { ++*heard; });
    }
    // The counter goes up only if the bus still delivers at this point, which is how the test sees
    // that the bus outlasts its users.
    void LateDispose() override { _bus->Fire<Ping>(); }

  private:
    std::shared_ptr<Core::DI::ISignalBus> _bus;
    std::unique_ptr<Lifetime::IDisposable> _subscription;
};

class PauseRecorder final : public Core::IAppPauseListener
{
  public:
    void OnAppPause(bool isPause) override { Heard.push_back(isPause); }
    std::vector<bool> Heard;
};

template <int TOrder> void BindProbe(Di::DiContainer& container, std::vector<Snapshot>* journal)
{
    DiContainerExtensions::BindWithLifetime<StartProbe<TOrder>>(container).WithArguments(journal).AsSingle();
    // The order is set for the Initialize pass alone.
    container.SetExecutionOrder<StartProbe<TOrder>>(Di::LifetimePass::Initialize, TOrder);
}

TEST(ApplicationLifetimeTests, TheLogComesUpFirstAndTheSignalBusGoesLast)
{
    std::vector<Snapshot> journal;
    int heardWhileLateDisposing = 0;
    E2eHost app(
        [&](Di::DiContainer& root)
        {
            // Bound after the real installers: at an equal order each runs right after its peer.
            BindProbe<0>(root, &journal);
            // The probes are bound from the highest order to the lowest, the reverse of the
            // expected journal. A container that ran them in binding order would fail the test.
            BindProbe<-1000>(root, &journal);
            BindProbe<-1001>(root, &journal);
            BindProbe<-1002>(root, &journal);
            // The signal is declared before LateFirer is resolved, because its constructor
            // subscribes to it.
            root.DeclareSignal<Ping>();
            DiContainerExtensions::BindWithLifetime<LateFirer>(root)
                .WithArguments(&heardWhileLateDisposing)
                .AsSingle();
            // Resolving creates the object now, so its subscription is in place long before the
            // shutdown.
            root.Resolve<LateFirer>();
        });

    const std::vector<Snapshot> expected{
        {-1002, false, false}, // before the native log target
        {-1001, true, false},  // the engine log is routed into the logger; no target registered yet
        {-1000, true, true},   // the logger initializer has registered the targets
        {0, true, true},
    };
    // Fatal on a mismatch, as the loop below indexes both lists up to the same length.
    ASSERT_EQ(journal.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(journal[i].Order, expected[i].Order) << i;
        EXPECT_EQ(journal[i].EngineLogRouted, expected[i].EngineLogRouted) << "order " << journal[i].Order;
        EXPECT_EQ(journal[i].NativeTargetRegistered, expected[i].NativeTargetRegistered)
            << "order " << journal[i].Order;
    }

    // Shut down by hand while app is still in scope, so that the host's engine log can be examined
    // afterwards.
    app.Host().Shutdown();
    EXPECT_EQ(heardWhileLateDisposing, 1) << "the bus was gone before another late-disposable";
    EXPECT_EQ(dynamic_cast<Core::Logger::IEngineLogProxy*>(app.Host().EngineLog().CurrentHandler().get()),
              nullptr)
        << "the engine's own log handler is back";
    // The target list is static, so anything left in it would carry over to the next application
    // in the same process.
    EXPECT_TRUE(Core::Logger::ULogger::Targets().empty());
}

TEST(ApplicationLifetimeTests, EngineLogLinesReachTheTargetsAsTheNativeLogger)
{
    auto target = std::make_shared<RecordingTarget>();
    E2eHost app([&](Di::DiContainer& root) { root.Bind<Core::Logger::ILogTarget>().FromInstance(target); });
    auto& engineLog = app.Host().EngineLog();

    // The text contains {0} on purpose: it has to arrive unchanged, which shows that an engine
    // line is passed on as text and not used as a format string.
    const struct
    {
        void (Engine::Diagnostics::EngineLog::*Call)(const std::string&);
        LogLevel Level;
        std::string Line;
    } cases[] = {
        {&Engine::Diagnostics::EngineLog::LogWarning, LogLevel::Warning, "[Warning][Native] disk {0} is low"},
        {&Engine::Diagnostics::EngineLog::Log, LogLevel::Info, "[Info][Native] disk {0} is low"},
        {&Engine::Diagnostics::EngineLog::LogError, LogLevel::Error, "[Error][Native] disk {0} is low"},
    };
    for (const auto& c : cases)
    {
        // One target serves all three cases, so earlier lines are dropped before each call.
        target->Lines.clear();
        (engineLog.*c.Call)("disk {0} is low");
        // An error line is also reported as a usage event, whose own lines come from other loggers.
        std::vector<RecordingTarget::Line> native;
        std::copy_if(target->Lines.begin(), target->Lines.end(), std::back_inserter(native),
                     [](const RecordingTarget::Line& line) { return line.Logger == "Native"; });
        ASSERT_EQ(native.size(), 1u) << c.Line;
        EXPECT_EQ(native[0].Level, c.Level);
        // The recorded message is the fully laid out line, with level and logger name in front and
        // a line break at the end.
        EXPECT_EQ(native[0].Message, c.Line + "\n");
    }
}

TEST(ApplicationLifetimeTests, ABackendPauseReachesThePauseListenersInItsFrame)
{
    auto target = std::make_shared<RecordingTarget>();
    E2eHost app(
        [&](Di::DiContainer& root)
        {
            root.Bind<Core::Logger::ILogTarget>().FromInstance(target);
            DiContainerExtensions::BindWithLifetime<PauseRecorder>(root).AsSingle();
        });
    // Bound as a single, so this is the same object that the application notifies.
    auto listener = app.Host().Container().Resolve<PauseRecorder>();

    app.Backend().Pause(true);
    EXPECT_TRUE(listener->Heard.empty()) << "queued until the next frame's event pump";
    app.Frames(1);
    app.Backend().Pause(false);
    app.Frames(1);

    // Comparing the whole list checks the order and also that neither change was reported twice.
    EXPECT_EQ(listener->Heard, (std::vector<bool>{true, false}));
    std::vector<std::string> fanOut;
    for (const auto& line : target->Lines)
    {
        // Other loggers may write during these frames, so the comparison is limited to this one.
        if (line.Logger == "ApplicationEvents")
        {
            fanOut.push_back(line.Message);
        }
    }
    EXPECT_EQ(fanOut, (std::vector<std::string>{"[Debug][ApplicationEvents] OnAppPause True\n",
                                                "[Debug][ApplicationEvents] OnAppPause False\n"}));
}
} // namespace
} // namespace Vantrel::Tests::E2e
