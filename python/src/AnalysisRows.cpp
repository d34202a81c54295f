#include "python/src/AnalysisRows.h"

#include "generator/ParallelFor.h"
#include "sequence/SequenceAnalysis.h"

#include <array>

namespace py = pybind11;

namespace {

constexpr std::array kEveryMethod{Wallace, GCPercent, NNBreslauer, NNSugimoto, NNSantaLucia};

struct Row {
    SequenceAnalysis analysis;
    std::array<SYS_DOUBLE, kEveryMethod.size()> tms{};
};

// The rows of quorvane-cli analyze, computed without the interpreter's lock and on several
// threads for a long list.
std::vector<Row> analysisRows(const SYSVector<SYSDNA>& sequences, const TmConditions& conditions, bool allMethods)
{
    std::vector<Row> rows(sequences.size());
    py::gil_scoped_release release;
    parallelFor(sequences.size(), [&](std::uint64_t i) {
        const SYSDNA& sequence = sequences.content()[i];
        rows[i].analysis = SequenceAnalysis::of(sequence, conditions);
        if (allMethods)
            for (std::size_t m = 0; m < kEveryMethod.size(); ++m)
                rows[i].tms[m] = sequence.Tm(conditions.sampleConc, conditions.saltConc, conditions.formamideConc,
                                             kEveryMethod[m]);
    });
    return rows;
}

py::object tmOrNone(bool allMethods, SYS_DOUBLE tm)
{
    return allMethods ? py::object(py::float_(tm)) : py::object(py::none());
}

} // namespace

py::list AnalysisRows::of(const SYSVector<SYSDNA>& sequences, const TmConditions& conditions, bool allMethods)
{
    const std::vector<Row> rows = analysisRows(sequences, conditions, allMethods);
    const py::object rowType = py::module_::import("quorvane._rows").attr("AnalysisRow");
    py::list result(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SequenceAnalysis& a = rows[i].analysis;
        const std::array<SYS_DOUBLE, kEveryMethod.size()>& tms = rows[i].tms;
        result[i] = rowType(i, a.length, a.gcContent, a.tm, sequences.content()[i].text(), a.hairpin, a.palindrome,
                            a.dimer, a.rcRepeat, tmOrNone(allMethods, tms[0]), tmOrNone(allMethods, tms[1]),
                            tmOrNone(allMethods, tms[2]), tmOrNone(allMethods, tms[3]), tmOrNone(allMethods, tms[4]));
    }
    return result;
}

