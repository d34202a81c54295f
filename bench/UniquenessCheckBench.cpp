#include "pool/CQuorvaneDoc.h"
#include "ui/CQuorvaneView.h"
#include "ui/PoolChange.h"
#include "ui/UniquenessDialog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QItemSelectionModel>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

void fillTwentyMers(CQuorvaneDoc& doc, int count)
{
    std::mt19937 rng(20);
    std::string text(20, 'a');
    doc.pool().reserve(static_cast<std::size_t>(count));
    doc.parameters().reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        for (char& letter : text)
            letter = "acgt"[rng() % 4];
        doc.pool().push_back(SYSDNA(text.c_str()));
        doc.parameters().push_back(SYSDNAGenParameters());
    }
}

// Check Uniqueness on 1,000,000 random 20-mers, from the check's start to the rows found selected
// in the list; the window's event loop runs all along.
void checkUniquenessOfAMillion(benchmark::State& state)
{
    CQuorvaneDoc doc;
    fillTwentyMers(doc, 1000000);
    CQuorvaneView view(doc);
    view.resize(800, 600);
    view.show();
    UniquenessDialog dialog(doc.pool(), static_cast<unsigned>(state.range(0)));
    QObject::connect(&dialog, &UniquenessDialog::sequencesFound, &view, &CQuorvaneView::selectPoolRows);
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&dialog, &UniquenessDialog::sequencesFound, &loop, &QEventLoop::quit);
        dialog.check();
        loop.exec();
    }
    // Counted by ranges: the selection model's own row list takes minutes for many ranges.
    int rows = 0;
    for (const QItemSelectionRange& range : view.selectionModel()->selection())
        rows += range.height();
    state.counters["selected"] = rows;
    state.counters["ranges"] = static_cast<double>(view.selectionModel()->selection().size());
}
BENCHMARK(checkUniquenessOfAMillion)->Arg(8)->Arg(14)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The rows of a selection of 500,000 ranges (every other row of 1,000,000), as Delete Rows and
// Copy Rows read them.
void readSelectionOfHalfAMillionRanges(benchmark::State& state)
{
    CQuorvaneDoc doc;
    fillTwentyMers(doc, 1000000);
    CQuorvaneView view(doc);
    QList<int> everyOther;
    for (int i = 0; i < 1000000; i += 2)
        everyOther.append(i);
    view.selectPoolRows(everyOther);
    for (auto _ : state)
        benchmark::DoNotOptimize(view.selectedPoolRows());
}
BENCHMARK(readSelectionOfHalfAMillionRanges)->Unit(benchmark::kMillisecond);

// Undo and redo of a run that added 1,000,000 rows to a pool of 1,000,000, with the list rebuilt
// after each step.
void undoOfAMillionRowRun(benchmark::State& state)
{
    CQuorvaneDoc doc;
    fillTwentyMers(doc, 2000000);
    CQuorvaneView view(doc);
    view.resize(800, 600);
    view.show();
    auto change = PoolChange::appended(doc, 1000000, QStringLiteral("Run"), [&view] { view.OnUpdate(); });
    for (auto _ : state) {
        change->undo();
        QCoreApplication::processEvents();
        change->redo();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(undoOfAMillionRowRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
