#include "generator/SYSUniqueDNAGen.h"
#include "tests/generator/LiteralUniqueDNAGen.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <fstream>

namespace {

// One de novo request. A count of 0 asks for as many sequences as the group's capacity allows.
struct Request {
    unsigned int k;
    unsigned int length;
    unsigned int count;
    SYS_DOUBLE maxHomology = 1.0;
    SYS_DOUBLE gcMin = 0.0, gcMax = 1.0;
    bool allBans = false;
    bool literalToo = false; // run the plain generator once for the ratio
};

unsigned int requestedCount(const Request& r)
{
    if (r.count)
        return r.count;
    const SYS_DOUBLE nodes = std::ldexp(1.0, static_cast<int>(2 * r.k));
    // For even k, 4^(k/2) = 2^k strands are their own reverse complement and are left out; an odd
    // length has none, as its middle base would have to pair with itself.
    const SYS_DOUBLE usable = r.k % 2 ? nodes : nodes - std::ldexp(1.0, static_cast<int>(r.k));
    // A sequence uses length - k + 1 strands and as many complements: k = 8, length 20 gives 65280
    // / 26, rounded up to 2511. The subtraction is unsigned, so length must not be below k.
    return static_cast<unsigned int>(std::ceil(usable / (2.0 * (r.length - r.k) + 2.0)));
}

// Configured as the pool document configures its generator, seed 12345.
template <class Generator>
unsigned int generate(const Request& r, SYSVector<SYSDNA>& pool)
{
    Generator gen(&pool, nullptr, 12345);
    gen.SetTmConditions(2e-7, 0.05, 0.0, Automatic);
    GenerationConstraints constraints;
    constraints.maxHomology = r.maxHomology;
    constraints.gcMin = r.gcMin;
    constraints.gcMax = r.gcMax;
    const SYS_INT ban = r.allBans ? 1 : 0;
    constraints.noGGG = constraints.noFraying = constraints.noAUG = constraints.noGUG = constraints.noUUG = ban;
    gen.setConstraints(constraints);
    SYSVector<unsigned int> counts{requestedCount(r)};
    return gen.GenerateDNA(counts, {r.length}, {r.k});
}

template <class Generator>
double secondsFor(const Request& r, SYSVector<SYSDNA>& pool, unsigned int& added)
{
    const auto start = std::chrono::steady_clock::now();
    added = generate<Generator>(r, pool);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Peak resident memory of the process; resetting it (where the kernel allows) lets each case
// report its own.
void resetPeakMemory()
{
    // A failed open or write goes unnoticed; the peak then still includes earlier cases.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void deNovo(benchmark::State& state, Request r)
{
    resetPeakMemory();
    unsigned int added = 0;
    double seconds = 0.0;
    SYSVector<SYSDNA> pool;
    for (auto _ : state) {
        // Emptied before the clock starts; the last iteration's pool stays for the comparison
        // below.
        pool = SYSVector<SYSDNA>();
        const double run = secondsFor<SYSUniqueDNAGen>(r, pool, added);
        state.SetIterationTime(run);
        seconds += run;
    }
    state.counters["added"] = added;
    // Read before the literal run, whose memory would otherwise count.
    state.counters["peak_MiB"] = peakMemoryMiB();
    if (!r.literalToo)
        return;
    SYSVector<SYSDNA> literalPool;
    unsigned int literalAdded = 0;
    const double literalSeconds = secondsFor<LiteralUniqueDNAGen>(r, literalPool, literalAdded);
    state.counters["literal_s"] = literalSeconds;
    // Literal time over the mean time of one iteration.
    state.counters["literal_ratio"] = literalSeconds / (seconds / static_cast<double>(state.iterations()));
    state.counters["same_pool"] = literalPool == pool ? 1 : 0;
}

} // namespace

BENCHMARK_CAPTURE(deNovo, Default, Request{6, 20, 100, 1.0, 0.0, 1.0, false, true})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(deNovo, FullK8, Request{8, 20, 0, 1.0, 0.0, 1.0, false, true})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(deNovo, Homology, Request{8, 20, 1000, 0.75, 0.4, 0.6, false, true})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(deNovo, Large, Request{10, 20, 30000})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(deNovo, VeryLarge, Request{12, 30, 0})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
// A request that is small against its graph of 4^16 nodes: its marks are kept sparsely.
BENCHMARK_CAPTURE(deNovo, LightK16, Request{16, 20, 10000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(deNovo, MaximumK, Request{16, 40, 10000, 1.0, 0.0, 1.0, true})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
