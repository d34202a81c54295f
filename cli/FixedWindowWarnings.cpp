/*
 * Searches the pool and the templates as one list of texts, pool first, so that an index alone
 * tells which of the two a window lies in. Only windows in templates give a message, each with a
 * second place of the same strand.
 */
#include "cli/FixedWindowWarnings.h"

#include "generator/DuplicateStrands.h"

namespace {

std::string placeOf(const StrandOccurrence& at, std::size_t poolSize)
{
    // With 5 pool sequences, index 7 is template No. 2, and position 0 is printed as 1.
    const bool isTemplate = at.sequence >= poolSize;
    return (isTemplate ? "template No. " + std::to_string(at.sequence - poolSize)
                       : "pool sequence No. " + std::to_string(at.sequence)) +
           " at position " + std::to_string(at.position + 1);
}

} // namespace

std::vector<std::string> fixedWindowWarnings(const SYSVector<SYSDNA>& pool, const SYSVector<SYSDNAEx>& templates,
                                             SizeType k)
{
    std::vector<std::string> texts;
    for (const SYSDNA& sequence : pool)
        texts.push_back(sequence.text());
    for (const SYSDNAEx& templ : templates)
        texts.push_back(templ.text());
    std::vector<std::string> warnings;
    for (const DuplicateStrand& strand : findDuplicateStrands(texts, k)) {
        const std::vector<StrandOccurrence>& at = strand.occurrences;
        for (std::size_t i = 0; i < at.size(); ++i) {
            // A self-complementary window has two neighbouring entries for one place; the second
            // is skipped here.
            if (at[i].sequence < pool.size() ||
                (i > 0 && at[i].sequence == at[i - 1].sequence && at[i].position == at[i - 1].position))
                continue;
            const bool selfComplementary =
                i + 1 < at.size() && at[i + 1].sequence == at[i].sequence && at[i + 1].position == at[i].position;
            // The first occurrence serves as the other place, except for itself, which names the
            // second.
            const StrandOccurrence& other = at[i == 0 ? 1 : 0];
            const std::string window = texts[at[i].sequence].substr(at[i].position, k);
            warnings.push_back(placeOf(at[i], pool.size()) + ": the fixed window " + window + " " +
                               (selfComplementary ? "is its own reverse complement"
                                                  : "also occurs in " + placeOf(other, pool.size())));
        }
    }
    return warnings;
}
