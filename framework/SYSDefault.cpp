#include "framework/SYSDefault.h"

const SYSObjectMeta* SYSDefault::GetBaseMeta() const
{
    return &SYSObject::classMeta();
}
