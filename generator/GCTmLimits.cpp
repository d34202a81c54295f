#include "generator/GCTmLimits.h"

#include "sequence/SYSDNA.h"

bool GCTmLimits::admits(const SYSDNA& seq, const TmConditions& conditions) const
{
    const SYS_DOUBLE gcContent = seq.GCContent();
    const SYS_DOUBLE temperature = seq.Tm(conditions);
    return gc.admits(gcContent) && tm.admits(temperature);
}
