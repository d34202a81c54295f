#pragma once

#include "framework/SYSObjectMeta.h"

#include <functional>

// Uses SYSVector<int> from a second translation unit: both units must share one meta object.
const SYSObjectMeta* vectorMetaFromOtherUnit();
// Holds a vector here while countElsewhere reads the count in the calling unit; returns the difference.
SYS_INT vectorCountSeenFromOtherUnit(const std::function<SYS_INT()>& countElsewhere);
