#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Bytes handed out by the allocator and not yet given back, in the whole program: small blocks
// from the heap and large ones mapped on their own.
long long heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

std::string randomText(std::mt19937& rng, std::size_t length)
{
    std::string text(length, 'a');
    for (char& letter : text)
        letter = "acgt"[rng() % 4];
    return text;
}

// Heap and in-vector bytes per sequence of a pool of 1,000,000 random 30-mers, beside the 31 bytes
// (letters and line break) that each takes as text.
void memoryPerPoolSequence(benchmark::State& state)
{
    constexpr int kSequences = 1000000;
    std::mt19937 rng(30);
    std::vector<std::string> texts;
    texts.reserve(kSequences);
    for (int i = 0; i < kSequences; ++i)
        texts.push_back(randomText(rng, 30));
    double bytesPerSequence = 0.0;
    for (auto _ : state) {
        const long long before = heapInUse();
        SYSVector<SYSDNA> pool;
        pool.reserve(kSequences);
        for (const std::string& text : texts)
            pool.push_back(SYSDNA(text.c_str()));
        bytesPerSequence = static_cast<double>(heapInUse() - before) / kSequences;
        benchmark::DoNotOptimize(pool);
    }
    state.counters["bytes_per_sequence"] = bytesPerSequence;
    state.counters["text_bytes_per_sequence"] = 31;
}
BENCHMARK(memoryPerPoolSequence)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr std::size_t kMegabase = 1000000;

// A 1 Mb sequence made from its text, beside copying the text into a std::string.
void build1MbSequence(benchmark::State& state)
{
    std::mt19937 rng(1);
    const std::string text = randomText(rng, kMegabase);
    for (auto _ : state)
        benchmark::DoNotOptimize(SYSDNA(text.c_str()));
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * kMegabase));
}
BENCHMARK(build1MbSequence)->Unit(benchmark::kMicrosecond);

void build1MbString(benchmark::State& state)
{
    std::mt19937 rng(1);
    const std::string text = randomText(rng, kMegabase);
    for (auto _ : state)
        benchmark::DoNotOptimize(std::string(text.c_str()));
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * kMegabase));
}
BENCHMARK(build1MbString)->Unit(benchmark::kMicrosecond);

// The reverse complement of a 1 Mb sequence as a new sequence, beside the same on a std::string
// with a 256-entry table.
void reverseComplement1MbSequence(benchmark::State& state)
{
    std::mt19937 rng(2);
    const SYSDNA sequence(randomText(rng, kMegabase).c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(sequence.GetReverseComplement());
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * kMegabase));
}
BENCHMARK(reverseComplement1MbSequence)->Unit(benchmark::kMicrosecond);

void reverseComplement1MbString(benchmark::State& state)
{
    static const auto complement = [] {
        std::array<char, 256> table{};
        for (const auto& [from, to] : {std::pair{'a', 't'}, {'c', 'g'}, {'g', 'c'}, {'t', 'a'}})
            table[static_cast<unsigned char>(from)] = to;
        return table;
    }();
    std::mt19937 rng(2);
    const std::string text = randomText(rng, kMegabase);
    for (auto _ : state) {
        std::string result(text.rbegin(), text.rend());
        for (char& letter : result)
            letter = complement[static_cast<unsigned char>(letter)];
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * kMegabase));
}
BENCHMARK(reverseComplement1MbString)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
