#include "pool/CQuorvaneDoc.h"
#include "ui/CQuorvaneView.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

void fillPool(CQuorvaneDoc& doc, int count)
{
    std::mt19937 rng(20);
    std::string text(20, 'a');
    doc.pool().reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        for (char& letter : text)
            letter = "acgt"[rng() % 4];
        doc.pool().push_back(SYSDNA(text.c_str()));
    }
}

// A refresh of the pool list: every column of every sequence computed again, on all cores, and the
// rows handed to the table.
void refreshOfTwentyMers(benchmark::State& state)
{
    CQuorvaneDoc doc;
    fillPool(doc, static_cast<int>(state.range(0)));
    CQuorvaneView view(doc);
    view.resize(800, 600);
    view.show();
    for (auto _ : state) {
        view.OnUpdate();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(refreshOfTwentyMers)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

// Scrolling a list of 1,000,000 rows: one jump to a random place and the paint of what shows.
void scrollAMillionRows(benchmark::State& state)
{
    CQuorvaneDoc doc;
    fillPool(doc, 1000000);
    CQuorvaneView view(doc);
    view.resize(800, 600);
    view.show();
    std::mt19937 rng(6);
    QScrollBar& bar = *view.verticalScrollBar();
    for (auto _ : state) {
        bar.setValue(static_cast<int>(rng() % static_cast<unsigned>(bar.maximum() + 1)));
        view.viewport()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(scrollAMillionRows)->Unit(benchmark::kMicrosecond);

// Resizing the list of 1,000,000 rows, with the paint of what shows.
void resizeAMillionRows(benchmark::State& state)
{
    CQuorvaneDoc doc;
    fillPool(doc, 1000000);
    CQuorvaneView view(doc);
    view.show();
    int step = 0;
    for (auto _ : state) {
        view.resize(600 + step % 400, 400 + step % 300);
        view.viewport()->repaint();
        QCoreApplication::processEvents();
        ++step;
    }
}
BENCHMARK(resizeAMillionRows)->Unit(benchmark::kMicrosecond);

} // namespace
