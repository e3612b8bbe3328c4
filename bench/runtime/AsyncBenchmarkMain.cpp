// The entry point of bench_runtime, shared by every benchmark file in this folder.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
