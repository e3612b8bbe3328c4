// The container's costs next to the hand-written code it stands for, measured in the same run:
// each benchmark times batches of both and reports their times per operation and the ratio
// (container / hand-written) as counters.

#include "runtime/Di/DiContainer.h"
#include "runtime/Di/SignalBus.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace
{
class IStorage
{
  public:
    virtual ~IStorage() = default;
    virtual int Read() const = 0;
};
class ITimer
{
  public:
    virtual ~ITimer() = default;
    virtual int Now() const = 0;
};
class ILogger
{
  public:
    virtual ~ILogger() = default;
    virtual int Level() const = 0;
};
// The three implementations hold no data and return constants, so the figures reflect resolving
// and not the work of the objects.
class Storage final : public IStorage
{
  public:
    int Read() const override { return 1; }
};
class Timer final : public ITimer
{
  public:
    int Now() const override { return 2; }
};
class Logger final : public ILogger
{
  public:
    int Level() const override { return 3; }
};

// Stands for an object with three injected dependencies; the Inject list names the interfaces in
// the order of the constructor's parameters.
class Command
{
  public:
    using Dependencies = Di::Inject<IStorage, ITimer, ILogger>;
    // Taking the pointers by value and moving them on costs one reference count increment for each
    // pointer a caller copies in, with none added by the members.
    Command(std::shared_ptr<IStorage> storage, std::shared_ptr<ITimer> timer, std::shared_ptr<ILogger> logger)
        : _storage(std::move(storage)), _timer(std::move(timer)), _logger(std::move(logger))
    {
    }

  private:
    std::shared_ptr<IStorage> _storage;
    std::shared_ptr<ITimer> _timer;
    std::shared_ptr<ILogger> _logger;
};

struct Tapped
{
    int Count = 0;
};

// Spreads the cost of three clock readings over 256 calls of each operation, as a single call may
// be too short to time alone.
constexpr int Batch = 256;

// Times Batch runs of each operation per iteration.
template <typename TContainerOp, typename THandOp>
void Compare(benchmark::State& state, TContainerOp containerOp, THandOp handOp)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration containerTime{};
    Clock::duration handTime{};
    for (auto _ : state)
    {
        const auto start = Clock::now();
        for (int i = 0; i < Batch; ++i)
        {
            containerOp();
        }
        // One reading ends the container's batch and starts the hand-written one, so no time falls
        // between the two.
        const auto middle = Clock::now();
        for (int i = 0; i < Batch; ++i)
        {
            handOp();
        }
        const auto end = Clock::now();
        containerTime += middle - start;
        handTime += end - middle;
    }
    // Each iteration runs a whole batch of each operation: 10 iterations make 2560 operations on
    // either side.
    const double operations = static_cast<double>(state.iterations()) * Batch;
    const double containerNs = std::chrono::duration<double, std::nano>(containerTime).count() / operations;
    const double handNs = std::chrono::duration<double, std::nano>(handTime).count() / operations;
    state.counters["container_ns"] = containerNs;
    state.counters["hand_ns"] = handNs;
    // Above 1 the container is slower: 30 ns against 10 ns gives 3. A zero hand-written time
    // reports 0 instead of dividing by it.
    state.counters["ratio"] = handNs > 0 ? containerNs / handNs : 0;
}

// The hand-written side copies a shared_ptr that already exists, so it pays for raising and
// lowering a reference count and for no allocation.
void ResolveSingle(benchmark::State& state)
{
    Di::DiContainer container;
    container.Bind<IStorage>().To<Storage>().AsSingle();
    const std::shared_ptr<IStorage> held = std::make_shared<Storage>();
    Compare(
        state, [&] { benchmark::DoNotOptimize(container.Resolve<IStorage>()); },
        [&] { benchmark::DoNotOptimize(std::shared_ptr<IStorage>(held)); });
}
BENCHMARK(ResolveSingle);

// The hand-written side makes a new Command each time from three objects built beforehand: one
// make_shared and three pointer copies. The container has the same three interfaces bound as
// single and only Command as transient.
void ResolveTransientWithThreeDependencies(benchmark::State& state)
{
    Di::DiContainer container;
    container.Bind<IStorage>().To<Storage>().AsSingle();
    container.Bind<ITimer>().To<Timer>().AsSingle();
    container.Bind<ILogger>().To<Logger>().AsSingle();
    container.Bind<Command>().ToSelf().AsTransient();
    const std::shared_ptr<IStorage> storage = std::make_shared<Storage>();
    const std::shared_ptr<ITimer> timer = std::make_shared<Timer>();
    const std::shared_ptr<ILogger> logger = std::make_shared<Logger>();
    Compare(
        state, [&] { benchmark::DoNotOptimize(container.Resolve<Command>()); },
        [&] { benchmark::DoNotOptimize(std::make_shared<Command>(storage, timer, logger)); });
}
BENCHMARK(ResolveTransientWithThreeDependencies);

void FireSignalToTenSubscribers(benchmark::State& state)
{
    Di::SignalBus bus;
    bus.Declare<Tapped>();
    int received = 0;
    // Keeps the subscriptions alive while Compare runs. Being declared after `bus` and `received`,
    // the vector is destroyed before both.
    std::vector<Lifetime::Subscription> subscriptions;
    std::vector<std::function<void(const Tapped&)>> handlers;
    for (int i = 0; i < 10; ++i)
    {
        // Each subscriber has the same body as its plain handler, and both add to `received`; one
        // pass over the ten handlers with a Count of 1 adds 10.
        subscriptions.push_back(bus.Subscribe<Tapped>([&](const Tapped& t) { received += t.Count; }));
        handlers.emplace_back([&](const Tapped& t) { received += t.Count; });
    }
    Compare(
        state, [&] { bus.Fire(Tapped{1}); },
        [&]
        {
            const Tapped signal{1};
            for (auto& handler : handlers)
            {
                handler(signal);
            }
        });
    // Makes the sum count as used, so the compiler can't drop the additions in the handlers as
    // dead work.
    benchmark::DoNotOptimize(received);
}
BENCHMARK(FireSignalToTenSubscribers);
} // namespace
