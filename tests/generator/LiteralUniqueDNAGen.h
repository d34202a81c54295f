#pragma once

#include "framework/SYSList.h"
#include "framework/SYSVector.h"
#include "generator/SYSUniqueDNAGen.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"

#include <cstdint>
#include <functional>
#include <optional>

SYS_DECLARE_META(LiteralUniqueDNAGenMeta, SYSUniqueDNAGenMeta);

// The plain generator, tables of 32-bit words per node and linear searches as the algorithm reads:
// the reference that the production SYSUniqueDNAGen must match draw for draw. It takes its
// configuration, setters, request checks and progress figures from SYSUniqueDNAGen and replaces
// every part of a run with the literal one.
class LiteralUniqueDNAGen : public SYSObjectImpl<LiteralUniqueDNAGen, SYSUniqueDNAGen, LiteralUniqueDNAGenMeta> {
public:
    using SYSObjectImpl::SYSObjectImpl;
    // Copies carry the configuration; run inputs and graph tables start empty.
    LiteralUniqueDNAGen(const LiteralUniqueDNAGen& other) : SYSObjectImpl(other) {}
    // Takes the configuration and keeps its own run inputs and graph tables.
    LiteralUniqueDNAGen& operator=(const LiteralUniqueDNAGen& other)
    {
        SYSUniqueDNAGen::operator=(other);
        return *this;
    }

    // Runs the configured function; throws SYSException for a function other than 0 or 1.
    void operator()() override;

    unsigned int GenerateDNA(SYSVector<unsigned int>& counts, const SYSVector<unsigned int>& lengths,
                             const SYSVector<unsigned int>& baseLengths);
    unsigned int FillTemplates(unsigned int k);

protected:
    // The base-strand graph. A node is the code of a strand of k bases, a 0, c 1, g 2, t 3, the
    // first base most significant.
    void BuildGraph();
    unsigned int ExtraxtBaseStrands(SYS_INT k);
    unsigned int ExtraxtBaseStrands(SYSVector<SYSDNA>::const_iterator first, SYSVector<SYSDNA>::const_iterator last,
                                    SYS_INT k);
    void MarkPool();
    void ResetMarks();
    void Forbid(unsigned int v) { m_vecForbidden[v] = 1; }
    void MarkUsed(unsigned int v) { m_vecUsed[v] = 1; }
    void Unmark(unsigned int v) { m_vecUsed[v] = 0; }
    void Retire(unsigned int v);
    std::optional<unsigned int> PickStart();
    std::optional<unsigned int> ChooseSuccessor(unsigned int v, bool last);
    unsigned int StrandCode(const SYSDNA& strand) const;
    SYSDNA NodeToStrand(unsigned int v) const;
    void WriteStrand(SYSDNA& seq, SizeType pos, unsigned int v) const;

    // Acceptance tests.
    void ApplyStrandBans(unsigned int v);
    bool BaseGCAllowed(unsigned int v) const;
    bool CompletionTest(const SYSDNA& seq, SizeType i);

    // Template filling.
    void ReserveTemplateStrands();
    std::optional<unsigned int> PickTemplateStart(const SYSDNAEx& templ);
    std::optional<unsigned int> ChooseTemplateSuccessor(const SYSDNAEx& templ, SizeType pos, unsigned int v, bool last);

    // Working state of a run.
    SYSVector<unsigned int> m_vecComplement;
    SYSVector<unsigned int> m_vecSuccessor[4];
    SYSVector<int> m_vecForbidden;
    SYSVector<int> m_vecUsed;
    SYSVector<int> m_vecRetired;
    SYSVector<unsigned int> m_vecStartCandidates;
    SYSVector<int> m_vecTried[4];

private:
    enum class WalkOutcome { Completed, Failed, Cancelled };
    // The successor for the step that appends the base at position w + k of the sequence.
    using Successor = std::function<std::optional<unsigned int>(SYS_INT w, unsigned int t, bool last)>;

    // BuildGraph, MarkPool and ResetMarks for a new k; false when cancelled in between.
    bool prepareGraph();
    // The attempts of one group; the number it added, or nothing when cancelled.
    std::optional<unsigned int> generateGroup(unsigned int count, SizeType n, unsigned int added,
                                              std::uint64_t& attempts);
    // The template walks in list order; the positions of the completed templates go to done.
    unsigned int completeInOrder(const SYSVector<SYSDNAEx>& templates, SYSVector<std::size_t>& done);
    std::optional<unsigned int> chooseAmong(unsigned int v, unsigned int bases);
    WalkOutcome walk(SYSDNA& seq, SYSList<unsigned int>& path, unsigned int t, SizeType n, SizeType index,
                     const Successor& successor);
    void drain(SYSList<unsigned int>& path);
    void clearTried(unsigned int v);

    std::uint64_t m_nSteps = 0;
};
