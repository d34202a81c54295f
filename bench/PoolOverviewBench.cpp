#include "pool/PoolColumns.h"
#include "ui/PoolOverviewDock.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

SYSVector<SYSDNA> twentyMers(int count)
{
    std::mt19937 rng(20);
    std::string text(20, 'a');
    SYSVector<SYSDNA> pool;
    pool.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        for (char& letter : text)
            letter = "acgt"[rng() % 4];
        pool.push_back(SYSDNA(text.c_str()));
    }
    return pool;
}

// A refresh of the shown overview after the list's rows were rebuilt: the six histograms from
// the rows' columns and the charts drawn again, with bounds of a run on GC and Tm.
void overviewRefreshOfTwentyMers(benchmark::State& state)
{
    const PoolColumns columns(twentyMers(static_cast<int>(state.range(0))), TmConditions{});
    GenerationConstraints bounds;
    bounds.gcMin = 0.4;
    bounds.gcMax = 0.6;
    bounds.tmMin = 50.0;
    bounds.tmMax = 60.0;
    PoolOverviewDock dock;
    dock.resize(520, 640);
    dock.show();
    for (auto _ : state) {
        dock.refresh(columns, bounds);
        dock.repaint();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(overviewRefreshOfTwentyMers)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
