// Pairs of random sequences closer than an edit or Hamming distance, as check --min-edit and
// --min-hamming find them: a pool of n random L-mers, the distance D.
#include "generator/ClosePairs.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> randomTexts(std::size_t count, std::size_t length)
{
    std::mt19937_64 random(42);
    std::vector<std::string> texts(count);
    for (std::string& text : texts)
        for (std::size_t i = 0; i < length; ++i)
            text += "acgt"[random() & 3];
    return texts;
}

void closePairs(benchmark::State& state, DistanceKind kind)
{
    const std::vector<std::string> texts =
        randomTexts(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    std::size_t pairs = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(pairs = ClosePairs::find(views, kind, static_cast<SizeType>(state.range(2))).size());
    state.counters["pairs"] = static_cast<double>(pairs);
}

} // namespace

// count, length, distance
BENCHMARK_CAPTURE(closePairs, Edit, DistanceKind::Edit)
    ->Args({200000, 14, 3})
    ->Args({20000, 16, 5})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(closePairs, Hamming, DistanceKind::Hamming)
    ->Args({200000, 14, 3})
    ->Args({20000, 16, 5})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
