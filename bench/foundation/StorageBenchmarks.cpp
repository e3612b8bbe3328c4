// A cached property of a storage model against a plain member read.

#include "Modules/Storage/StorageModelBase.h"

#include <benchmark/benchmark.h>
#include <map>

namespace
{
using namespace Vantrel::Modules::Storage;

// A storage that holds nothing: writes are dropped and lookups report a miss, so no disk or map
// cost enters the figures.
class NullStorageModule final : public IStorageModule
{
  public:
    bool Remove(const std::string&) override { return false; }
    void SetValue(const std::string&, const IStoredValue&) override {}
    bool TryGetValue(const std::string&, IStoredValue& value) override
    {
        value.SetDefault();
        return false;
    }
    void Flush() override {}
};

class SettingsModel final : public StorageModelBase
{
  public:
    using StorageModelBase::StorageModelBase;
    bool IsMusicEnabled() { return GetProperty(true, "IsMusicEnabled"); }
};

struct PlainSettings
{
    bool IsMusicEnabled = true;
};

void BM_CachedModelPropertyGet(benchmark::State& state)
{
    SettingsModel model(std::make_shared<NullStorageModule>());
    // The first read happens outside the timed loop, so a lookup in the storage module is not
    // counted among the cached reads.
    benchmark::DoNotOptimize(model.IsMusicEnabled());
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(model.IsMusicEnabled());
    }
}
BENCHMARK(BM_CachedModelPropertyGet);

void BM_PlainMemberRead(benchmark::State& state)
{
    PlainSettings settings;
    for (auto _ : state)
    {
        // Letting the address escape makes the compiler assume the member may have changed, so the
        // next line stays a real load instead of a constant true.
        benchmark::DoNotOptimize(&settings);
        benchmark::DoNotOptimize(settings.IsMusicEnabled);
    }
}
BENCHMARK(BM_PlainMemberRead);
} // namespace
