#include "generator/SYSRngDes.h"

#include <bit>

SYSRngDesMeta::SYSRngDesMeta(const std::type_info& type, const char* author, SYS_INT version)
    : SYSDefaultMeta(type, author, version),
      m_nIterations(kIterations),
      m_arrC1{0xBAA96887, 0x1E17D32C, 0x03BCDC3C, 0x0F33D1B2},
      m_arrC2{0x4B0F3B58, 0xE874F0C3, 0x6955C5A6, 0x55A7CA46},
      m_nFloatOne(0x3F800000),
      m_nMantissaMask(0x007FFFFF)
{
}

SYSRngDes::SYSRngDes(const SYS_INT& seed) : m_nCounter(seed)
{
}

void SYSRngDes::SetSeed(const SYS_INT& seed)
{
    m_nCounter = seed;
}

void SYSRngDes::PseudoDES(SYS_ULONG& lword, SYS_ULONG& irword)
{
    const SYSRngDesMeta& meta = classMeta();
    for (SYS_INT i = 0; i < meta.iterations(); ++i) {
        const SYS_ULONG swap = irword;
        const SYS_ULONG ia = irword ^ meta.c1()[i];
        const SYS_ULONG lo = ia & 0xFFFF;
        const SYS_ULONG hi = ia >> 16;
        const SYS_ULONG ib = lo * lo + ~(hi * hi);
        const SYS_ULONG rot = (ib >> 16) | ((ib & 0xFFFF) << 16);
        irword = lword ^ ((rot ^ meta.c2()[i]) + lo * hi);
        lword = swap;
    }
}

SYS_FLOAT SYSRngDes::Uniform()
{
    // Counter arithmetic wraps like the unsigned words it feeds, so that the seeds at the ends of
    // the 32-bit range (-2^31 and 2^31 - 1) stay defined.
    SYS_ULONG high = 0;
    if (m_nCounter < 0) {
        high = 0u - static_cast<SYS_ULONG>(m_nCounter);
        m_nCounter = 1;
    }
    SYS_ULONG lword = high;
    SYS_ULONG irword = static_cast<SYS_ULONG>(m_nCounter);
    PseudoDES(lword, irword);
    const SYS_ULONG bits = classMeta().floatOne() | (irword & classMeta().mantissaMask());
    m_nCounter = static_cast<SYS_INT>(static_cast<SYS_ULONG>(m_nCounter) + 1u);
    return std::bit_cast<SYS_FLOAT>(bits) - 1.0f;
}

std::uint64_t SYSRngDes::PickIndex(std::uint64_t n)
{
    return scaleToIndex(n, Uniform());
}

std::uint64_t SYSRngDes::scaleToIndex(std::uint64_t n, SYS_FLOAT u)
{
    // u is m / 2^23 with an integer m < 2^23, so n * m is exact in 64 bits and its top bits are
    // the truncated product; for n below 2^30 this is also what a double product gives.
    const auto m = static_cast<std::uint64_t>(static_cast<double>(u) * 8388608.0);
    return (n * m) >> 23;
}

bool SYSRngDes::operator==(const SYSRngDes& rhs) const
{
    return SYSDefault::operator==(rhs) && m_nCounter == rhs.m_nCounter;
}
