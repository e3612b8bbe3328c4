#pragma once

#include "Core/Logger/BaseTarget.h"
#include "Core/Logger/NativeLogLevel.h"
#include "engine/Diagnostics/EngineLog.h"
#include "runtime/Di/IInitializable.h"
#include "runtime/Di/ILateDisposable.h"
#include "runtime/Di/Inject.h"

#include <memory>

// Writes log lines to the engine's native log, and routes the engine's own log calls back into the
// logger "Native".
//
// Construction switches off the engine's stack-trace capture for all five log types (the lines
// carry their own trimmed traces). Initialize (the first initializable of the application) keeps
// the engine's current handler and installs an EngineLogProxy in its place; from then on the
// target writes to the kept handler: a line with a stack trace as an exception entry with the full
// text, any other as the log type of its level. LateDispose puts the kept handler back. A failure
// of the kept handler is handed to its exception entry, not to the engine log (which would come
// back here). The engine log must outlive the target. Made by the container, the target writes from
// the NativeLogLevel bound in it, when there is one, else from the level given.

namespace Vantrel::Core::Logger
{
class NativeLogTarget final : public BaseTarget, public Di::IInitializable, public Di::ILateDisposable
{
  public:
    using Dependencies = Di::Inject<Engine::Diagnostics::EngineLog, Di::All<NativeLogLevel>>;

    NativeLogTarget(std::shared_ptr<Engine::Diagnostics::EngineLog> engineLog, LogLevel minLevel,
                    std::vector<std::string> acceptedLoggers = {});
    NativeLogTarget(std::shared_ptr<Engine::Diagnostics::EngineLog> engineLog,
                    std::vector<std::shared_ptr<NativeLogLevel>> levels, LogLevel minLevel);

    void Write(const LogMessage& message) override;
    void Initialize() override;
    void LateDispose() override;

  protected:
    void DoWrite(const LogMessage& log) override;

  private:
    std::shared_ptr<Engine::Diagnostics::EngineLog> _engineLog;
    std::shared_ptr<Engine::Diagnostics::ILogHandler> _defaultLogHandler;
};
} // namespace Vantrel::Core::Logger
