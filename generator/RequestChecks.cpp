#include "generator/RequestChecks.h"

#include "generator/ConstraintTable.h"
#include "generator/GeneratorMessage.h"

#include <string>

namespace {

// The pairs of bounds without per-sequence lists hold for every sequence alike.
void checkScalarOrder(const GenerationConstraints& constraints, const char* method)
{
    for (const ConstraintField& field : ConstraintTable::fields())
        if (field.isMinimum() && !field.hasList() && ConstraintTable::interval(constraints, field).crossed())
            throw SYSException(generatorMessage(method, std::string(field.crossing).c_str()));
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
    if (k > kMaxBaseLength)
        throw SYSException(generatorMessage("FillTemplates", "Invalid base length!"));
    for (const SYSDNAEx& templ : templates) {
        if (templ.length() < k)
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
    if (counts.size() != lengths.size() || (!baseLengths.empty() && baseLengths.size() != lengths.size()))
        throw SYSException(generatorMessage("GenerateDNA", "Vectors have different sizes!"));
    std::uint64_t requested = 0;
    for (unsigned int count : counts)
        requested += count;
    SequenceBounds(lists, constraints).checkLengths(requested, "GenerateDNA");
    checkGroups(lengths, baseLengths);
    checkScalarOrder(constraints, "GenerateDNA");
    return requested;
}

bool checkTemplateRequest(const SYSVector<SYSDNA>* pool, const SYSVector<SYSDNAEx>* templates, unsigned int k,
                          const SequenceBounds::Lists& lists, const GenerationConstraints& constraints)
{
    if (!pool)
        throw SYSException(generatorMessage("FillTemplates", "Invalid pool pointer!"));
    if (!templates)
        throw SYSException(generatorMessage("FillTemplates", "Invalid template pool pointer!"));
    if (templates->empty() || k == 0)
        return false;
    checkTemplates(*templates, k);
    SequenceBounds(lists, constraints).checkLengths(templates->size(), "FillTemplates");
    checkScalarOrder(constraints, "FillTemplates");
    return true;
}
