#pragma once

#include "generator/MaxLibrary.h"
#include "generator/RunContext.h"
#include "generator/SearchTest.h"
#include "sequence/SYSDNA.h"

#include <functional>
#include <utility>
#include <vector>

// The windows of a max library that become the sequences of a de novo group, tested as the walk
// tests a complete candidate: the bases that the rules allow at each position, and the candidate
// rules for the run's next sequence against the pool, which holds the sequences taken so far. The
// group is full at its count.
class MaxLibrarySink : public MaxLibrary::Sink {
public:
    // addedInGroup and addedInRun are the caller's counts, which accept raises.
    MaxLibrarySink(const RunContext& context, SizeType n, unsigned int count, const unsigned int& addedInGroup,
                   const unsigned int& addedInRun, std::function<void(const SYSDNA&)> accept);

    bool offer(const std::uint8_t* codes) override;
    bool full() const override { return m_nAddedInGroup >= m_nCount; }

private:
    SizeType m_nLength;
    unsigned int m_nCount;
    const unsigned int& m_nAddedInGroup;
    const unsigned int& m_nAddedInRun;
    std::function<void(const SYSDNA&)> m_accept;
    // The positions at which the rules allow fewer than every base, with the bases they allow.
    std::vector<std::pair<SizeType, unsigned int>> m_vecNarrowed;
    SearchTest m_test;
};
