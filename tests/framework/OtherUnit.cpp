#include "tests/framework/OtherUnit.h"

#include "framework/SYSVector.h"

SYS_INT vectorCountSeenFromOtherUnit(const std::function<SYS_INT()>& countElsewhere)
{
    const SYSVector<int> held;
    return countElsewhere() - held.InstanceCount();
}

const SYSObjectMeta* vectorMetaFromOtherUnit()
{
    return &SYSVector<int>::classMeta();
}
