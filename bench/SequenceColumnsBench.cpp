#include "sequence/SequenceAnalysis.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

SYSDNA randomSequence(std::mt19937& rng, SizeType length)
{
    std::string text(length, 'a');
    for (char& letter : text)
        letter = "acgt"[rng() % 4];
    return SYSDNA(text.c_str());
}

// Every column of the pool view for one random 10 kb sequence.
void allColumnsOf10kb(benchmark::State& state)
{
    std::mt19937 rng(10000);
    const SYSDNA sequence = randomSequence(rng, 10000);
    for (auto _ : state)
        benchmark::DoNotOptimize(SequenceAnalysis::of(sequence, TmConditions{}));
}
BENCHMARK(allColumnsOf10kb)->Unit(benchmark::kMillisecond);

// Every column for a pool of 100,000 random 20-mers.
void allColumnsOf100000TwentyMers(benchmark::State& state)
{
    std::mt19937 rng(20);
    std::vector<SYSDNA> pool;
    pool.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        pool.push_back(randomSequence(rng, 20));
    for (auto _ : state)
        for (const SYSDNA& sequence : pool)
            benchmark::DoNotOptimize(SequenceAnalysis::of(sequence, TmConditions{}));
}
BENCHMARK(allColumnsOf100000TwentyMers)->Unit(benchmark::kMillisecond);

// The single scans at 10 kb, to see where the time goes.
template <SYSDNA (SYSDNA::*scan)() const>
void scanOf10kb(benchmark::State& state)
{
    std::mt19937 rng(10000);
    const SYSDNA sequence = randomSequence(rng, 10000);
    for (auto _ : state)
        benchmark::DoNotOptimize((sequence.*scan)());
}
BENCHMARK(scanOf10kb<&SYSDNA::LongestHairpin>)->Name("LongestHairpin10kb")->Unit(benchmark::kMillisecond);
BENCHMARK(scanOf10kb<&SYSDNA::LongestPalindrome>)->Name("LongestPalindrome10kb")->Unit(benchmark::kMillisecond);
BENCHMARK(scanOf10kb<&SYSDNA::MostStableDimer>)->Name("MostStableDimer10kb")->Unit(benchmark::kMillisecond);
BENCHMARK(scanOf10kb<&SYSDNA::LongestRCRepeat>)->Name("LongestRCRepeat10kb")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
