#pragma once

// Methods of estimating the melting temperature. The numbers are stored in pool files and in
// generation parameter records.
enum TmMethod : int {
    Automatic = 0,
    Wallace = 1,
    GCPercent = 2,
    NNBreslauer = 3,
    NNSugimoto = 4,
    NNSantaLucia = 5,
};

// The method that method stands for at a length of n bases: itself, or for Automatic (and any
// value outside TmMethod) Wallace's rule below 13 bases, the GC percent above 50 and Breslauer's
// nearest neighbours between.
constexpr TmMethod methodForLength(TmMethod method, unsigned long long n)
{
    switch (method) {
    case Wallace:
    case GCPercent:
    case NNBreslauer:
    case NNSugimoto:
    case NNSantaLucia:
        return method;
    default:
        break;
    }
    if (n < 13)
        return Wallace;
    if (n > 50)
        return GCPercent;
    return NNBreslauer;
}
