/*
 * Follows a line through ULogger: the level check, the formatting, the optional stack trace and
 * the delivery to each registered target. The second half covers the bridge to the engine's log,
 * where NativeLogTarget writes lines to the handler that was there before and EngineLogProxy turns
 * the engine's own lines into lines of the "Native" logger. Targets, stack-trace level and engine
 * log are static state of ULogger, so the tests that set them build on LoggerFixture. Targets are
 * called in the order they were added, and several expected lists depend on that.
 */
#include "Core/Logger/EngineLogProxy.h"
#include "Core/Logger/LogFormatter.h"
#include "Core/Logger/LogLevelExtensions.h"
#include "Core/Logger/NativeLogTarget.h"
#include "Core/Logger/ULoggerFactory.h"
#include "Core/Logger/ULoggerInitializer.h"
#include "Core/Logger/support/LoggerTestSupport.h"
#include "Extensions/ArgumentErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

// Not in an anonymous namespace: the stack-trace checks look for these functions' names, which
// only exported symbols carry.
namespace LoggerTests
{
using Engine::Diagnostics::LogType;
using testing::HasSubstr;
using testing::Not;

// Counts how often its text form is taken, to prove that nothing was formatted.
struct CountingArgument
{
    // A pointer, so that copies of the argument made on the way still raise the same counter. The
    // test owns the integer and has to keep it alive through the call.
    int* Count;
    std::string ToString() const
    {
        ++*Count;
        return "counted";
    }
};

class LoggerTest : public LoggerFixture
{
  protected:
    // Hands back the new target even if ULogger did not take it, which happens when one of the
    // same class is already registered.
    std::shared_ptr<RecordingTarget> AddRecordingTarget(LogLevel minLevel = LogLevel::Trace)
    {
        auto target = std::make_shared<RecordingTarget>(minLevel);
        ULogger::AddTarget(target);
        return target;
    }
};

TEST_F(LoggerTest, WithNoTargetNothingIsFormattedOrFails)
{
    ULogger logger("X");
    int formatted = 0;
    EXPECT_NO_THROW(logger.Fatal("{0}", CountingArgument{&formatted}));
    EXPECT_EQ(formatted, 0);
}

// The two targets are of different classes because a second RecordingTarget would be ignored. Info
// lies below both levels and is dropped before its argument is turned into text. Warning reaches
// one of the two, which is enough for formatting, and that happens once.
TEST_F(LoggerTest, ALineBelowEveryTargetsLevelFormatsNothing)
{
    auto target = AddRecordingTarget(LogLevel::Warning);
    ULogger::AddTarget(std::make_shared<OtherRecordingTarget>(LogLevel::Error));
    ULogger logger("X");
    int formatted = 0;
    logger.Info("{0}", CountingArgument{&formatted});
    EXPECT_EQ(formatted, 0);
    EXPECT_TRUE(target->Lines().empty());
    logger.Warning("{0}", CountingArgument{&formatted});
    EXPECT_EQ(formatted, 1);
    EXPECT_EQ(target->Lines().size(), 1u);
}

struct LineCase
{
    const char* Name;
    // Takes the interface and makes the whole call, so that each row also picks the overload:
    // text, text with arguments, or an exception with or without text.
    std::function<void(IULogger&)> Call;
    std::string Expected;
};

// LoggerFixture already supplies the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would bring in that base a second time.
class LineFormatTest : public LoggerFixture, public testing::WithParamInterface<LineCase>
{
};

TEST_P(LineFormatTest, ComposesTheLine)
{
    auto target = std::make_shared<RecordingTarget>();
    ULogger::AddTarget(target);
    ULogger logger("X");
    GetParam().Call(logger);
    // Asserted, not merely expected, because the next line reads the first element.
    ASSERT_EQ(target->Lines().size(), 1u);
    EXPECT_EQ(target->Lines()[0].Message, GetParam().Expected);
}

const std::runtime_error Boom("boom");

// Without arguments the text is not parsed, so "a {0}" stays as it is. An exception adds its
// message and its type name on lines of their own, with a dot in place of the "::". An empty text
// leaves the line at its prefix, without a line break. A format that doesn't fit its arguments is
// no error for the caller: the raw text is logged with the reason behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineFormatTest,
    testing::Values(
        LineCase{"PlainText", [](IULogger& l) { l.Info("Show"); }, "[Info][X] Show\n"},
        LineCase{"BracesWithoutArgumentsStay", [](IULogger& l) { l.Info("a {0}"); }, "[Info][X] a {0}\n"},
        LineCase{"ArgumentsApplied", [](IULogger& l) { l.Debug("a {0} {1:F1}", 3, 2.75f); },
                 "[Debug][X] a 3 2.8\n"},
        LineCase{"ExceptionAfterText", [](IULogger& l) { l.Warning(Boom, "w {0}", 1); },
                 "[Warning][X] w 1\nboom\nstd.runtime_error\n"},
        LineCase{"ExceptionAlone", [](IULogger& l) { l.Error(Boom); },
                 "[Error][X] boom\nstd.runtime_error\n"},
        LineCase{"EmptyFormatHasNoLineBreak", [](IULogger& l) { l.Trace(""); }, "[Trace][X] "},
        LineCase{
            "FormatNotFittingItsArguments", [](IULogger& l) { l.Info("a {1}", 5); },
            "[Info][X] a {1} [format error: Input string was not in a correct format: index 1 refers to no "
            "argument (1 given).]\n"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.Name); });

