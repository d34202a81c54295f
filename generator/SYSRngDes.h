#pragma once

#include "framework/SYSDefault.h"

#include <array>
#include <cstdint>

// The constants of the pseudo-DES hash (Numerical Recipes in C, 2nd ed., psdes), shared by every
// SYSRngDes and fixed once built.
class SYSRngDesMeta : public SYSDefaultMeta {
public:
    static constexpr SYS_INT kIterations = 4;
    using Table = std::array<SYS_ULONG, kIterations>;

    SYSRngDesMeta(const std::type_info& type, const char* author, SYS_INT version);

    SYS_INT iterations() const { return m_nIterations; }
    const Table& c1() const { return m_arrC1; }
    const Table& c2() const { return m_arrC2; }
    // Bit pattern of 1.0f; OR-ed with 23 hash bits it gives a float in [1, 2).
    SYS_ULONG floatOne() const { return m_nFloatOne; }
    SYS_ULONG mantissaMask() const { return m_nMantissaMask; }

private:
    SYS_INT m_nIterations;
    Table m_arrC1;
    Table m_arrC2;
    SYS_ULONG m_nFloatOne;
    SYS_ULONG m_nMantissaMask;
};

// Counter-based uniform random numbers (the ran4 generator): each draw hashes the counter with
// pseudo-DES and keeps 23 bits of the hash, so a seed fixes every draw that follows it.
class SYSRngDes : public SYSObjectImpl<SYSRngDes, SYSDefault, SYSRngDesMeta> {
public:
    explicit SYSRngDes(const SYS_INT& seed);

    void SetSeed(const SYS_INT& seed);
    SYS_INT counter() const { return m_nCounter; }

    // The next deviate, a multiple of 2^-23 in [0, 1). A negative counter is an unused seed -s:
    // that draw hashes (s, 1) and the counter goes on from 2.
    SYS_FLOAT Uniform();

    // One draw turned into a choice among n >= 1 candidates: floor(n * Uniform()).
    std::uint64_t PickIndex(std::uint64_t n);
    // floor(n * u) for a deviate u of Uniform(), computed exactly for every n below 2^41.
    static std::uint64_t scaleToIndex(std::uint64_t n, SYS_FLOAT u);

    // Four rounds of the pseudo-DES hash on the pair (lword, irword), in place.
    static void PseudoDES(SYS_ULONG& lword, SYS_ULONG& irword);

    bool operator==(const SYSRngDes& rhs) const;

private:
    SYS_INT m_nCounter;
};
