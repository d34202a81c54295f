#pragma once

#include "framework/SYSVector.h"
#include "generator/PackedSequence.h"
#include "generator/WorkerPool.h"

#include <memory>
#include <set>
#include <vector>

class SYSDNA;

// The homology part of the completion test: whether a candidate, or its reverse complement, has a
// homology above the bound to some sequence of the pool. The verdict is that of comparing
// SYSDNA::Homology with the bound. Homology is the best match count of all diagonals over the
// shorter length, so the bound becomes a least match count per shorter length; the diagonals
// are counted on 2-bit codes, a word of 32 positions at a time, and the search stops at the
// first diagonal that reaches it. Large pools are spread over threads.
class HomologyFilter {
public:
    HomologyFilter();
    HomologyFilter(HomologyFilter&&) noexcept;
    HomologyFilter& operator=(HomologyFilter&&) noexcept;
    ~HomologyFilter();

    // Starts over with the given pool, which may only grow at its end from now on.
    void reset(const SYSVector<SYSDNA>* pool, SYS_DOUBLE bound);
    // Whether the filter was last reset for this pool and bound and the pool has not shrunk.
    bool follows(const SYSVector<SYSDNA>* pool, SYS_DOUBLE bound) const
    {
        return pool && pool == m_pPool && bound == m_dBound && pool->size() >= m_vecPacked.size();
    }

    bool exceedsBound(const SYSDNA& candidate);

    // Least match count over a shorter length of `shorter` that gives a homology above the bound;
    // shorter + 1 when none does.
    SizeType leastExceedingCount(SizeType shorter);

private:
    struct Candidate {
        const SYSDNA* sequence;
        PackedSequence forward;
        PackedSequence reverse;
    };

    void catchUpWithPool();
    bool exceedsWith(const Candidate& candidate, std::size_t i);
    bool reaches(const PackedSequence& a, const PackedSequence& b, SizeType least) const;
    WorkerPool& workers();

    const SYSVector<SYSDNA>* m_pPool = nullptr;
    SYS_DOUBLE m_dBound = 1.0;
    std::vector<PackedSequence> m_vecPacked;
    std::set<SizeType> m_setLengths;
    std::size_t m_nPositions = 0;
    std::vector<SizeType> m_vecLeastCount;
    std::unique_ptr<WorkerPool> m_pWorkers;
};
