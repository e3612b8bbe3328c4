// The match engine's log seam over one of the game's loggers. The lines are written as they are, with no
// format applied.
#pragma once

#include "Core/Logger/IULogger.h"
#include "Modules/Match/Interactor/IMatchLog.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Match::Interactor
{

class ULoggerMatchLog final : public IMatchLog
{
  public:
    using Dependencies = Di::Inject<Core::Logger::IULogger>;
    explicit ULoggerMatchLog(std::shared_ptr<Core::Logger::IULogger> logger) : _logger(std::move(logger)) {}

    void Debug(std::string_view message) override { _logger->Debug(message); }
    void Warning(std::string_view message) override { _logger->Warning(message); }
    void Error(std::string_view message) override { _logger->Error(message); }

  private:
    std::shared_ptr<Core::Logger::IULogger> _logger;
};

} // namespace Vantrel::Modules::Match::Interactor
