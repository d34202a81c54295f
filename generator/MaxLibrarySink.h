#pragma once

#include "generator/HomologyIndex.h"
#include "generator/MaxLibrary.h"
#include "generator/RunContext.h"
#include "sequence/SYSDNA.h"

#include <functional>
#include <memory>
#include <optional>

// The windows of a max library that become the sequences of a de novo group, tested as the walk
// tests a complete candidate: c or g at both ends under the end rule, the GC and Tm bounds of the
// run's next sequence, and no homology above the limit to the pool, which holds the sequences
// taken so far. The group is full at its count.
class MaxLibrarySink : public MaxLibrary::Sink {
public:
    // addedInGroup and addedInRun are the caller's counts, which accept raises.
    MaxLibrarySink(const RunContext& context, SizeType n, unsigned int count, const unsigned int& addedInGroup,
                   const unsigned int& addedInRun, std::function<void(const SYSDNA&)> accept);

    bool offer(const std::uint8_t* codes) override;
    bool full() const override { return m_nAddedInGroup >= m_nCount; }

    // The GC content that the windows are steered towards: the middle of the GC bounds, when they
    // narrow it.
    static std::optional<SYS_DOUBLE> gcTarget(const GenerationConstraints& constraints);

private:
    const RunContext& m_context;
    SizeType m_nLength;
    unsigned int m_nCount;
    const unsigned int& m_nAddedInGroup;
    const unsigned int& m_nAddedInRun;
    std::function<void(const SYSDNA&)> m_accept;
    std::unique_ptr<HomologyIndex> m_pHomology;
    SYSDNA m_candidate;
};
