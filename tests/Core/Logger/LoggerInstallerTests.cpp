/*
 * Installs the logger bindings into a container and checks what the receivers get and how the
 * native target comes and goes. A class that asks for IULogger receives one named after itself,
 * also when it is bound in a sub-container. Initialize registers the native target, and after
 * Dispose and LateDispose the engine log has its former handler back.
 */
#include "Core/DI/SubContainerInstaller.h"
#include "Core/Logger/IULogger.h"
#include "Core/Logger/NativeLogTarget.h"
#include "Core/Logger/ULoggerInitializer.h"
#include "Core/Logger/ULoggerInstaller.h"
#include "Core/Logger/support/LoggerTestSupport.h"
#include "runtime/Di/DiContainer.h"

#include <gtest/gtest.h>

namespace LoggerInstallerTests
{
using namespace LoggerTests;

// The receivers in these tests only keep what is injected. Their class names are the expected
// logger names, so renaming one means changing the test as well.
class GameScreenController
{
  public:
    using Dependencies = Di::Inject<IULogger>;
    explicit GameScreenController(std::shared_ptr<IULogger> logger) : Logger(std::move(logger)) {}
    std::shared_ptr<IULogger> Logger;
};

class HintView
{
  public:
    using Dependencies = Di::Inject<IULogger>;
    explicit HintView(std::shared_ptr<IULogger> logger) : Logger(std::move(logger)) {}
    std::shared_ptr<IULogger> Logger;
};

class SomeModuleService
{
  public:
    using Dependencies = Di::Inject<IULogger>;
    explicit SomeModuleService(std::shared_ptr<IULogger> logger) : Logger(std::move(logger)) {}
    std::shared_ptr<IULogger> Logger;
};

// Binds its service in a sub-container and exposes it, which lets the root resolve it. No logger
// is bound here, so the service's logger has to come from the bindings made in the root.
class SomeModuleInstaller final : public Vantrel::Core::DI::SubContainerInstaller<SomeModuleInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override { return {Di::TypeId::Of<SomeModuleService>()}; }

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override
    {
        subContainer.Bind<SomeModuleService>().To<SomeModuleService>().AsSingle();
    }
};

class LoggerInstallerTest : public LoggerFixture
{
  protected:
    // The recording handler is set before anything is resolved, so that it is the one the native
    // target finds and keeps. The execution orders are a step apart, -1001 for the target and
    // -1000 for the initializer, so the two don't share a place in the Initialize pass.
    void SetUp() override
    {
        LoggerFixture::SetUp();
        _engineLog = std::make_shared<Engine::Diagnostics::EngineLog>();
        _handler = std::make_shared<RecordingHandler>();
        _engineLog->SetHandler(_handler);
        _root.Bind<Engine::Diagnostics::EngineLog>().FromInstance(_engineLog);
        _root.SetExecutionOrder<NativeLogTarget>(Di::LifetimePass::Initialize, -1001);
        _root.SetExecutionOrder<ULoggerInitializer>(Di::LifetimePass::Initialize, -1000);
        ULoggerInstaller::Install(_root);
        SomeModuleInstaller::Install(_root);
        _root.Bind<GameScreenController>().To<GameScreenController>().AsSingle();
        _root.Bind<HintView>().To<HintView>().AsSingle();
    }

    std::shared_ptr<Engine::Diagnostics::EngineLog> _engineLog;
    std::shared_ptr<RecordingHandler> _handler;
    Di::DiContainer _root;
};

TEST_F(LoggerInstallerTest, EveryReceiverGetsALoggerOfItsOwnName)
{
    EXPECT_EQ(_root.Resolve<GameScreenController>()->Logger->LoggerName(), "GameScreenController");
    EXPECT_EQ(_root.Resolve<HintView>()->Logger->LoggerName(), "HintView");
    EXPECT_EQ(_root.Resolve<SomeModuleService>()->Logger->LoggerName(), "SomeModuleService");
    // Two receivers must not share one logger, since the name belongs to the logger object.
    EXPECT_NE(_root.Resolve<GameScreenController>()->Logger, _root.Resolve<HintView>()->Logger);
}

TEST_F(LoggerInstallerTest, StartUpRegistersTheNativeTargetAndTheEndRestoresTheEngineHandler)
{
    _root.Initialize();
    ASSERT_EQ(ULogger::Targets().size(), 1u);
    EXPECT_EQ(ULogger::MinStackTraceLevel(), LogLevel::Error);

    _root.Resolve<HintView>()->Logger->Trace("shown");
    // Goes from the engine log through its installed proxy to the "Native" logger, and from there
    // to the native target, which writes to the handler it kept. Writing to the engine log instead
    // would send the line round again.
    _engineLog->LogWarning("engine says");
    ASSERT_EQ(_handler->Entries.size(), 2u);
    EXPECT_EQ(_handler->Entries[0].Message, "[Trace][HintView] shown\n");
    EXPECT_EQ(_handler->Entries[1].Message, "[Warning][Native] engine says\n");

    _root.Dispose();
    _root.LateDispose();
    EXPECT_EQ(_engineLog->CurrentHandler(), _handler);
}
} // namespace LoggerInstallerTests
