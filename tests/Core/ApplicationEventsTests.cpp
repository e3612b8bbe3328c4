/*
 * Checks that a pause or focus change raised on the application reaches the listeners bound in the
 * container, that one failing listener does not stop the next, and that a destroyed component
 * hears nothing more. The fixture publishes a root container with a recording logger and a
 * lifetime types provider, and gives the scene an injector made from that root. A test binds
 * listeners in sub-containers, adds the component to a scene object and raises an event, then
 * compares the calls the listeners kept and the lines the logger kept. The root has to be
 * published before a listener is bound with its lifetime contracts.
 */
#include "Core/ApplicationEvents.h"
#include "Core/ApplicationInstaller.h"
#include "Core/DI/DiContainerExtensions.h"
#include "Core/DI/LifeTimeTypesProvider.h"
#include "Core/IAppPauseListener.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/Scene.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Vantrel::Core::ApplicationEvents;
using Vantrel::Core::ApplicationInstaller;
using Vantrel::Core::IAppPauseListener;
using Vantrel::Core::DI::DiContainerExtensions;
using Vantrel::Core::Logger::FormatArgs;
using Vantrel::Core::Logger::LogLevel;

struct LogLine
{
    LogLevel Level;
    std::string Format;
    std::string Error;
    // Compares all three fields, so a test can state the expected log as one vector, which also
    // fixes the number and order of lines.
    bool operator==(const LogLine&) const = default;
};

class RecordingLogger final : public Vantrel::Core::Logger::IULogger
{
  public:
    const std::string& LoggerName() const override { return _name; }
    bool IsEnabled(LogLevel) const override { return true; }
    void Log(LogLevel level, const std::exception* exception, std::string_view format,
             FormatArgs args) override
    {
        // With no arguments left to fill in, the format string stored below is already the final
        // text.
        EXPECT_EQ(args.size(), 0u) << "lines are composed before they are logged";
        // A line logged without an exception gets an empty Error, so the comparison needs no null
        // case.
        Lines.push_back(LogLine{level, std::string(format), exception != nullptr ? exception->what() : ""});
    }
    std::vector<LogLine> Lines;

  private:
    std::string _name = "ApplicationEvents";
};

class IRollingLog
{
  public:
    virtual ~IRollingLog() = default;
};
class PauseListener final : public IRollingLog, public IAppPauseListener
{
  public:
    void OnAppPause(bool isPause) override
    {
        // Recorded before the throw, so a failing listener can still prove that it was reached.
        Calls.push_back(isPause);
        if (Throws)
        {
            throw std::runtime_error("listener failed");
        }
    }
    std::vector<bool> Calls;
    bool Throws = false;
};

class BrokenListener final : public IAppPauseListener
{
  public:
    // Fails while the container is making the object, not during the call, which is the other way
    // a listener can go wrong.
    BrokenListener() { throw std::runtime_error("cannot open the snapshot file"); }
    void OnAppPause(bool) override {}
};

class ApplicationEventsTests : public ::testing::Test
{
  protected:
    ApplicationEventsTests()
    {
        ApplicationInstaller::PublishRootContainer(_root);
        _root.Bind<Vantrel::Core::Logger::IULogger>().FromInstance(_logger);
        _root.Bind<Vantrel::Core::DI::ILifeTimeTypesProvider>()
            .To<Vantrel::Core::DI::LifeTimeTypesProvider>()
            .WithArguments(&_root);
        _scene.SetInjector(Vantrel::Core::DI::MakeSceneInjector(_root));
    }
    // The body runs before the members are destroyed, so the published root is reset while _root
    // still exists.
    ~ApplicationEventsTests() override { ApplicationInstaller::ResetRootContainer(); }

    // A listener bound in a module under an interface only, as the crash and log modules do.
    std::shared_ptr<PauseListener> AddListener(bool throws)
    {
        Di::DiContainer& module = _root.CreateSubContainer();
        DiContainerExtensions::BindWithLifetime<IRollingLog, PauseListener>(module).AsSingle();
        // The cast goes sideways from the facade to the concrete class. AsSingle keeps one
        // instance, so the flag set next is on the same object that the pause call reaches.
        auto listener = std::dynamic_pointer_cast<PauseListener>(module.Resolve<IRollingLog>());
        listener->Throws = throws;
        return listener;
    }

    // Members are destroyed in reverse order: the scene goes first, then the application its
    // components were given by reference, and the container last.
    Di::DiContainer _root;
    std::shared_ptr<RecordingLogger> _logger = std::make_shared<RecordingLogger>();
    Engine::Platform::Application _application{Engine::Platform::Application::Settings{}};
    Engine::Scene::Scene _scene;
};

TEST_F(ApplicationEventsTests, PauseReachesEveryListenerAlthoughOneThrows)
{
    // The failing listener is bound first, so the second one is reached only if the exception is
    // caught per listener.
    auto failing = AddListener(true);
    auto next = AddListener(false);
    _scene.CreateObject("application").AddComponent<ApplicationEvents>(_application);

    _application.RaisePause(true);

    EXPECT_EQ(failing->Calls, std::vector<bool>{true});
    EXPECT_EQ(next->Calls, std::vector<bool>{true});
    // The component logs its own line before it calls the listeners. The error line has an empty
    // format because the text travels in the exception.
    EXPECT_EQ(_logger->Lines, (std::vector<LogLine>{{LogLevel::Debug, "OnAppPause True", ""},
                                                    {LogLevel::Error, "", "listener failed"}}));
}

TEST_F(ApplicationEventsTests, PauseReachesEveryListenerAlthoughOneCannotBeMade)
{
    Di::DiContainer& module = _root.CreateSubContainer();
    DiContainerExtensions::BindWithLifetime<BrokenListener>(module).AsSingle();
    DiContainerExtensions::BindWithLifetime<IRollingLog, PauseListener>(module).AsSingle();
    // Makes only the working listener. The broken one is first constructed when the pause asks for
    // it, or this line would already fail.
    auto next = std::dynamic_pointer_cast<PauseListener>(module.Resolve<IRollingLog>());
    _scene.CreateObject("application").AddComponent<ApplicationEvents>(_application);

    _application.RaisePause(true);

    EXPECT_EQ(next->Calls, std::vector<bool>{true});
    EXPECT_EQ(_logger->Lines, (std::vector<LogLine>{{LogLevel::Debug, "OnAppPause True", ""},
                                                    {LogLevel::Error, "", "cannot open the snapshot file"}}));
}

TEST_F(ApplicationEventsTests, FocusWithNoFocusListenerOnlyLogsItsLine)
{
    // Bound so the test can also show that a focus change is not delivered to a pause listener.
    auto pause = AddListener(false);
    _scene.CreateObject("application").AddComponent<ApplicationEvents>(_application);

    _application.RaiseFocus(false);

    EXPECT_TRUE(pause->Calls.empty());
    EXPECT_EQ(_logger->Lines, (std::vector<LogLine>{{LogLevel::Debug, "OnAppFocus False", ""}}));
}

TEST_F(ApplicationEventsTests, ADestroyedComponentNoLongerListens)
{
    auto pause = AddListener(false);
    auto& object = _scene.CreateObject("application");
    object.AddComponent<ApplicationEvents>(_application);
    _scene.Destroy(object);
    _scene.FlushDestroyed();

    _application.RaisePause(true);

    EXPECT_TRUE(pause->Calls.empty());
    // No debug line either, so the component itself was not called, rather than called with no
    // listeners to tell.
    EXPECT_TRUE(_logger->Lines.empty());
}
} // namespace
