/*
 * Writes log entries to stderr through a default handler and passes each one on to the subscribed
 * listeners. The handler keeps a reference to its log, reads the stack-trace switches from it and
 * raises messages through it, so the log must outlive the handler. A replacement handler has to
 * call RaiseMessageReceived itself if listeners are to hear its entries.
 */
#include "engine/Diagnostics/EngineLog.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>

namespace Engine::Diagnostics
{
namespace
{
// "binary(mangled+0x1f) [0x...]" -> the demangled function name, or the whole text when it has none.
std::string DemangleFrame(const char* symbol)
{
    std::string text = symbol;
    const auto open = text.find('(');
    // "app(+0x1f)" has its '+' right after the bracket, so there is no name to cut out and the
    // whole text is returned.
    const auto plus = text.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
    {
        return text;
    }
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free. It rejects plain C names such as
    // main, which are then returned as they are.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : mangled;
}

class StderrHandler final : public ILogHandler
{
  public:
    explicit StderrHandler(const EngineLog& owner) : _owner(owner) {}

    void LogFormat(LogType type, const std::string& message) override
    {
        // Indexed by the numeric value of LogType, so the order must match the enum.
        static constexpr const char* Names[] = {"Error", "Assert", "Warning", "Log", "Exception"};
        // One entry a line: a message that ends its own line gets no second line break.
        std::string line = std::string("[") + Names[static_cast<int>(type)] + "] " + message;
        if (!line.ends_with('\n'))
        {
            line += '\n';
        }
        std::string stackTrace;
        if (_owner.GetStackTraceLogType(type) == StackTraceLogType::Full)
        {
            stackTrace = CurrentStackTrace();
            line += stackTrace;
        }
        std::fputs(line.c_str(), stderr);
        // Listeners get the message without the type prefix; stackTrace is empty when the switch
        // is off.
        _owner.RaiseMessageReceived(message, stackTrace, type);
    }

    void LogException(const std::exception& error) override { LogFormat(LogType::Exception, error.what()); }

  private:
    const EngineLog& _owner;
};
} // namespace

std::string CurrentStackTrace()
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string result;
    for (int i = 1; symbols && i < count; ++i)
    {
        result += DemangleFrame(symbols.get()[i]);
        result += '\n';
    }
    return result;
}

// _stackTraces is declared after _handler and so is not initialized yet: the default handler may
// only store the reference here.
EngineLog::EngineLog() : _handler(MakeDefaultHandler(*this)) {}

std::shared_ptr<ILogHandler> EngineLog::SetHandler(std::shared_ptr<ILogHandler> handler)
{
    auto previous = std::move(_handler);
    _handler = handler ? std::move(handler) : MakeDefaultHandler(*this);
    return previous;
}

Lifetime::Subscription EngineLog::OnMessageReceived(MessageListener listener)
{
    std::lock_guard lock(_listenersMutex);
    const std::uint64_t id = _nextListenerId++;
    _listeners.push_back(std::make_shared<const Listener>(Listener{id, std::move(listener)}));
    // The callback captures this, so the log must outlive the subscription.
    return Lifetime::Subscription(
        [this, id]
        {
            std::lock_guard lock(_listenersMutex);
            std::erase_if(_listeners, [id](const auto& listener) { return listener->Id == id; });
        });
}

void EngineLog::RaiseMessageReceived(const std::string& message, const std::string& stackTrace,
                                     LogType type) const
{
    // Copies shared pointers, which keep a listener alive through its call even if it is
    // unsubscribed meanwhile.
    std::vector<std::shared_ptr<const Listener>> listeners;
    {
        std::lock_guard lock(_listenersMutex);
        listeners = _listeners;
    }
    // Outside the lock: a listener may log, and so come back here.
    for (const auto& listener : listeners)
    {
        listener->Callback(message, stackTrace, type);
    }
}

std::shared_ptr<ILogHandler> EngineLog::MakeDefaultHandler(const EngineLog& owner)
{
    return std::make_shared<StderrHandler>(owner);
}
} // namespace Engine::Diagnostics
