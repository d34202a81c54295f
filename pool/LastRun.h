#pragma once

#include "framework/SYSVector.h"
#include "pool/Origin.h"
#include "pool/SYSDNAGenParameters.h"

// The record of a pool's last generated (not hand-added) sequence, which keeps its run's base
// strand length and bounds, also in a pool read from a file; nullptr when there is none.
inline const SYSDNAGenParameters* lastGeneratedRecord(const SYSVector<SYSDNAGenParameters>& records)
{
    for (SizeType i = records.size(); i > 0; --i)
        if (records[i - 1].m_nOrigin != AddedManually)
            return &records[i - 1];
    return nullptr;
}
