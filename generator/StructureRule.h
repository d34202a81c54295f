#pragma once

#include "framework/SYSTypes.h"
#include "framework/SYSVector.h"
#include "generator/Candidate.h"
#include "generator/GenerationConstraints.h"
#include "sequence/SYSDNA.h"

#include <cstdint>

class SequenceBounds;
struct TmConditions;

// The longest hairpin stem, palindrome, most stable dimer and reverse-complement repeat of a
// sequence, each measured as the pool list measures it (StructureScans), and its longest run of
// one base, each at most its bound; a bound of 0 is none. A bound is a number of bases, so a
// fraction rounds down.
//
// Every measure is the longest stretch of some kind, and a stretch of a prefix is one of every
// sequence that grows from it, so a prefix that exceeds a bound is refused. A prefix that
// exceeded nothing one base shorter exceeds a bound exactly when a stretch of one base more than
// the bound ends at its last base; extend tests just those.
class StructureRule {
public:
    StructureRule(const GenerationConstraints& constraints, const TmConditions&, const SequenceBounds&);

    bool active() const { return m_hairpin || m_palindrome || m_dimer || m_rcRepeat || m_run; }
    // Whether the complete sequence keeps to every bound.
    bool admits(const SYSDNA& seq) const;
    // Whether the prefix codes[0 ... length - 1] (0 a, 1 c, 2 g, 3 t), whose one base shorter
    // prefix passed, still keeps to every bound.
    bool extends(const std::uint8_t* codes, SizeType length) const;

    class Plain {
    public:
        Plain(const StructureRule& rule, const SYSVector<SYSDNA>&) : m_pRule(&rule) {}
        bool admits(const SYSDNA& seq, SizeType) const { return m_pRule->admits(seq); }

    private:
        const StructureRule* m_pRule;
    };

    // A depth-first search extends a candidate base by base up to its whole length just before it
    // asks for its admission, which then needs no scan; a candidate asked for without (the max
    // library's trails) is scanned whole.
    class Search {
    public:
        Search(const StructureRule& rule, const SYSVector<SYSDNA>&) : m_pRule(&rule) {}
        void begin(SizeType n, SizeType) { m_nLength = n; }
        bool extend(const std::uint8_t* codes, SizeType length)
        {
            const bool passes = m_pRule->extends(codes, length);
            m_bExtendedWhole = passes && length == m_nLength;
            return passes;
        }
        bool admits(const Candidate& candidate)
        {
            const bool extended = m_bExtendedWhole;
            m_bExtendedWhole = false;
            return extended || !m_pRule->active() || m_pRule->admits(candidate.sequence());
        }

    private:
        const StructureRule* m_pRule;
        SizeType m_nLength = 0;
        bool m_bExtendedWhole = false;
    };

private:
    // The bound as a whole number of bases, 0 for none.
    static SizeType lengthOf(SYS_DOUBLE bound);

    SizeType m_hairpin;
    SizeType m_palindrome;
    SizeType m_dimer;
    SizeType m_rcRepeat;
    SizeType m_run;
};