// The first placeholder is good and the brace after it is not, so the formatting can fail with
// text already written. Any of it left in the buffer would turn up at the start of "next".
TEST_F(LoggerTest, ABadFormatLeavesTheSharedBufferEmptyForTheNextLine)
{
    auto target = AddRecordingTarget();
    ULogger logger("X");
    logger.Info("{0} {", 1);
    logger.Info("next");
    ASSERT_EQ(target->Lines().size(), 2u);
    EXPECT_EQ(target->Lines()[1].Message, "[Info][X] next\n");
}

TEST_F(LoggerTest, StackTracesFromTheConfiguredLevelWithoutLoggingFrames)
{
    auto target = AddRecordingTarget();
    ULogger::SetMinStackTraceLevel(LogLevel::Error);
    ULogger logger("X");
    logger.Warning("w");
    logger.Error("e");
    const auto lines = target->Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].StackTrace.has_value());
    ASSERT_TRUE(lines[1].StackTrace.has_value());
    // googletest builds the class name from the suite and the test, so this frame is the caller's
    // own. It has to survive while the logger's frames above it are cut away.
    EXPECT_THAT(*lines[1].StackTrace,
                HasSubstr("LoggerTest_StackTracesFromTheConfiguredLevelWithoutLoggingFrames"));
    EXPECT_THAT(*lines[1].StackTrace, Not(HasSubstr("Vantrel::Core::Logger")));
    EXPECT_THAT(*lines[1].StackTrace, Not(HasSubstr("CurrentStackTrace")));
}

// A frame is judged by the function it names, not by any mention of the namespace. A template's
// frame starts with its return type, so "void" has to be passed over before the prefix is
// compared. In the std::function frame the namespace appears only inside an argument type, so that
// frame stays.
TEST(LogFormatterTest, IgnoredFramesIncludeTemplatesWithTheirReturnType)
{
    EXPECT_TRUE(LogFormatter::IsIgnoredFrame("Vantrel::Core::Logger::ULogger::Log(int)"));
    EXPECT_TRUE(
        LogFormatter::IsIgnoredFrame("void Vantrel::Core::Logger::IULogger::Error<>(std::string_view)"));
    EXPECT_TRUE(LogFormatter::IsIgnoredFrame("Engine::Diagnostics::EngineLog::LogError(std::string const&)"));
    EXPECT_FALSE(LogFormatter::IsIgnoredFrame("Vantrel::Modules::Timer::TimersTick::Tick()"));
    EXPECT_FALSE(LogFormatter::IsIgnoredFrame("std::function<void (Vantrel::Core::Logger::X)>::operator()"));
    // Drops the logger's line and keeps the others, also the one that has only an address and no
    // function name.
    EXPECT_EQ(LogFormatter::TrimStackTrace("Vantrel::Core::Logger::A()\nGame::B()\nbinary(+0x1) [0x2]\n"),
              "Game::B()\nbinary(+0x1) [0x2]\n");
}

