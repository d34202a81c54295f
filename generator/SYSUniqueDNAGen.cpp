#include "generator/SYSUniqueDNAGen.h"

#include "framework/SYSException.h"
#include "generator/DeNovoRun.h"
#include "generator/RequestChecks.h"
#include "generator/RunContext.h"
#include "generator/TemplateFill.h"

SYSUniqueDNAGen::SYSUniqueDNAGen(SYSVector<SYSDNA>* pPool, SYSVector<SYSDNAEx>* pTemplatePool, const SYS_INT& seed)
    : m_pPool(pPool), m_pTemplatePool(pTemplatePool), m_Rng(seed)
{
}

SYSUniqueDNAGen::SYSUniqueDNAGen(const SYSUniqueDNAGen& other) : SYSObjectImpl(other), m_Rng(other.m_Rng)
{
    copyConfiguration(other);
}

SYSUniqueDNAGen& SYSUniqueDNAGen::operator=(const SYSUniqueDNAGen& other)
{
    if (this != &other) {
        SYSObjectImpl::operator=(other);
        copyConfiguration(other);
    }
    return *this;
}

void SYSUniqueDNAGen::copyConfiguration(const SYSUniqueDNAGen& other)
{
    m_pPool = other.m_pPool;
    m_pTemplatePool = other.m_pTemplatePool;
    m_Rng = other.m_Rng;
    m_Constraints = other.m_Constraints;
    m_vecGCMin = other.m_vecGCMin;
    m_vecGCMax = other.m_vecGCMax;
    m_vecTmMin = other.m_vecTmMin;
    m_vecTmMax = other.m_vecTmMax;
    m_TmConditions = other.m_TmConditions;
    m_nFunction = other.m_nFunction;
    m_bCancel.store(other.m_bCancel.load());
    m_eStrategy = other.m_eStrategy;
    m_pAvoid = other.m_pAvoid;
    m_oLayout = other.m_oLayout;
}

bool SYSUniqueDNAGen::operator==(const SYSUniqueDNAGen& rhs) const
{
    return SYSDefault::operator==(rhs) && m_pPool == rhs.m_pPool && m_pTemplatePool == rhs.m_pTemplatePool &&
           m_Rng == rhs.m_Rng && m_Constraints == rhs.m_Constraints && m_vecGCMin == rhs.m_vecGCMin &&
           m_vecGCMax == rhs.m_vecGCMax && m_vecTmMin == rhs.m_vecTmMin && m_vecTmMax == rhs.m_vecTmMax &&
           m_TmConditions == rhs.m_TmConditions && m_nFunction == rhs.m_nFunction &&
           m_bCancel.load() == rhs.m_bCancel.load() && m_eStrategy == rhs.m_eStrategy && m_pAvoid == rhs.m_pAvoid;
}

void SYSUniqueDNAGen::SetTmConditions(SYS_DOUBLE sample, SYS_DOUBLE salt, SYS_DOUBLE formamide, SYS_INT method)
{
    m_TmConditions = {sample, salt, formamide, static_cast<TmMethod>(method)};
}

void SYSUniqueDNAGen::setRequest(const GenerationRequest& request)
{
    SetRandomSeed(request.randomSeed);
    SetNoOfSeqs(request.counts());
    SetSeqLength(request.lengths());
    SetBaseLength(request.baseLengths());
}

void SYSUniqueDNAGen::operator()()
{
    switch (m_nFunction) {
    case 0:
        if (!m_vecSeqLength.empty() && !m_vecNoOfSeqs.empty() && !m_vecBaseLength.empty())
            GenerateDNA(m_vecNoOfSeqs, m_vecSeqLength, m_vecBaseLength);
        break;
    case 1:
        if (!m_vecBaseLength.empty())
            FillTemplates(m_vecBaseLength[0]);
        break;
    default:
        throw SYSException("SYSUniqueDNAGen::operator (): Invalid function!");
    }
}

unsigned int SYSUniqueDNAGen::GenerateDNA(SYSVector<unsigned int>& counts, const SYSVector<unsigned int>& lengths,
                                          const SYSVector<unsigned int>& baseLengths)
{
    const std::uint64_t requested =
        checkDeNovoRequest(m_pPool, counts, lengths, baseLengths, boundLists(), m_Constraints);
    const SequenceBounds bounds(boundLists(), m_Constraints);
    bounds.checkOrder(requested, "GenerateDNA");
    return DeNovoRun(runContext(bounds), m_vecAddedPerGroup).generate(counts, lengths, baseLengths, requested);
}

unsigned int SYSUniqueDNAGen::FillTemplates(unsigned int k)
{
    if (!checkTemplateRequest(m_pPool, m_pTemplatePool, k, boundLists(), m_Constraints))
        return 0;
    const SequenceBounds bounds(boundLists(), m_Constraints);
    bounds.checkOrder(m_pTemplatePool->size(), "FillTemplates");
    return TemplateFill(runContext(bounds), *m_pTemplatePool).fill(k);
}

RunContext SYSUniqueDNAGen::runContext(const SequenceBounds& bounds)
{
    return {*m_pPool, m_Rng, m_Constraints, m_TmConditions, bounds, m_bCancel, m_progress, m_eStrategy, m_pAvoid.get(), m_oLayout};
}
