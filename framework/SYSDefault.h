#pragma once

#include "framework/SYSObjectImpl.h"

SYS_DECLARE_META(SYSDefaultMeta, SYSObjectMeta);

// Base layer of the value classes.
class SYSDefault : public SYSObjectImpl<SYSDefault, SYSObject, SYSDefaultMeta> {
public:
    const SYSObjectMeta* GetBaseMeta() const override;
};
