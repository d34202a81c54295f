#pragma once

#include "framework/SYSTypes.h"
#include "sequence/TmMethod.h"

// The initiation terms and constants of a nearest-neighbour melting temperature. They depend on
// whether the duplex is its own reverse complement and, after SantaLucia, on its first base and
// on whether it holds any g or c:
//   Tm = 1000 dH / (dS + R ln(f sample)) - 273.15 + k log10(salt) - 0.62 formamide,
// dH and dS the initiation terms less the sums over the stacks.
struct NNInitiation {
    SYS_DOUBLE enthalpy;      // dH0, kcal/mol
    SYS_DOUBLE entropy;       // dS0, cal/(mol K)
    SYS_DOUBLE concentration; // f, the fraction of the sample concentration in the log term
    SYS_DOUBLE salt;          // k, the coefficient of log10(salt)

    // method is NNBreslauer, NNSugimoto or NNSantaLucia; any other value stands for NNBreslauer.
    static NNInitiation of(TmMethod method, bool symmetric, bool terminalAT, bool anyGC);

    // R ln(f sample), the denominator's term of the sample concentration.
    SYS_DOUBLE sampleTerm(SYS_DOUBLE fSampleConc) const;
    // The temperature in degrees Celsius of 1000 dH / (dS + R ln(f sample)), in kelvin, under the
    // salt and formamide concentrations.
    SYS_DOUBLE celsius(SYS_DOUBLE kelvin, SYS_DOUBLE fSaltConc, SYS_DOUBLE fFormamideConc) const;
};
