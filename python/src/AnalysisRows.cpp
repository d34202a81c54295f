/*
 * Computes the analysis columns of a sequence list in plain C++ data first, with the interpreter's
 * lock released, and only then, holding the lock again, builds the Python rows from them.
 */
#include "python/src/AnalysisRows.h"

#include "generator/ParallelFor.h"
#include "pool/PoolColumns.h"
#include "python/src/CollectorPause.h"
#include "python/src/NamedRow.h"

#include <array>

namespace py = pybind11;

namespace {

// The order is part of the row layout: tmOf picks a method by its index here, and of() passes 0 to
// 4 in the row's field order.
constexpr std::array kEveryMethod{Wallace, GCPercent, NNBreslauer, NNSugimoto, NNSantaLucia};
using EveryTm = std::array<SYS_DOUBLE, kEveryMethod.size()>;

std::vector<EveryTm> everyTm(const SYSVector<SYSDNA>& sequences, const TmConditions& conditions)
{
    std::vector<EveryTm> tms(sequences.size());
    // The vector has its full size beforehand and each index writes its own element only, so the
    // threads share no written data.
    parallelFor(sequences.size(), [&](std::uint64_t i) {
        for (std::size_t m = 0; m < kEveryMethod.size(); ++m)
            tms[i][m] =
                sequences[i].Tm(conditions.sampleConc, conditions.saltConc, conditions.formamideConc, kEveryMethod[m]);
    });
    return tms;
}

py::object tmOf(const std::vector<EveryTm>& tms, std::size_t row, std::size_t method)
{
    // An empty tms means that the methods were not asked for, as it otherwise has one element per
    // sequence.
    return tms.empty() ? py::object(py::none()) : py::object(py::float_(tms[row][method]));
}

} // namespace

py::list AnalysisRows::of(const SYSVector<SYSDNA>& sequences, const TmConditions& conditions, bool allMethods)
{
    PoolColumns columns;
    std::vector<EveryTm> tms;
    {
        // No Python object may be touched within this block; its end takes the lock back before
        // the rows are made.
        const py::gil_scoped_release release;
        columns = PoolColumns(sequences, conditions);
        if (allMethods)
            tms = everyTm(sequences, conditions);
    }
    const NamedRow rowType("AnalysisRow");
    const CollectorPause pause;
    py::list rows(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const SequenceAnalysis& a = columns.analysis(i);
        rows[i] = rowType(i, a.length, a.gcContent, a.tm, py::str(columns.letters(i).data(), columns.letters(i).size()),
                          a.hairpin, a.palindrome, a.dimer, a.rcRepeat, tmOf(tms, i, 0), tmOf(tms, i, 1),
                          tmOf(tms, i, 2), tmOf(tms, i, 3), tmOf(tms, i, 4));
    }
    return rows;
}