// Registration goes by class: the second RecordingTarget is ignored without an error, while
// OtherRecordingTarget counts as a class of its own. That leaves two targets out of three.
TEST_F(LoggerTest, KeepsOnlyTheFirstTargetOfAClass)
{
    auto first = AddRecordingTarget();
    auto second = AddRecordingTarget();
    auto other = std::make_shared<OtherRecordingTarget>();
    ULogger::AddTarget(other);
    ASSERT_EQ(ULogger::Targets().size(), 2u);
    ULogger("X").Info("line");
    EXPECT_EQ(first->Lines().size(), 1u);
    EXPECT_TRUE(second->Lines().empty());
    EXPECT_EQ(other->Lines().size(), 1u);
}

// Both conditions have to hold. "below" has the right logger but too low a level; the two errors
// have the level but the wrong name, "a" included, since names are compared with their case.
TEST_F(LoggerTest, TargetsFilterByLevelAndAcceptedLoggers)
{
    auto onlyA = std::make_shared<RecordingTarget>(LogLevel::Info, std::vector<std::string>{"A"});
    ULogger::AddTarget(onlyA);
    ULogger("A").Debug("below");
    ULogger("A").Info("taken");
    ULogger("B").Error("other logger");
    ULogger("a").Error("case differs");
    const auto lines = onlyA->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Message, "[Info][A] taken\n");
}

// A target that logs through its own logger on every write, as a target class injected with one.
class ChattyTarget final : public BaseTarget
{
  public:
    ChattyTarget()
        : BaseTarget(LogLevel::Trace),
          _logger(ULoggerFactory::CreateForLogTarget(Di::TypeId::Of<ChattyTarget>()))
    {
    }
    // Counts every delivery, also one from the target's own logger, so a line that came back would
    // make it 2.
    int Writes = 0;

  protected:
    // The name check keeps a failure finite: if the target's own line did reach it, it would
    // answer that with a further line, and so on without end.
    void DoWrite(const LogMessage& log) override
    {
        ++Writes;
        if (log.LoggerName() != "ChattyTarget")
        {
            _logger->Info("wrote a line");
        }
    }

  private:
    // Created from this class's type id, which ties the logger to the target it has to skip.
    std::unique_ptr<ULogger> _logger;
};

// The recorder is added first and so has "line" before the chatty target answers it. The answer
// passes over ChattyTarget but still reaches the recorder, which makes two lines there and one
// write here.
TEST_F(LoggerTest, ATargetsOwnLoggerSkipsThatTargetOnly)
{
    auto chatty = std::make_shared<ChattyTarget>();
    auto recorder = AddRecordingTarget();
    ULogger::AddTarget(chatty);
    ULogger("X").Info("line");
    EXPECT_EQ(chatty->Writes, 1);
    const auto lines = recorder->Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Message, "[Info][X] line\n");
    EXPECT_EQ(lines[1].Message, "[Info][ChattyTarget] wrote a line\n");
}

TEST_F(LoggerTest, FactoryNamesLoggersAfterSimpleTypeNames)
{
    EXPECT_EQ(ULoggerFactory::Create<Vantrel::Core::Logger::NativeLogTarget>()->LoggerName(),
              "NativeLogTarget");
    EXPECT_EQ(ULoggerFactory::Create("BaseHttpProxy")->LoggerName(), "BaseHttpProxy");
}

// Fails on each write. Attempts is raised before the throw, so failed writes are counted too.
class FailingTarget final : public BaseTarget
{
  public:
    FailingTarget() : BaseTarget(LogLevel::Trace) {}
    int Attempts = 0;

  protected:
    void DoWrite(const LogMessage&) override
    {
        ++Attempts;
        throw std::runtime_error("disk full");
    }
};

