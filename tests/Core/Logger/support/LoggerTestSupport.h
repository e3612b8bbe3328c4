/*
 * RecordingTarget receives log lines through DoWrite and stores their parts in a list that Lines()
 * hands out as a copy, both under one mutex, so threads may write while a test reads.
 * RecordingHandler collects what the engine log sends in a plain public list. Tests derive from
 * LoggerFixture to begin and end with a reset ULogger.
 */
#pragma once

#include "Core/Logger/BaseTarget.h"
#include "Core/Logger/ULogger.h"
#include "engine/Diagnostics/EngineLog.h"

#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

// Targets and handlers that record what reaches them, and a fixture that resets the process-wide
// logger state around each test.

namespace LoggerTests
{
using namespace Vantrel::Core::Logger;

struct RecordedLine
{
    LogLevel Level;
    std::string LoggerName;
    std::string Message;
    std::optional<std::string> StackTrace;
};

class RecordingTarget : public BaseTarget
{
  public:
    explicit RecordingTarget(LogLevel minLevel = LogLevel::Trace, std::vector<std::string> accepted = {})
        : BaseTarget(minLevel, std::move(accepted))
    {
    }

    std::vector<RecordedLine> Lines() const
    {
        std::lock_guard lock(_mutex);
        return _lines;
    }

    std::function<void(const LogMessage&)> OnWrite;

  protected:
    void DoWrite(const LogMessage& log) override
    {
        // The hook runs before the mutex is taken, so it may call Lines() without a deadlock; the
        // line being written is not in that list yet. If the hook throws, the line is not
        // recorded.
        if (OnWrite)
        {
            OnWrite(log);
        }
        std::lock_guard lock(_mutex);
        _lines.push_back({log.Level(), log.LoggerName(), log.Message(), log.StackTrace()});
    }

  private:
    mutable std::mutex _mutex;
    std::vector<RecordedLine> _lines;
};

// A second class, so that two targets can be registered side by side.
class OtherRecordingTarget final : public RecordingTarget
{
  public:
    using RecordingTarget::RecordingTarget;
};

struct HandlerEntry
{
    Engine::Diagnostics::LogType Type;
    std::string Message;
};

class RecordingHandler final : public Engine::Diagnostics::ILogHandler
{
  public:
    void LogFormat(Engine::Diagnostics::LogType type, const std::string& message) override
    {
        Entries.push_back({type, message});
    }
    void LogException(const std::exception& error) override
    {
        // Exceptions share the list with formatted messages, so the order of arrival across both
        // kinds is kept.
        Entries.push_back(
            {Engine::Diagnostics::LogType::Exception, std::string("exception: ") + error.what()});
    }

    std::vector<HandlerEntry> Entries;
};

// TearDown also runs when a fatal assertion ends the test body early, so a test's targets do not
// stay registered for the next one.
class LoggerFixture : public testing::Test
{
  protected:
    void SetUp() override { ULogger::Reset(); }
    void TearDown() override { ULogger::Reset(); }
};
} // namespace LoggerTests
