/*
 * Exercises the bridge between the engine and plug-in classes that are defined in C++. A call goes
 * through NewObject and CallStatic into the function registered for the method; an answer goes
 * back through SendMessage, waits in the frame scheduler and reaches a scene component at the next
 * DrainPosted. The fixture owns the application, scene, scheduler and log that the bridge is built
 * on, and a listener component copies arriving messages into the fixture's vector.
 */
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/DialogPopupPlugin.h"
#include "engine/Platform/JavaBridge.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Scene.h"
#include "runtime/Async/FrameScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using namespace Engine;
using Platform::JavaBridge;
using Platform::JavaBridgeError;

// The prefix tells by which way a line came in. Every type other than Warning is marked "log: ".
struct LogLines final : Diagnostics::ILogHandler
{
    std::vector<std::string> Lines;
    void LogFormat(Diagnostics::LogType type, const std::string& message) override
    {
        Lines.push_back((type == Diagnostics::LogType::Warning ? "warning: " : "log: ") + message);
    }
    void LogException(const std::exception& error) override
    {
        Lines.push_back(std::string("exception: ") + error.what());
    }
};

// Records the messages its object receives.
class Listener final : public Scene::Component
{
  public:
    // Holds the vector by reference, so no message may be delivered once the vector is gone.
    explicit Listener(std::vector<std::string>& received) : _received(received) {}

  protected:
    void OnCreated() override
    {
        HandleMessage(Platform::DialogPopupPlugin::CallbackMethod,
                      [this](const std::string& argument) { _received.push_back(argument); });
    }

  private:
    std::vector<std::string>& _received;
};

// Members are destroyed in reverse order, so the bridge goes before the application, scene,
// scheduler and log it was given. It is optional so that the constructor can install the log
// handler first and a test can end the bridge early.
struct JavaBridgeTest : testing::Test
{
    Platform::Application application{{}};
    Scene::Scene scene;
    Async::FrameScheduler scheduler;
    Diagnostics::EngineLog log;
    std::shared_ptr<LogLines> lines = std::make_shared<LogLines>();
    std::optional<JavaBridge> bridge;
    std::vector<std::string> received;

    JavaBridgeTest()
    {
        log.SetHandler(lines);
        bridge.emplace(application, scene, scheduler, log);
    }

    void AddListener()
    {
        scene.CreateObject(Platform::DialogPopupPlugin::ListenerObject).AddComponent<Listener>(received);
    }
};

TEST_F(JavaBridgeTest, RunsAStaticMethodOnTheUiThreadAndAnswersAtTheNextDrain)
{
    AddListener();
    std::vector<std::string> calledWith;
    bridge->DefineClass("org.example.Plugin",
                        {{"Ping", [&](std::span<const std::string> args)
                          {
                              // The span does not own the strings, so they are copied for the
                              // check after the call.
                              calledWith.assign(args.begin(), args.end());
                              bridge->SendMessage(Platform::DialogPopupPlugin::ListenerObject,
                                                  Platform::DialogPopupPlugin::CallbackMethod, "pong");
                          }}});
    const JavaBridge::JavaObject plugin = bridge->NewObject("org.example.Plugin");
    // The function has run by the time RunOnUiThread returns, so calledWith is checked without a
    // drain. Only the answer is put off.
    bridge->RunOnUiThread([&] { plugin.CallStatic("Ping", {"a", "b"}); });

    EXPECT_THAT(calledWith, testing::ElementsAre("a", "b"));
    EXPECT_TRUE(received.empty()) << "the answer arrived inside the call";
    scheduler.DrainPosted();
    EXPECT_THAT(received, testing::ElementsAre("pong"));
    EXPECT_EQ(JavaBridge::Current(), &*bridge);
}

TEST_F(JavaBridgeTest, RefusesUnknownClassesAndMethodsAndRunsNothingOffAndroid)
{
    EXPECT_THROW(bridge->NewObject("org.example.Missing"), JavaBridgeError);
    // A class without methods can still be instantiated; the refusal comes at the call.
    bridge->DefineClass("org.example.Plugin", {});
    EXPECT_THROW(bridge->NewObject("org.example.Plugin").CallStatic("Missing", {}), JavaBridgeError);

    // The platform is checked before the function is run, so ran stays false.
    application.SetPlatform(Platform::RuntimePlatform::IPhonePlayer);
    bool ran = false;
    EXPECT_THROW(bridge->RunOnUiThread([&] { ran = true; }), JavaBridgeError);
    EXPECT_FALSE(ran);
}

TEST_F(JavaBridgeTest, AnErrorOnTheUiThreadIsLoggedAndGoesNoFurther)
{
    // The error ends inside RunOnUiThread and goes to the log as an exception, so the caller
    // carries on.
    EXPECT_NO_THROW(bridge->RunOnUiThread([] { throw std::runtime_error("broken plug-in"); }));
    EXPECT_THAT(lines->Lines, testing::ElementsAre("exception: broken plug-in"));
}

TEST_F(JavaBridgeTest, AMessageToNoObjectIsLoggedAndOnePostedBeforeTheBridgeEndedIsDropped)
{
    bridge->SendMessage("Nobody", "Method", "x");
    scheduler.DrainPosted();
    ASSERT_EQ(lines->Lines.size(), 1u);
    EXPECT_THAT(lines->Lines[0], testing::HasSubstr("warning: SendMessage: the object \"Nobody\""));

    AddListener();
    // Posted while the bridge lives and drained after its end. The listener exists and would take
    // the message, so the empty list shows that the bridge's end is what drops it.
    bridge->SendMessage(Platform::DialogPopupPlugin::ListenerObject,
                        Platform::DialogPopupPlugin::CallbackMethod, "late");
    bridge.reset();
    scheduler.DrainPosted();
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(JavaBridge::Current(), nullptr);
}

TEST_F(JavaBridgeTest, TheDialogPluginShowsTheRequestAndAnswersWithTheButtonIndex)
{
    AddListener();
    Platform::ScriptedDialogs dialogs;
    Platform::DialogPopupPlugin::Define(*bridge, dialogs);
    const JavaBridge::JavaObject plugin = bridge->NewObject(Platform::DialogPopupPlugin::ClassName);
    auto show = [&]
    {
        bridge->RunOnUiThread(
            [&] {
                plugin.CallStatic(Platform::DialogPopupPlugin::ShowMethod, {"Quit", "Sure?", "Yes", "No"});
            });
    };

    // One answer serves two shows: the first dialog answers with 0 at once, and the second stays
    // open until Answer(1).
    dialogs.QueueAnswer(0);
    show();
    show(); // nothing queued: stays open
    scheduler.DrainPosted();
    EXPECT_THAT(received, testing::ElementsAre("0"));
    EXPECT_EQ(dialogs.OpenCount(), 1u);
    EXPECT_TRUE(dialogs.Answer(1));
    // The last open dialog has just been answered, so there is nothing left to answer and no third
    // message follows.
    EXPECT_FALSE(dialogs.Answer(0));
    scheduler.DrainPosted();
    EXPECT_THAT(received, testing::ElementsAre("0", "1"));
    const Platform::DialogRequest expected{"Quit", "Sure?", "Yes", "No"};
    EXPECT_THAT(dialogs.Shown(), testing::ElementsAre(expected, expected));

    // Two arguments instead of four are refused. The call is made outside RunOnUiThread, which
    // would log the error and keep it from EXPECT_THROW.
    EXPECT_THROW(plugin.CallStatic(Platform::DialogPopupPlugin::ShowMethod, {"Quit", "Sure?"}),
                 JavaBridgeError);
}
} // namespace