// The engine log with the proxy installed, as after the native target's Initialize.
class RoutedEngineLogTest : public LoggerFixture
{
  protected:
    void SetUp() override
    {
        LoggerFixture::SetUp();
        // The proxy logs under the name "Native", which is the name the expected lines below
        // carry.
        _engineLog.SetHandler(std::make_shared<EngineLogProxy>(ULoggerFactory::Create("Native")));
        // From here on, a target's failure goes to this engine log and through the proxy comes
        // back as an ordinary line for the targets.
        ULogger::SetEngineLog(&_engineLog);
    }

    Engine::Diagnostics::EngineLog _engineLog;
};

// The failing target comes first, so its report reaches the recorder ahead of the line that caused
// it. The four lines are report, "one", report, "two". Two attempts, not four, show that the
// reports are not given back to the target that failed, which would fail on them again.
TEST_F(RoutedEngineLogTest, AFailingTargetReportsEachFailureOnceAndTheCallerGoesOn)
{
    auto failing = std::make_shared<FailingTarget>();
    auto recorder = std::make_shared<RecordingTarget>();
    ULogger::AddTarget(failing);
    ULogger::AddTarget(recorder);
    ULogger logger("X");
    EXPECT_NO_THROW(logger.Info("one"));
    EXPECT_NO_THROW(logger.Info("two"));
    EXPECT_EQ(failing->Attempts, 2);
    const auto lines = recorder->Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Message, "[Error][Native] BaseTarget.Write: disk full\n");
    EXPECT_EQ(lines[1].Message, "[Info][X] one\n");
    EXPECT_EQ(lines[3].Message, "[Info][X] two\n");
}

// The engine's text is passed on as it is, so the braces in "plain {0}" are not taken for a
// placeholder. An exception arrives as an Error line with its type name below the message.
TEST_F(RoutedEngineLogTest, EngineLinesReachTargetsAsTheNativeLogger)
{
    auto recorder = std::make_shared<RecordingTarget>();
    ULogger::AddTarget(recorder);
    ULogger::SetMinStackTraceLevel(LogLevel::Error);
    _engineLog.Log("plain {0}");
    _engineLog.LogWarning("x");
    _engineLog.LogError("failed");
    _engineLog.LogException(std::logic_error("bad"));
    const auto lines = recorder->Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Message, "[Info][Native] plain {0}\n");
    EXPECT_EQ(lines[1].Message, "[Warning][Native] x\n");
    EXPECT_EQ(lines[2].Message, "[Error][Native] failed\n");
    ASSERT_TRUE(lines[2].StackTrace.has_value());
    EXPECT_THAT(*lines[2].StackTrace, HasSubstr("EngineLinesReachTargetsAsTheNativeLogger"));
    // The proxy adds frames of the engine log and of the logger, and both have to be gone, so that
    // the trace starts with the code that logged.
    EXPECT_THAT(*lines[2].StackTrace, Not(HasSubstr("Engine::Diagnostics::EngineLog")));
    EXPECT_THAT(*lines[2].StackTrace, Not(HasSubstr("Vantrel::Core::Logger")));
    EXPECT_EQ(lines[3].Message, "[Error][Native] bad\nstd.logic_error\n");
}

// 9 is not a log type the proxy knows, and it must be refused, not logged under some default. The
// error is caught by hand because the parameter's name is checked.
TEST(EngineLogProxyTest, RefusesUnknownLogTypes)
{
    EngineLogProxy proxy(ULoggerFactory::Create("Native"));
    try
    {
        proxy.LogFormat(static_cast<LogType>(9), "x");
        FAIL() << "no error";
    }
    catch (const Extensions::ArgumentOutOfRangeError& error)
    {
        EXPECT_EQ(error.ParamName(), "logType");
    }
}

