#pragma once

#include "framework/SYSTypes.h"
#include "framework/SYSVector.h"
#include "generator/Candidate.h"
#include "generator/DistanceIndex.h"
#include "generator/GenerationConstraints.h"
#include "sequence/SYSDNA.h"

#include <optional>
#include <string_view>

class SequenceBounds;
struct TmConditions;

// A new sequence keeps its distance from every sequence of the pool, those there before the run
// and those it has added: a Hamming distance of at least minHamming from each of its length, and
// an edit distance of at least minEdit from each. A distance of 0 switches its test off.
class DistanceRule {
public:
    DistanceRule(const GenerationConstraints& constraints, const TmConditions&, const SequenceBounds&);

    bool active() const { return m_nMinHamming > 0 || m_nMinEdit > 0; }

    // The pool's sequences indexed as the pool grows; the same test for complete sequences of any
    // length and for a search's candidates, which are tested when complete.
    class Check {
    public:
        Check(const DistanceRule& rule, const SYSVector<SYSDNA>& pool);
        bool active() const { return m_hamming || m_edit; }
        bool admits(std::string_view letters);

    private:
        void catchUp();

        const SYSVector<SYSDNA>* m_pPool;
        std::optional<DistanceIndex> m_hamming;
        std::optional<DistanceIndex> m_edit;
    };

    class Plain {
    public:
        Plain(const DistanceRule& rule, const SYSVector<SYSDNA>& pool) : m_check(rule, pool) {}
        bool admits(const SYSDNA& seq, SizeType) { return m_check.admits(seq.letters()); }

    private:
        Check m_check;
    };

    class Search {
    public:
        Search(const DistanceRule& rule, const SYSVector<SYSDNA>& pool) : m_check(rule, pool) {}
        void begin(SizeType, SizeType) {}
        // A candidate's letters are written only when the rule is on.
        bool admits(const Candidate& candidate)
        {
            return !m_check.active() || m_check.admits(candidate.sequence().letters());
        }

    private:
        Check m_check;
    };

private:
    SizeType m_nMinHamming;
    SizeType m_nMinEdit;
};
