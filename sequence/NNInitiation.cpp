/*
 * Supplies the method-dependent constants of the nearest-neighbour formula and its concentration
 * and correction terms.
 */
#include "sequence/NNInitiation.h"

#include <cmath>

namespace {

constexpr SYS_DOUBLE kGasConstant = 1.987; // cal/(mol K)

} // namespace

NNInitiation NNInitiation::of(TmMethod method, bool symmetric, bool terminalAT, bool anyGC)
{
    switch (method) {
    case NNSugimoto:
        return {0.6, symmetric ? -10.4 : -9.0, symmetric ? 1.0 : 0.25, 16.6};
    case NNSantaLucia:
        // A symmetric duplex without g or c gets -9.0 - 1.4 = -10.4 as its entropy.
        return {terminalAT ? 0.4 : 0.0, (anyGC ? -5.9 : -9.0) - (symmetric ? 1.4 : 0.0), symmetric ? 1.0 : 0.25, 12.5};
    default:
        return {0.0, symmetric ? -12.4 : -10.8, 0.25, 16.6};
    }
}

SYS_DOUBLE NNInitiation::sampleTerm(SYS_DOUBLE fSampleConc) const
{
    // With a factor of 0.25 and a sample of 1e-6 mol/l this is 1.987 ln(2.5e-7), about -30.2.
    return kGasConstant * std::log(concentration * fSampleConc);
}

SYS_DOUBLE NNInitiation::celsius(SYS_DOUBLE kelvin, SYS_DOUBLE fSaltConc, SYS_DOUBLE fFormamideConc) const
{
    return kelvin - 273.15 + salt * std::log10(fSaltConc) - 0.62 * fFormamideConc;
}