// Six levels share three types: Trace, Debug and Info become Log, and Fatal becomes Error. A value
// outside the table has to throw instead of falling into one of them.
TEST(LogLevelExtensionsTest, MapsLevelsToEngineLogTypes)
{
    const std::pair<LogLevel, LogType> table[] = {
        {LogLevel::Trace, LogType::Log},   {LogLevel::Debug, LogType::Log},
        {LogLevel::Info, LogType::Log},    {LogLevel::Warning, LogType::Warning},
        {LogLevel::Error, LogType::Error}, {LogLevel::Fatal, LogType::Error},
    };
    for (const auto& [level, type] : table)
    {
        EXPECT_EQ(LogLevelExtensions::ToLogType(level), type) << LogLevelName(level);
    }
    EXPECT_THROW(LogLevelExtensions::ToLogType(static_cast<LogLevel>(6)),
                 Extensions::ArgumentOutOfRangeError);
}

class NativeLogTargetTest : public LoggerFixture
{
  protected:
    void SetUp() override
    {
        LoggerFixture::SetUp();
        _engineLog = std::make_shared<Engine::Diagnostics::EngineLog>();
        _handler = std::make_shared<RecordingHandler>();
        // Has to come before a test creates its NativeLogTarget, so that this handler is the one
        // in place when the target takes over.
        _engineLog->SetHandler(_handler);
    }

    std::shared_ptr<Engine::Diagnostics::EngineLog> _engineLog;
    std::shared_ptr<RecordingHandler> _handler;
};

TEST_F(NativeLogTargetTest, WritesToTheKeptHandlerAndRoutesEngineLinesBackUntilLateDispose)
{
    auto target = std::make_shared<NativeLogTarget>(_engineLog, LogLevel::Trace);
    // Creating the target is enough to switch off the engine's own traces for these five types;
    // Initialize has not run yet. The logger puts its own trace into the line.
    for (auto type : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception})
    {
        EXPECT_EQ(_engineLog->GetStackTraceLogType(type), Engine::Diagnostics::StackTraceLogType::None);
    }
    target->Initialize();
    // Registers the target with ULogger. It follows the target's own Initialize, so the handler is
    // already kept and the proxy installed when the first line arrives.
    ULoggerInitializer({target}).Initialize();

    ULogger("X").Warning("careful");
    _engineLog->LogWarning("from the engine");
    ULogger("X").Error("broken");

    ASSERT_EQ(_handler->Entries.size(), 3u);
    EXPECT_EQ(_handler->Entries[0].Type, LogType::Warning);
    EXPECT_EQ(_handler->Entries[0].Message, "[Warning][X] careful\n");
    // The engine's line took the way through proxy and logger and arrived once, at the kept
    // handler.
    EXPECT_EQ(_handler->Entries[1].Message, "[Warning][Native] from the engine\n");
    // An Error line carries its stack trace, so it goes out whole as an exception entry.
    EXPECT_EQ(_handler->Entries[2].Type, LogType::Exception);
    EXPECT_THAT(_handler->Entries[2].Message, testing::StartsWith("[Error][X] broken\n\n"));

    // Takes the proxy out again by putting the kept handler back into the engine log.
    target->LateDispose();
    EXPECT_EQ(_engineLog->CurrentHandler(), _handler);
}

// When LogFormat throws, the target passes the error to the same handler's LogException. The
// caller notices nothing, and the single "closed" shows that the failure is reported once and not
// logged again as a new line.
TEST_F(NativeLogTargetTest, AFailingHandlerIsReportedToItsExceptionEntry)
{
    class ThrowingHandler final : public Engine::Diagnostics::ILogHandler
    {
      public:
        void LogFormat(LogType, const std::string&) override { throw std::runtime_error("closed"); }
        void LogException(const std::exception& error) override { Reported.push_back(error.what()); }
        std::vector<std::string> Reported;
    };
    auto handler = std::make_shared<ThrowingHandler>();
    _engineLog->SetHandler(handler);
    auto target = std::make_shared<NativeLogTarget>(_engineLog, LogLevel::Trace);
    target->Initialize();
    ULogger::AddTarget(target);
    EXPECT_NO_THROW(ULogger("X").Info("line"));
    EXPECT_EQ(handler->Reported, std::vector<std::string>{"closed"});
    target->LateDispose();
}
} // namespace LoggerTests
