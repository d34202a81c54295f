#pragma once

#include "framework/SYSList.h"
#include "framework/SYSVector.h"
#include "generator/GenerationConstraints.h"
#include "generator/GeneratorProgress.h"
#include "generator/SYSRngDes.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"
#include "sequence/TmConditions.h"

#include <cstdint>
#include <functional>
#include <optional>

// The plain generator, written from the description of the algorithm: tables of 32-bit words per
// node, linear searches, per-sequence lists that the run fills from the scalar bounds and empties
// again, and the request checks in full. It is the reference that the production SYSUniqueDNAGen
// must match draw for draw, message for message and figure for figure, so it shares nothing with
// it but the value types of the settings and the random source; its configuration has the names
// of the production generator's that the comparisons use.
class LiteralUniqueDNAGen {
public:
    LiteralUniqueDNAGen(SYSVector<SYSDNA>* pPool, SYSVector<SYSDNAEx>* pTemplatePool, const SYS_INT& seed);
    virtual ~LiteralUniqueDNAGen() = default;

    // Runs the configured function; throws SYSException for a function other than 0 or 1.
    void operator()();

    void setConstraints(const GenerationConstraints& constraints) { m_Constraints = constraints; }
    void SetTmConditions(SYS_DOUBLE sample, SYS_DOUBLE salt, SYS_DOUBLE formamide, SYS_INT method);
    void setGCMinList(const SYSVector<SYS_DOUBLE>& list) { m_vecGCMin = list; }
    const SYSVector<SYS_DOUBLE>& gcMinList() const { return m_vecGCMin; }
    void SetNoOfSeqs(const SYSVector<unsigned int>& counts) { m_vecNoOfSeqs = counts; }
    const SYSVector<unsigned int>& GetNoOfSeqs() const { return m_vecNoOfSeqs; }
    void SetSeqLength(const SYSVector<unsigned int>& lengths) { m_vecSeqLength = lengths; }
    void SetBaseLength(const SYSVector<unsigned int>& baseLengths) { m_vecBaseLength = baseLengths; }
    void SetFunction(SYS_INT n) { m_nFunction = n; }
    void Cancel() { m_bCancel = 1; }
    bool IsCancelled() const { return m_bCancel != 0; }
    const SYSRngDes& GetRng() const { return m_Rng; }
    GeneratorProgress progress() const { return m_progress; }

    unsigned int GenerateDNA(SYSVector<unsigned int>& counts, const SYSVector<unsigned int>& lengths,
                             const SYSVector<unsigned int>& baseLengths);
    unsigned int FillTemplates(unsigned int k);

protected:
    // The base-strand graph. A node is the code of a strand of k bases, a 0, c 1, g 2, t 3, the
    // first base most significant.
    void BuildGraph();
    unsigned int ExtractBaseStrands(SYS_INT k);
    unsigned int ExtractBaseStrands(SYSVector<SYSDNA>::const_iterator first, SYSVector<SYSDNA>::const_iterator last,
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

    // Configuration.
    SYSVector<SYSDNA>* m_pPool;
    SYSVector<SYSDNAEx>* m_pTemplatePool;
    SYSRngDes m_Rng;
    GenerationConstraints m_Constraints;
    SYSVector<SYS_DOUBLE> m_vecGCMin;
    SYSVector<SYS_DOUBLE> m_vecGCMax;
    SYSVector<SYS_DOUBLE> m_vecTmMin;
    SYSVector<SYS_DOUBLE> m_vecTmMax;
    SYS_DOUBLE m_dSampleConc = 2e-7;
    SYS_DOUBLE m_dSaltConc = 0.05;
    SYS_DOUBLE m_dFormConc = 0.0;
    SYS_INT m_nTmMethod = NNBreslauer;
    SYSVector<unsigned int> m_vecNoOfSeqs;
    SYSVector<unsigned int> m_vecSeqLength;
    SYSVector<unsigned int> m_vecBaseLength;
    SYS_INT m_nFunction = 0;
    SYS_INT m_bCancel = 0;
    GeneratorProgress m_progress;

    // Working state of a run.
    SYS_INT m_nBaseLength = 0;
    SYS_DOUBLE m_dNodes = 0.0;
    SYS_DOUBLE m_dUsable = 0.0;
    SYS_DOUBLE m_dCapacity = 0.0;
    SYSVector<unsigned int> m_vecComplement;
    SYSVector<unsigned int> m_vecSuccessor[4];
    SYSVector<int> m_vecForbidden;
    SYSVector<int> m_vecUsed;
    SYSVector<int> m_vecRetired;
    SYSVector<unsigned int> m_vecStartCandidates;
    SYSVector<int> m_vecTried[4];
    SYSVector<SYSDNA> m_vecBaseStrands;

private:
    enum class WalkOutcome { Completed, Failed, Cancelled };
    // The successor for the step that appends the base at position w + k of the sequence.
    using Successor = std::function<std::optional<unsigned int>(SYS_INT w, unsigned int t, bool last)>;

    // Fills the per-sequence lists that are empty with copies of their scalar bound, and empties
    // exactly those again however the run ends.
    class BoundLists {
    public:
        BoundLists(LiteralUniqueDNAGen& gen, std::size_t count);
        BoundLists(const BoundLists&) = delete;
        BoundLists& operator=(const BoundLists&) = delete;
        ~BoundLists();

    private:
        SYSVector<SYS_DOUBLE>* m_filled[4] = {};
    };

    std::uint64_t checkDeNovoRequest(const SYSVector<unsigned int>& counts, const SYSVector<unsigned int>& lengths,
                                     const SYSVector<unsigned int>& baseLengths) const;
    bool checkTemplateRequest(unsigned int k) const;
    void checkListLengths(std::uint64_t count, const char* method) const;
    void checkBaseGCBounds(const char* method) const;
    void checkBoundOrder(const char* method) const;
    std::uint64_t attemptsAllowed(const SYSVector<unsigned int>& lengths,
                                  const SYSVector<unsigned int>& baseLengths) const;

    // BuildGraph, MarkPool and ResetMarks for a new k; false when cancelled in between.
    bool prepareGraph();
    // The attempts of one group; the number it added, or nothing when cancelled.
    std::optional<unsigned int> generateGroup(unsigned int count, SizeType n, unsigned int added);
    // The template walks in list order; the positions of the completed templates go to done.
    unsigned int completeInOrder(const SYSVector<SYSDNAEx>& templates, SYSVector<std::size_t>& done);
    std::optional<unsigned int> chooseAmong(unsigned int v, unsigned int bases);
    WalkOutcome walk(SYSDNA& seq, SYSList<unsigned int>& path, unsigned int t, SizeType n, SizeType index,
                     const Successor& successor);
    void drain(SYSList<unsigned int>& path);
    void clearTried(unsigned int v);
};
