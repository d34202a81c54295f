#include "generator/DuplicateStrands.h"
#include "generator/ReferenceMatches.h"
#include "python/src/AvoidArgument.h"
#include "python/src/Bindings.h"
#include "python/src/CollectorPause.h"
#include "python/src/NamedRow.h"
#include "python/src/PoolData.h"
#include "python/src/SequenceText.h"

#include <pybind11/stl.h>

#include <memory>
#include <mutex>

namespace py = pybind11;

namespace {

// The lists are made at full size with empty slots, so every index must be assigned before Python
// code can see them.
py::list repeats(const std::vector<DuplicateStrand>& duplicates)
{
    const NamedRow repeat("Repeat");
    const NamedRow occurrence("Occurrence");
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

// The references must be the object that the matches were found in, because match.record is an
// index into its records.
void appendShared(py::list& result, const std::vector<ReferenceMatch>& matches, const ReferenceStrands& references)
{
    const NamedRow shared("SharedStrand");
    for (const ReferenceMatch& match : matches)
        result.append(shared(match.strand, match.occurrence.sequence, match.occurrence.position,
                             match.occurrence.reverse, references.records()[match.record].name, match.position));
}

using References = std::shared_ptr<const ReferenceStrands>;

// The references of avoid at the base length, read before a Pool is locked: they may be its own
// sequences.
References referencesAt(SizeType baseLength, const py::object& avoid)
{
    if (baseLength == 0)
        throw py::value_error("the base length must be at least 1");
    References references = AvoidArgument::references(avoid);
    if (references && baseLength > kLongestMatchedStrand)
        throw py::value_error("avoid takes base lengths up to " + std::to_string(kLongestMatchedStrand));
    return references;
}

// The repeats of the sequences, then the windows that the references hold too.
py::list check(const SYSVector<SYSDNA>& sequences, SizeType baseLength, const References& references)
{
    std::vector<DuplicateStrand> duplicates;
    std::vector<ReferenceMatch> matches;
    {
        py::gil_scoped_release release;
        duplicates = findDuplicateStrands(sequences, baseLength);
        if (references)
            matches = findReferenceMatches(sequences, *references, baseLength);
    }
    const CollectorPause pause;
    py::list result = repeats(duplicates);
    if (references)
        appendShared(result, matches, *references);
    return result;
}

constexpr char kCheckDoc[] =
    "Every base strand of length base_length that occurs more than once across the sequences and their "
    "reverse complements, as a Repeat with its occurrences (sequence number and position, both from 0, and "
    "whether the window reads as the strand's reverse complement); empty for a unique pool. A strand that is "
    "its own reverse complement occurs twice at its place. avoid, a list of references as generate takes it "
    "(paths or sequences; base lengths up to 32), adds after the repeats a SharedStrand for every window of the "
    "sequences that the references hold in either orientation, with the reference record's name and the "
    "first position there (from 0), as quorvane-cli check --avoid lists them: the list is empty only when the "
    "pool passes both.";

} // namespace

void bindCheck(py::module_& module)
{
    module.def(
        "check",
        [](const PoolData& pool, SizeType baseLength, const py::object& avoid) {
            const References references = referencesAt(baseLength, avoid);
            const std::lock_guard lock(pool.mutex);
            return check(pool.sequences, baseLength, references);
        },
        py::arg("pool"), py::arg("base_length"), py::kw_only(), py::arg("avoid") = py::none(), kCheckDoc);
    module.def(
        "check",
        [](const std::vector<std::string>& sequences, SizeType baseLength, const py::object& avoid) {
            const SYSVector<SYSDNA> pool = SequenceText::toPool(sequences);
            return check(pool, baseLength, referencesAt(baseLength, avoid));
        },
        py::arg("sequences"), py::arg("base_length"), py::kw_only(), py::arg("avoid") = py::none(), kCheckDoc);
}
