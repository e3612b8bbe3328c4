#pragma once

#include "Core/Logger/IEngineLogProxy.h"
#include "Core/Logger/IULogger.h"

#include <memory>

// Installed as the engine's log handler while the native target is initialized: engine log lines
// become Info, warnings Warning, errors, asserts and exceptions Error lines of the given logger
// (named "Native"), passed as texts without arguments so that their braces stay as they are. A log
// type outside the engine's five raises Extensions::ArgumentOutOfRangeError for "logType".

namespace Vantrel::Core::Logger
{
class EngineLogProxy final : public IEngineLogProxy
{
  public:
    explicit EngineLogProxy(std::shared_ptr<IULogger> logger) : _logger(std::move(logger)) {}

    void LogFormat(Engine::Diagnostics::LogType type, const std::string& message) override;
    void LogException(const std::exception& error) override;

  private:
    std::shared_ptr<IULogger> _logger;
};
} // namespace Vantrel::Core::Logger
