/*
 * Checks a de novo or a template request and throws at the first rule broken, so the order of the
 * tests decides which message the caller gets. Pointers are tested before they are used, and list
 * sizes are compared before two lists are indexed in step. The tests of per-sequence lists and
 * base-strand GC bounds serve both kinds of request and take the method name for their message.
 * The arguments are only read.
 */
#include "generator/RequestChecks.h"

#include "generator/GeneratorMessage.h"

#include <array>
#include <string>
#include <utility>

namespace {

// An empty list passes; any other must hold exactly one entry per sequence.
void checkListLengths(const SequenceBounds::Lists& lists, std::uint64_t count, const char* method)
{
    const std::array<std::pair<const SYSVector<SYS_DOUBLE>*, const char*>, 4> named{{
        {&lists.gcMin, "Invalid length of m_vecGCMin!"},
        {&lists.gcMax, "Invalid length of m_vecGCMax!"},
        {&lists.tmMin, "Invalid length of m_vecTmMin!"},
        {&lists.tmMax, "Invalid length of m_vecTmMax!"},
    }};
    for (const auto& [list, reason] : named)
        if (!list->empty() && list->size() != count)
            throw SYSException(generatorMessage(method, reason));
}

void checkBaseGCBounds(const GenerationConstraints& constraints, const char* method)
{
    // Equal bounds pass and leave a single permitted value.
    if (constraints.baseGCMin > constraints.baseGCMax)
        throw SYSException(generatorMessage(method, "Base strand GC minimum above maximum!"));
}

// Indexes lengths by the positions of baseLengths, so the sizes must have been compared before.
// With base lengths 8, 0, 20 only the first group is checked and the 20 raises no error.
void checkGroups(const SYSVector<unsigned int>& lengths, const SYSVector<unsigned int>& baseLengths)
{
    // The run ends at the first group of base length 0; later groups are never made.
    for (std::size_t g = 0; g < baseLengths.size() && baseLengths[g] > 0; ++g) {
        if (baseLengths[g] > kMaxBaseLength)
            throw SYSException(generatorMessage("GenerateDNA", "Invalid base length!"));
        // A length equal to the base length passes: such a sequence is one window.
        if (lengths[g] < baseLengths[g])
            throw SYSException(generatorMessage("GenerateDNA", "Sequence length below base length!"));
    }
}

void checkTemplates(const SYSVector<SYSDNAEx>& templates, unsigned int k)
{
    // One k applies to the whole list, so it is tested once, ahead of the templates; the caller
    // has already turned away k = 0.
    if (k > kMaxBaseLength)
        throw SYSException(generatorMessage("FillTemplates", "Invalid base length!"));
    for (const SYSDNAEx& templ : templates) {
        if (templ.Length() < k)
            throw SYSException(generatorMessage("FillTemplates", "Template shorter than base length!"));
        if (!templ.IsConvertible())
            throw SYSException(generatorMessage("FillTemplates", "Invalid template letter!"));
    }
}

} // namespace

std::uint64_t checkDeNovoRequest(const SYSVector<SYSDNA>* pool, const SYSVector<unsigned int>& counts,
                                 const SYSVector<unsigned int>& lengths, const SYSVector<unsigned int>& baseLengths,
                                 const SequenceBounds::Lists& lists, const GenerationConstraints& constraints)
{
    if (!pool)
        throw SYSException(generatorMessage("GenerateDNA", "Invalid pool pointer!"));
    // An empty baseLengths passes with any number of groups, and checkGroups() then has nothing to
    // visit.
    if (counts.size() != lengths.size() || (!baseLengths.empty() && baseLengths.size() != lengths.size()))
        throw SYSException(generatorMessage("GenerateDNA", "Vectors have different sizes!"));
    // Summed in 64 bits, so that large counts do not wrap. Groups after one of base length 0 count
    // too, and the per-sequence lists must cover them.
    std::uint64_t requested = 0;
    for (unsigned int count : counts)
        requested += count;
    checkListLengths(lists, requested, "GenerateDNA");
    checkGroups(lengths, baseLengths);
    checkBaseGCBounds(constraints, "GenerateDNA");
    return requested;
}

bool checkTemplateRequest(const SYSVector<SYSDNA>* pool, const SYSVector<SYSDNAEx>* templates, unsigned int k,
                          const SequenceBounds::Lists& lists, const GenerationConstraints& constraints)
{
    if (!pool)
        throw SYSException(generatorMessage("FillTemplates", "Invalid pool pointer!"));
    if (!templates)
        throw SYSException(generatorMessage("FillTemplates", "Invalid template pool pointer!"));
    // Ends with false before k, the per-sequence lists and the GC bounds are looked at.
    if (templates->empty() || k == 0)
        return false;
    checkTemplates(*templates, k);
    checkListLengths(lists, templates->size(), "FillTemplates");
    checkBaseGCBounds(constraints, "FillTemplates");
    return true;
}
