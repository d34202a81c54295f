#include "generator/DuplicateStrands.h"
#include "python/src/Bindings.h"
#include "python/src/CollectorPause.h"
#include "python/src/NamedRow.h"
#include "python/src/PoolData.h"
#include "python/src/SequenceText.h"

#include <pybind11/stl.h>

namespace py = pybind11;

namespace {

py::list repeats(const SYSVector<SYSDNA>& sequences, SizeType baseLength)
{
    if (baseLength == 0)
        throw py::value_error("the base length must be at least 1");
    std::vector<DuplicateStrand> duplicates;
    {
        py::gil_scoped_release release;
        duplicates = findDuplicateStrands(sequences, baseLength);
    }
    const NamedRow repeat("Repeat");
    const NamedRow occurrence("Occurrence");
    const CollectorPause pause;
    py::list result(duplicates.size());
    for (std::size_t i = 0; i < duplicates.size(); ++i) {
        const DuplicateStrand& duplicate = duplicates[i];
        py::list occurrences(duplicate.occurrences.size());
        for (std::size_t j = 0; j < duplicate.occurrences.size(); ++j) {
            const StrandOccurrence& at = duplicate.occurrences[j];
            occurrences[j] = occurrence(at.sequence, at.position, at.reverse);
        }
        result[i] = repeat(duplicate.strand, occurrences);
    }
    return result;
}

constexpr char kCheckDoc[] =
    "Every base strand of length base_length that occurs more than once across the sequences and their "
    "reverse complements, as a Repeat with its occurrences (sequence number and position, both from 0, and "
    "whether the window reads as the strand's reverse complement); empty for a unique pool. A strand that is "
    "its own reverse complement occurs twice at its place.";

} // namespace

void bindCheck(py::module_& module)
{
    module.def(
        "check", [](const PoolData& pool, SizeType baseLength) { return repeats(pool.sequences, baseLength); },
        py::arg("pool"), py::arg("base_length"), kCheckDoc);
    module.def(
        "check",
        [](const std::vector<std::string>& sequences, SizeType baseLength) {
            return repeats(SequenceText::toPool(sequences), baseLength);
        },
        py::arg("sequences"), py::arg("base_length"), kCheckDoc);
}
