// Numbers the HTTP layer's requests: NextId gives 1 for the first request of a run, then 2, 3, ... across
// every proxy. Atomic. Reset puts it back to 0 (a new run, a test).
#pragma once

#include <atomic>

namespace Vantrel::Tools::WebTools
{

class RequestCounter
{
  public:
    RequestCounter() = delete;

    static int NextId() noexcept { return _counter.fetch_add(1, std::memory_order_relaxed) + 1; }
    static void Reset() noexcept { _counter.store(0); }

  private:
    static inline std::atomic<int> _counter{0};
};

} // namespace Vantrel::Tools::WebTools
