#include "generator/DuplicateStrands.h"
#include "generator/StrandCensus.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

SYSVector<SYSDNA> randomPool(std::size_t count, SizeType length)
{
    std::mt19937 rng(30);
    SYSVector<SYSDNA> pool;
    pool.reserve(count);
    std::string text(length, 'a');
    for (std::size_t i = 0; i < count; ++i) {
        for (char& letter : text)
            letter = "acgt"[rng() % 4];
        pool.push_back(SYSDNA(text.c_str()));
    }
    return pool;
}

// The check of the pool at the base length of the benchmark's argument, with the count of the
// strands that repeat.
void checkAtTheArgument(benchmark::State& state, const SYSVector<SYSDNA>& pool)
{
    const auto k = static_cast<SizeType>(state.range(0));
    std::size_t repeated = 0;
    for (auto _ : state)
        repeated = findRepeatedStrands(pool, k).size();
    state.counters["repeated"] = static_cast<double>(repeated);
}

// check on a pool of 1,000,000 random 30-mers at base length k, all cores: a bitmap up to k = 16
// here, the sorted codes from there to 32, hashes above. The strands come packed, as check takes
// them.
void checkOfAMillion30mers(benchmark::State& state)
{
    static const SYSVector<SYSDNA> pool = randomPool(1000000, 30);
    checkAtTheArgument(state, pool);
}
BENCHMARK(checkOfAMillion30mers)
    ->Arg(12)
    ->Arg(14)
    ->Arg(16)
    ->Arg(20)
    ->Arg(25)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same pool in passes over its sequences one at a time, on one core, as check streams a
// file: the census of the first pass and one round that lists every occurrence.
void censusOfAMillion30mers(benchmark::State& state)
{
    static const SYSVector<SYSDNA> pool = randomPool(1000000, 30);
    const auto k = static_cast<unsigned>(state.range(0));
    std::size_t occurrences = 0;
    for (auto _ : state) {
        StrandCensus census(k);
        for (const SYSDNA& sequence : pool)
            census.count(sequence.letters());
        census.closeCount();
        census.beginRound(std::size_t{1} << 26);
        for (std::size_t s = 0; s < pool.size(); ++s)
            census.collect(static_cast<SizeType>(s), pool[s].letters());
        occurrences = census.endRound().occurrences.size();
    }
    state.counters["occurrences"] = static_cast<double>(occurrences);
}
BENCHMARK(censusOfAMillion30mers)->Arg(12)->Arg(14)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

// One 100 kb sequence at k = 20, where hardly a window repeats.
void checkOf100kb(benchmark::State& state)
{
    static const SYSVector<SYSDNA> pool = randomPool(1, 100000);
    for (auto _ : state)
        benchmark::DoNotOptimize(findRepeatedStrands(pool, 20));
}
BENCHMARK(checkOf100kb)->Unit(benchmark::kMillisecond)->UseRealTime();

// Two copies of one random 50 kb sequence at base length k above the 2-bit codes, where every
// window's strand repeats: the letters of the windows whose hashes agree are compared 32 bases
// at a time.
void checkOfTwoCopiesOf50kbAtLargeK(benchmark::State& state)
{
    static const SYSVector<SYSDNA> pool = [] {
        SYSVector<SYSDNA> copies = randomPool(1, 50000);
        copies.push_back(copies[0]);
        return copies;
    }();
    checkAtTheArgument(state, pool);
}
BENCHMARK(checkOfTwoCopiesOf50kbAtLargeK)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
