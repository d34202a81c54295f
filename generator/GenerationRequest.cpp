/*
 * Splits the request's list of groups into the parallel arrays a run takes, one per figure; a
 * single helper picks the field by member pointer, so entry i of each array belongs to group i.
 */
#include "generator/GenerationRequest.h"

namespace {

SYSVector<unsigned int> column(const std::vector<GenerationGroup>& groups, unsigned int GenerationGroup::*field)
{
    SYSVector<unsigned int> values;
    for (const GenerationGroup& group : groups)
        values.push_back(group.*field);
    return values;
}

} // namespace

SYSVector<unsigned int> GenerationRequest::counts() const
{
    return column(groups, &GenerationGroup::count);
}

SYSVector<unsigned int> GenerationRequest::lengths() const
{
    return column(groups, &GenerationGroup::length);
}

SYSVector<unsigned int> GenerationRequest::baseLengths() const
{
    return column(groups, &GenerationGroup::baseLength);
}
