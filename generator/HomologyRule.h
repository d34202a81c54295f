#pragma once

#include "framework/SYSTypes.h"
#include "framework/SYSVector.h"
#include "generator/Candidate.h"
#include "generator/GenerationConstraints.h"
#include "generator/HomologyFilter.h"
#include "generator/HomologyIndex.h"
#include "sequence/SYSDNA.h"

#include <cstdint>
#include <memory>

class SequenceBounds;
struct TmConditions;

// No homology above the bound between a new sequence, or its reverse complement, and a sequence
// of the pool, which holds the sequences accepted so far (SYSDNA::Homology). Tested only while the
// bound lies below 1.0.
class HomologyRule {
public:
    HomologyRule(const GenerationConstraints& constraints, const TmConditions&, const SequenceBounds&);

    bool active() const { return m_dBound < 1.0; }
    SYS_DOUBLE bound() const { return m_dBound; }

    // The test of complete sequences of any length, which keeps the codes of the pool sequences
    // it has seen.
    class Plain {
    public:
        Plain(const HomologyRule& rule, const SYSVector<SYSDNA>& pool);
        bool admits(const SYSDNA& seq, SizeType) { return !m_bActive || !m_filter.exceedsBound(seq); }

    private:
        bool m_bActive;
        HomologyFilter m_filter;
    };

    // The test of candidates of one length by an index of the pool (HomologyIndex), built again
    // when the length changes. Looking up a prefix's diagonals costs about as much as testing a
    // complete candidate, so prefixes are looked up only while complete candidates often fail.
    class Search {
    public:
        Search(const HomologyRule& rule, const SYSVector<SYSDNA>& pool) : m_pRule(&rule), m_pPool(&pool) {}

        void begin(SizeType n, SizeType i);
        bool prunes(const std::uint8_t* codes, SizeType length) const
        {
            return m_pIndex && 4 * m_nFailures > m_nTests && m_pIndex->prefixExceeds(codes, length);
        }
        bool admits(const Candidate& candidate);

    private:
        // Recent complete candidates, of which the share that failed decides whether prefixes
        // are looked up.
        static constexpr std::uint64_t kWindow = 1024;

        const HomologyRule* m_pRule;
        const SYSVector<SYSDNA>* m_pPool;
        std::unique_ptr<HomologyIndex> m_pIndex;
        SizeType m_nIndexedLength = 0;
        std::uint64_t m_nTests = 0;
        std::uint64_t m_nFailures = 0;
    };

private:
    SYS_DOUBLE m_dBound;
};
