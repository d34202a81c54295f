#include "generator/BaseStrandGraph.h"
#include "generator/ReferenceStrands.h"
#include "generator/SYSUniqueDNAGen.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

namespace {

// One de novo request under a new pool's Tm conditions, seed 12345. A count of 0 asks for the
// bound on a library free of reverse-complement repeats, (4^k - [k even] 4^(k/2)) / (2 (L - k + 1)),
// rounded up: more than either strategy can reach, so the run goes to capacity.
struct Request {
    unsigned int k;
    unsigned int length;
    unsigned int count;
    SYS_DOUBLE gcMin = 0.0, gcMax = 1.0;
    SYS_DOUBLE tmMin = 0.0, tmMax = 150.0;
    SYS_DOUBLE maxHomology = 1.0;
    bool bans = false; // no ggg, the end rule
    bool noGGG = false;
};

SYS_DOUBLE boundOf(const Request& r)
{
    const SYS_DOUBLE nodes = std::ldexp(1.0, static_cast<int>(2 * r.k));
    const SYS_DOUBLE usable = r.k % 2 ? nodes : nodes - std::ldexp(1.0, static_cast<int>(r.k));
    return usable / (2.0 * (r.length - r.k + 1));
}

void design(benchmark::State& state, Request r, DesignStrategy strategy)
{
    unsigned int added = 0;
    for (auto _ : state) {
        SYSVector<SYSDNA> pool;
        SYSUniqueDNAGen gen(&pool, nullptr, 12345);
        gen.setStrategy(strategy);
        GenerationConstraints constraints;
        constraints.gcMin = r.gcMin;
        constraints.gcMax = r.gcMax;
        constraints.tmMin = r.tmMin;
        constraints.tmMax = r.tmMax;
        constraints.maxHomology = r.maxHomology;
        constraints.noGGG = r.bans || r.noGGG ? 1 : 0;
        constraints.noFraying = r.bans ? 1 : 0;
        gen.setConstraints(constraints);
        SYSVector<unsigned int> counts{r.count ? r.count : static_cast<unsigned int>(std::ceil(boundOf(r)))};
        const auto start = std::chrono::steady_clock::now();
        added = gen.GenerateDNA(counts, {r.length}, {r.k});
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["added"] = added;
    state.counters["of_bound"] = added / boundOf(r);
}

// A reference of a bacterial genome's size (5 Mb, random letters with an N run every 100 kb)
// marked in a built graph of base length k: the time beyond the run itself.
void markReference(benchmark::State& state)
{
    const auto k = static_cast<unsigned>(state.range(0));
    std::mt19937_64 random(5);
    std::string letters(5'000'000, 'a');
    for (std::size_t i = 0; i < letters.size(); ++i)
        letters[i] = i % 100'000 < 50 ? 'N' : "acgt"[random() & 3];
    ReferenceStrands references;
    references.add("genome", letters);
    std::uint64_t taken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BaseStrandGraph graph;
        graph.build(k, {});
        state.ResumeTiming();
        taken = references.forbidIn(graph);
    }
    state.counters["taken"] = static_cast<double>(taken);
}
BENCHMARK(markReference)->DenseRange(12, 16, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The unconstrained max library of the request's k and length, kept where its sequences lie
// within the request's GC bounds and, under its ggg ban, hold no ggg or ccc: what filtering a
// library afterwards gives, beside what the max strategy makes under the same bounds.
void filterUnconstrained(benchmark::State& state, Request r)
{
    std::size_t kept = 0;
    for (auto _ : state) {
        SYSVector<SYSDNA> pool;
        SYSUniqueDNAGen gen(&pool, nullptr, 12345);
        gen.setStrategy(DesignStrategy::Max);
        gen.SetTmMin(-1000.0);
        SYSVector<unsigned int> counts{static_cast<unsigned int>(std::ceil(boundOf(r)))};
        gen.GenerateDNA(counts, {r.length}, {r.k});
        kept = 0;
        for (const SYSDNA& sequence : pool) {
            const std::string letters = sequence.text();
            const SYS_DOUBLE gc = sequence.GCContent();
            const bool runs = letters.find("ggg") != std::string::npos || letters.find("ccc") != std::string::npos;
            kept += gc >= r.gcMin && gc <= r.gcMax && !(r.noGGG && runs) ? 1 : 0;
        }
    }
    state.counters["added"] = static_cast<double>(kept);
    state.counters["of_bound"] = static_cast<double>(kept) / boundOf(r);
}

void registerOne(const std::string& name, const Request& r, DesignStrategy strategy)
{
    benchmark::RegisterBenchmark((name + "/" + strategyName(strategy)).c_str(), design, r, strategy)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

// Each request runs under both strategies, the walk first, except where the walk does not finish
// in minutes.
void registerBoth(const char* name, const Request& r, bool walkToo = true)
{
    for (const DesignStrategy strategy : {DesignStrategy::Walk, DesignStrategy::Pruned}) {
        if (strategy == DesignStrategy::Walk && !walkToo)
            continue;
        registerOne(name, r, strategy);
    }
}

// A library as large as possible: the walk, the pruned search and the max strategy side by side.
void registerCapacity(const char* name, const Request& r)
{
    registerBoth(name, r);
    registerOne(name, r, DesignStrategy::Max);
}

const int kRegistered = [] {
    // A new pool's bounds at k = 10.
    registerBoth("GcTm/10000", {10, 20, 10000, 0.4, 0.6, 50.0, 60.0});
    registerBoth("GcTmHomology/3000", {10, 20, 3000, 0.4, 0.6, 50.0, 60.0, 0.8});
    registerBoth("GcTmHomology/100000", {10, 20, 100000, 0.4, 0.6, 50.0, 60.0, 0.8}, false);
    // Other bounds: GC alone, Tm alone, homology alone, bans with a narrow Tm band.
    registerBoth("Gc/k8", {8, 20, 2000, 0.45, 0.55});
    registerBoth("Tm/k9", {9, 20, 2000, 0.0, 1.0, 55.0, 60.0});
    registerBoth("Homology/k8", {8, 20, 1000, 0.0, 1.0, 0.0, 150.0, 0.75});
    registerBoth("BansTm/k10", {10, 25, 500, 0.0, 1.0, 60.0, 65.0, 1.0, true});
    // At capacity, without bounds: L and k as in the table of library sizes.
    registerCapacity("Capacity/L15k5", {5, 15, 0});
    registerCapacity("Capacity/L20k6", {6, 20, 0});
    registerCapacity("Capacity/L15k7", {7, 15, 0});
    registerCapacity("Capacity/L25k8", {8, 25, 0});
    registerCapacity("Capacity/L25k9", {9, 25, 0});
    registerCapacity("Capacity/L25k12", {12, 25, 0});
    // Even base lengths from 10 on, and odd ones beside them.
    registerOne("Capacity/L25k10", {10, 25, 0}, DesignStrategy::Max);
    registerOne("Capacity/L25k11", {11, 25, 0}, DesignStrategy::Max);
    registerOne("Capacity/L25k13", {13, 25, 0}, DesignStrategy::Max);
    registerOne("Capacity/L25k14", {14, 25, 0}, DesignStrategy::Max);
    registerOne("Capacity/L20k10", {10, 20, 0}, DesignStrategy::Max);
    registerOne("Capacity/L20k12", {12, 20, 0}, DesignStrategy::Max);
    // GC 0.4 to 0.6 and no ggg: built in, against filtering the unconstrained library.
    for (const Request& r : {Request{9, 25, 0, 0.4, 0.6, 0.0, 150.0, 1.0, false, true},
                             Request{12, 25, 0, 0.4, 0.6, 0.0, 150.0, 1.0, false, true}}) {
        const std::string name = "GcNoGGG/L25k" + std::to_string(r.k);
        registerOne(name, r, DesignStrategy::Max);
        benchmark::RegisterBenchmark((name + "/filtered").c_str(), filterUnconstrained, r)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
