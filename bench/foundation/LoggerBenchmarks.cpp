// The logger's whole path against spdlog's basic file sink, both writing the same lines to a file
// in the same run, and the cost of a line that no target wants.

#define FMT_HEADER_ONLY
#include "Core/Logger/BaseTarget.h"
#include "Core/Logger/ULogger.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>

namespace
{
using namespace Vantrel::Core::Logger;

// Shared by both file benchmarks, so their rates come from the same amount of work.
constexpr int Lines = 1'000'000;
// Carries the first benchmark's rate to BM_SpdlogBasicFileSink. It stays 0 when that benchmark is
// filtered out of the run.
double g_loggerLinesPerSecond = 0.0;

std::filesystem::path BenchFile(const char* name)
{
    return std::filesystem::path(VANTREL_BINARY_DIR) / name;
}

// A file target as a rolling log writes: whole text forms under a lock, buffered by stdio.
class FileTarget final : public BaseTarget
{
  public:
    explicit FileTarget(const std::filesystem::path& path)
        : BaseTarget(LogLevel::Trace), _file(std::fopen(path.c_str(), "w"))
    {
    }
    ~FileTarget() override
    {
        if (_file != nullptr)
        {
            std::fclose(_file);
        }
    }
    // Pushes out what stdio still buffers. The benchmark calls it before reading the clock, so the
    // tail of the file is paid for within the measured time.
    void Flush()
    {
        std::lock_guard lock(_mutex);
        std::fflush(_file);
    }

  protected:
    void DoWrite(const LogMessage& log) override
    {
        std::lock_guard lock(_mutex);
        const std::string& text = log.ToString();
        std::fwrite(text.data(), 1, text.size(), _file);
    }

  private:
    std::mutex _mutex;
    std::FILE* _file;
};

// A console-like target: keeps the last line under a lock.
class LastLineTarget final : public BaseTarget
{
  public:
    LastLineTarget() : BaseTarget(LogLevel::Trace) {}

  protected:
    void DoWrite(const LogMessage& log) override
    {
        std::lock_guard lock(_mutex);
        _last = log.Message();
    }

  private:
    std::mutex _mutex;
    std::string _last;
};

// The cheapest of the three targets: it takes no lock and never asks the message for its text, so
// it adds little beyond the dispatch itself.
class CountingTarget final : public BaseTarget
{
  public:
    CountingTarget() : BaseTarget(LogLevel::Trace) {}
    std::size_t Count = 0;

  protected:
    void DoWrite(const LogMessage&) override { ++Count; }
};

void BM_LoggerThreeTargetsToFile(benchmark::State& state)
{
    for (auto _ : state)
    {
        ULogger::Reset();
        // Kept as a FileTarget pointer because Flush is declared on this class and is needed after
        // the last line.
        auto file = std::make_shared<FileTarget>(BenchFile("bench_logger.log"));
        ULogger::AddTarget(file);
        ULogger::AddTarget(std::make_shared<LastLineTarget>());
        ULogger::AddTarget(std::make_shared<CountingTarget>());
        ULogger::SetMinStackTraceLevel(LogLevel::Error);
        ULogger logger("Bench");
        // Starts once the file is open and the targets are added, so the rate covers logging and
        // the final flush but no setup.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < Lines; ++i)
        {
            logger.Info("line {0} of {1}", i, Lines);
        }
        file->Flush();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A million lines in 0.5 s gives 2,000,000 lines a second.
        g_loggerLinesPerSecond = Lines / seconds;
        state.counters["lines_per_s"] = g_loggerLinesPerSecond;
    }
    ULogger::Reset();
    std::filesystem::remove(BenchFile("bench_logger.log"));
}
// One iteration already writes a million lines. Registered ahead of the spdlog benchmark, which
// needs this one's rate for its ratio.
BENCHMARK(BM_LoggerThreeTargetsToFile)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SpdlogBasicFileSink(benchmark::State& state)
{
    for (auto _ : state)
    {
        // The _mt sink locks a mutex for each line, as FileTarget does, and true truncates a file
        // left by an earlier run.
        auto sink =
            std::make_shared<spdlog::sinks::basic_file_sink_mt>(BenchFile("bench_spdlog.log").string(), true);
        spdlog::logger logger("Bench", sink);
        // Prints the bare message. The level and name are literal text in the format string below,
        // so spdlog spends nothing on building them from a pattern.
        logger.set_pattern("%v");
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < Lines; ++i)
        {
            logger.info("[Info][Bench] line {} of {}", i, Lines);
        }
        logger.flush();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double spdlogLinesPerSecond = Lines / seconds;
        state.counters["lines_per_s"] = spdlogLinesPerSecond;
        // Without a rate from the logger's benchmark the ratio is left out rather than shown as 0.
        // With 3 million lines a second against 2 million it reads 1.5, so above 1 the logger is
        // the faster one.
        if (g_loggerLinesPerSecond > 0.0)
        {
            state.counters["logger_to_spdlog_rate"] = g_loggerLinesPerSecond / spdlogLinesPerSecond;
        }
    }
    std::filesystem::remove(BenchFile("bench_spdlog.log"));
}
BENCHMARK(BM_SpdlogBasicFileSink)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A yardstick for the disabled log line: noinline keeps a real call, and DoNotOptimize keeps the
// body from being seen as empty and the call dropped.
[[gnu::noinline]] void EmptyFunction(int value)
{
    benchmark::DoNotOptimize(value);
}

void BM_EmptyFunctionCall(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state)
    {
        EmptyFunction(++i);
    }
}
BENCHMARK(BM_EmptyFunctionCall);

// Three targets of their own classes, none of which takes Trace lines.
template <LogLevel Level> class SilentTarget final : public BaseTarget
{
  public:
    // The level is a template parameter, so each one makes a class of its own and the three
    // targets don't share a single DoWrite override.
    SilentTarget() : BaseTarget(Level) {}

  protected:
    void DoWrite(const LogMessage&) override {}
};

void BM_LineBelowEveryTargetsLevel(benchmark::State& state)
{
    ULogger::Reset();
    ULogger::AddTarget(std::make_shared<SilentTarget<LogLevel::Debug>>());
    ULogger::AddTarget(std::make_shared<SilentTarget<LogLevel::Info>>());
    ULogger::AddTarget(std::make_shared<SilentTarget<LogLevel::Warning>>());
    // Held through the interface, so the timed call is made the way code that knows only IULogger
    // makes it.
    std::unique_ptr<IULogger> logger = std::make_unique<ULogger>("Bench");
    int i = 0;
    for (auto _ : state)
    {
        // Trace lies below Debug, Info and Warning, so no target wants the line. The int and the
        // double are there to be formatted if the level check came too late.
        logger->Trace("line {0} of {1}", ++i, 3.5);
    }
    ULogger::Reset();
}
BENCHMARK(BM_LineBelowEveryTargetsLevel);
} // namespace
