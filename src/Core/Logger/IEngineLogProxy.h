#pragma once

#include "engine/Diagnostics/EngineLog.h"

// The engine log handler that routes the engine's own log calls into the logger (see
// EngineLogProxy).

namespace Vantrel::Core::Logger
{
class IEngineLogProxy : public Engine::Diagnostics::ILogHandler
{
};
} // namespace Vantrel::Core::Logger
