#include "sequence/AnalysisBatches.h"
#include "sequence/NucleotideCodes.h"
#include "sequence/SequenceAnalysis.h"
#include "sequence/StretchSearch.h"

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

// Every column for one random sequence of 100 kb, 1 Mb and 10 Mb; the scans are linear.
void allColumnsOfLongSequence(benchmark::State& state)
{
    std::mt19937 rng(100000);
    const SYSDNA sequence = randomSequence(rng, static_cast<SizeType>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SequenceAnalysis::of(sequence, TmConditions{}));
}
BENCHMARK(allColumnsOfLongSequence)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// The longest common run of a random sequence and its reverse complement by the table's rows,
// through the automaton and through the tree of common runs, at the lengths around which the
// searches switch from one to the next.
template <Stretch (*search)(const NucleotideCodes::Codes&, const NucleotideCodes::Codes&)>
void commonRunOfLength(benchmark::State& state)
{
    std::mt19937 rng(256);
    const auto codes = NucleotideCodes::of(randomSequence(rng, static_cast<SizeType>(state.range(0))));
    const auto rc = NucleotideCodes::reverseComplement(codes);
    for (auto _ : state)
        benchmark::DoNotOptimize(search(codes, rc));
}
BENCHMARK(commonRunOfLength<&StretchSearch::longestCommonRunByRows>)
    ->Name("CommonRunByRows")
    ->RangeMultiplier(2)
    ->Range(32, 1024)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(commonRunOfLength<&StretchSearch::longestCommonRunByAutomaton>)
    ->Name("CommonRunByAutomaton")
    ->RangeMultiplier(2)
    ->Range(32, 1 << 16)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(commonRunOfLength<&StretchSearch::longestCommonRunByTree>)
    ->Name("CommonRunByTree")
    ->RangeMultiplier(2)
    ->Range(1024, 1 << 16)
    ->Unit(benchmark::kMicrosecond);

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

// The same pool on all cores, as analyze, the tables, the pool file writer and the list view
// compute it; wall time is what counts.
void allColumnsOf100000TwentyMersOnAllCores(benchmark::State& state)
{
    std::mt19937 rng(20);
    SYSVector<SYSDNA> pool;
    pool.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        pool.push_back(randomSequence(rng, 20));
    for (auto _ : state)
        AnalysisBatches::forEach(pool, 0, TmConditions{}, [](SizeType, const SequenceAnalysis& analysis) {
            benchmark::DoNotOptimize(analysis);
        });
}
BENCHMARK(allColumnsOf100000TwentyMersOnAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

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
