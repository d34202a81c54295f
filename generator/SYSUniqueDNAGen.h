#pragma once

#include "framework/SYSDefault.h"
#include "framework/SYSVector.h"
#include "generator/BaseStrandGraph.h"
#include "generator/GenerationConstraints.h"
#include "generator/GenerationRequest.h"
#include "generator/GeneratorProgress.h"
#include "generator/HomologyFilter.h"
#include "generator/RunProgress.h"
#include "generator/SYSRngDes.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

SYS_DECLARE_META(SYSUniqueDNAGenMeta, SYSDefaultMeta);

// Adds sequences to a pool so that no base strand (window of k bases) occurs twice among the
// pool's sequences and their reverse complements, honouring GC, Tm and homology bounds and the
// strand bans. Each sequence is a random walk with backtracking through the graph of all 4^k base
// strands; every random choice comes from m_Rng, so seed, pool and settings fix the result.
// The graph keeps one bit per node and mark, so k = 16 fits: of its 1.5 GiB of marks only the
// forbidden ones are dense. Tried marks live on the path, the only nodes that carry them.
//
// Function 0 generates de novo (GenerateDNA), function 1 completes templates (FillTemplates).
// Only Cancel(), IsCancelled() and Progress() may be called from another thread during a run.
class SYSUniqueDNAGen : public SYSObjectImpl<SYSUniqueDNAGen, SYSDefault, SYSUniqueDNAGenMeta> {
public:
    SYSUniqueDNAGen(SYSVector<SYSDNA>* pPool, SYSVector<SYSDNAEx>* pTemplatePool, const SYS_INT& seed);
    // Copies carry the configuration; run inputs and graph tables start empty.
    SYSUniqueDNAGen(const SYSUniqueDNAGen& other);
    // Takes the configuration and keeps its own run inputs and graph tables.
    SYSUniqueDNAGen& operator=(const SYSUniqueDNAGen& other);

    // Runs the configured function; throws SYSException for a function other than 0 or 1.
    void operator()() override;

    void SetPool(SYSVector<SYSDNA>* pPool) { m_pPool = pPool; }
    SYSVector<SYSDNA>* GetPool() const { return m_pPool; }
    void SetTemplatePool(SYSVector<SYSDNAEx>* pTemplatePool) { m_pTemplatePool = pTemplatePool; }
    SYSVector<SYSDNAEx>* GetTemplatePool() const { return m_pTemplatePool; }

    // The bounds and bans of the runs to come; the setters below change one of them each.
    const GenerationConstraints& constraints() const { return m_Constraints; }
    void setConstraints(const GenerationConstraints& constraints) { m_Constraints = constraints; }

    // Fractions in [0, 1] (GC, base-strand GC, homology) and degrees Celsius (Tm); inclusive.
    void SetGCMin(SYS_DOUBLE d) { m_Constraints.gcMin = d; }
    SYS_DOUBLE GetGCMin() const { return m_Constraints.gcMin; }
    void SetGCMax(SYS_DOUBLE d) { m_Constraints.gcMax = d; }
    SYS_DOUBLE GetGCMax() const { return m_Constraints.gcMax; }
    void SetTmMin(SYS_DOUBLE d) { m_Constraints.tmMin = d; }
    SYS_DOUBLE GetTmMin() const { return m_Constraints.tmMin; }
    void SetTmMax(SYS_DOUBLE d) { m_Constraints.tmMax = d; }
    SYS_DOUBLE GetTmMax() const { return m_Constraints.tmMax; }
    void SetBaseGCMin(SYS_DOUBLE d) { m_Constraints.baseGCMin = d; }
    SYS_DOUBLE GetBaseGCMin() const { return m_Constraints.baseGCMin; }
    void SetBaseGCMax(SYS_DOUBLE d) { m_Constraints.baseGCMax = d; }
    SYS_DOUBLE GetBaseGCMax() const { return m_Constraints.baseGCMax; }
    // The homology test is active only below 1.0.
    void SetMaxHomology(SYS_DOUBLE d) { m_Constraints.maxHomology = d; }
    SYS_DOUBLE GetMaxHomology() const { return m_Constraints.maxHomology; }

    void SetNoGGG(SYS_INT b) { m_Constraints.noGGG = b; }
    SYS_INT GetNoGGG() const { return m_Constraints.noGGG; }
    void SetNoFraying(SYS_INT b) { m_Constraints.noFraying = b; }
    SYS_INT GetNoFraying() const { return m_Constraints.noFraying; }
    void SetNoAUG(SYS_INT b) { m_Constraints.noAUG = b; }
    SYS_INT GetNoAUG() const { return m_Constraints.noAUG; }
    void SetNoGUG(SYS_INT b) { m_Constraints.noGUG = b; }
    SYS_INT GetNoGUG() const { return m_Constraints.noGUG; }
    void SetNoUUG(SYS_INT b) { m_Constraints.noUUG = b; }
    SYS_INT GetNoUUG() const { return m_Constraints.noUUG; }

    // Per-sequence bounds: entry i applies to the i-th sequence accepted in a run. A run fills an
    // empty list from the scalar bound and empties it again when it ends.
    void SetGCMinList(const SYSVector<SYS_DOUBLE>& list) { m_vecGCMin = list; }
    const SYSVector<SYS_DOUBLE>& GetGCMinList() const { return m_vecGCMin; }
    void SetGCMaxList(const SYSVector<SYS_DOUBLE>& list) { m_vecGCMax = list; }
    const SYSVector<SYS_DOUBLE>& GetGCMaxList() const { return m_vecGCMax; }
    void SetTmMinList(const SYSVector<SYS_DOUBLE>& list) { m_vecTmMin = list; }
    const SYSVector<SYS_DOUBLE>& GetTmMinList() const { return m_vecTmMin; }
    void SetTmMaxList(const SYSVector<SYS_DOUBLE>& list) { m_vecTmMax = list; }
    const SYSVector<SYS_DOUBLE>& GetTmMaxList() const { return m_vecTmMax; }

    // Concentrations in mol/l; the method is a TmMethod value.
    void SetTmConditions(SYS_DOUBLE sample, SYS_DOUBLE salt, SYS_DOUBLE formamide, SYS_INT method);
    SYS_DOUBLE GetSampleConc() const { return m_dSampleConc; }
    SYS_DOUBLE GetSaltConc() const { return m_dSaltConc; }
    SYS_DOUBLE GetFormConc() const { return m_dFormConc; }
    SYS_INT GetTmMethod() const { return m_nTmMethod; }

    // The seed and the groups of a de novo run (a template run uses the first group's base length).
    void setRequest(const GenerationRequest& request);

    void SetRandomSeed(const SYS_INT& seed) { m_Rng.SetSeed(seed); }
    const SYSRngDes& GetRng() const { return m_Rng; }

    // Run inputs, one entry per group. After a de novo run each count holds its group's shortfall.
    void SetNoOfSeqs(const SYSVector<unsigned int>& counts) { m_vecNoOfSeqs = counts; }
    const SYSVector<unsigned int>& GetNoOfSeqs() const { return m_vecNoOfSeqs; }
    void SetSeqLength(const SYSVector<unsigned int>& lengths) { m_vecSeqLength = lengths; }
    const SYSVector<unsigned int>& GetSeqLength() const { return m_vecSeqLength; }
    void SetBaseLength(const SYSVector<unsigned int>& baseLengths) { m_vecBaseLength = baseLengths; }
    const SYSVector<unsigned int>& GetBaseLength() const { return m_vecBaseLength; }

    void SetFunction(SYS_INT n) { m_nFunction = n; }
    SYS_INT GetFunction() const { return m_nFunction; }

    void Cancel() { m_bCancel.store(1, std::memory_order_relaxed); }
    void ResetCancel() { m_bCancel.store(0, std::memory_order_relaxed); }
    bool IsCancelled() const { return m_bCancel.load(std::memory_order_relaxed) != 0; }

    // Cheap to call from another thread while a run is on.
    GeneratorProgress Progress() const { return m_progress.snapshot(); }

    // De novo generation: group g asks for counts[g] sequences of length lengths[g] with base
    // strand length baseLengths[g]. Lowers each count by the number its group added. Returns the
    // number added, or 0 when cancelled.
    unsigned int GenerateDNA(SYSVector<unsigned int>& counts, const SYSVector<unsigned int>& lengths,
                             const SYSVector<unsigned int>& baseLengths);
    // Completes the templates in list order, appends them to the pool and removes them from the
    // template list; stops at the first template that cannot be completed, or when cancelled.
    // Returns the number completed.
    unsigned int FillTemplates(unsigned int k);

    bool operator==(const SYSUniqueDNAGen& rhs) const;

protected:
    // One node of the current path with the bases already tried from it (bit h for base h).
    struct PathStep {
        std::uint64_t node;
        unsigned int tried;
    };

    // The base-strand graph. A node is the code of a strand of k bases, a 0, c 1, g 2, t 3, the
    // first base most significant.
    void BuildGraph();
    unsigned int ExtraxtBaseStrands(SYS_INT k);
    unsigned int ExtraxtBaseStrands(SYSVector<SYSDNA>::const_iterator first, SYSVector<SYSDNA>::const_iterator last,
                                    SYS_INT k);
    void MarkPool();
    void ResetMarks();
    void Forbid(std::uint64_t v) { m_graph.forbid(v); }
    void MarkUsed(std::uint64_t v) { m_graph.markUsed(v); }
    void Unmark(std::uint64_t v) { m_graph.unmark(v); }
    void Retire(std::uint64_t v) { m_graph.candidates().retire(v); }
    std::optional<std::uint64_t> PickStart();
    std::optional<std::uint64_t> ChooseSuccessor(PathStep& step, bool last);
    std::uint64_t StrandCode(const SYSDNA& strand) const;
    SYSDNA NodeToStrand(std::uint64_t v) const;
    void WriteStrand(SYSDNA& seq, SizeType pos, std::uint64_t v) const;

    // Acceptance tests. The strand bans and the base-strand GC bound are applied by BuildGraph
    // to all nodes at once; BaseGCAllowed decides for a strand holding gcCount c and g.
    BaseStrandGraph::Rules StrandRules() const;
    bool BaseGCAllowed(unsigned int gcCount) const;
    bool CompletionTest(const SYSDNA& seq, SizeType i);

    // Template filling.
    void ReserveTemplateStrands();
    std::optional<std::uint64_t> PickTemplateStart(const SYSDNAEx& templ);
    std::optional<std::uint64_t> ChooseTemplateSuccessor(const SYSDNAEx& templ, SizeType pos, PathStep& step,
                                                         bool last);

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
    std::atomic<SYS_INT> m_bCancel{0};

    // Working state of a run.
    SYS_INT m_nBaseLength = 0;
    SYS_DOUBLE m_dNodes = 0.0;
    BaseStrandGraph m_graph;
    std::vector<PathStep> m_vecPath;
    SYSVector<SYSDNA> m_vecBaseStrands;
    HomologyFilter m_homology;
    bool m_bRunning = false; // a run is on
    SYS_DOUBLE m_dUsable = 0.0;
    SYS_DOUBLE m_dCapacity = 0.0;
    RunProgress m_progress;

    // Fills the per-sequence bound lists that are empty with copies of their scalar bound, and
    // empties exactly those again however the run ends.
    class BoundLists {
    public:
        BoundLists(SYSUniqueDNAGen& gen, std::size_t count);
        BoundLists(const BoundLists&) = delete;
        BoundLists& operator=(const BoundLists&) = delete;
        ~BoundLists();

    private:
        std::array<SYSVector<SYS_DOUBLE>*, 4> m_filled{};
    };

    // The checks of a request before anything changes; they throw with the run's messages. The
    // de novo check returns the number of sequences requested; the template check tells whether
    // there is anything to fill.
    std::uint64_t checkDeNovoRequest(const SYSVector<unsigned int>& counts, const SYSVector<unsigned int>& lengths,
                                     const SYSVector<unsigned int>& baseLengths) const;
    bool checkTemplateRequest(unsigned int k) const;
    // Per-sequence minimum above its maximum, once the run has filled the lists.
    void validateBoundLists(const char* method) const;
    // The sum of every group's attempts, its capacity rounded up.
    std::uint64_t attemptsAllowed(const SYSVector<unsigned int>& lengths,
                                  const SYSVector<unsigned int>& baseLengths) const;

private:
    enum class WalkOutcome { Completed, Failed, Cancelled };

    void copyConfiguration(const SYSUniqueDNAGen& other);
    void validateGroups(const SYSVector<unsigned int>& lengths, const SYSVector<unsigned int>& baseLengths) const;
    void validateTemplates(unsigned int k) const;
    void validateBaseGCBounds(const char* method) const;
    // BuildGraph, MarkPool and ResetMarks for a new k; false when cancelled in between.
    bool prepareGraph();
    // The attempts of one group; the number it added, or nothing when cancelled.
    std::optional<unsigned int> generateGroup(unsigned int count, SizeType n, unsigned int added,
                                              std::uint64_t& attempts);
    // The template walks in list order; the positions of the completed templates go to done.
    unsigned int completeInOrder(const SYSVector<SYSDNAEx>& templates, SYSVector<std::size_t>& done);
    std::optional<std::uint64_t> chooseAmong(PathStep& step, unsigned int bases);
    // successor(w, step, last) gives the node that extends the path's last step for position
    // w + k of the sequence.
    template <class Successor>
    WalkOutcome walk(SYSDNA& seq, std::uint64_t t, SizeType n, SizeType index, Successor successor);
    void writePath(SYSDNA& seq) const;
    bool fixesWindow(const SYSDNAEx& templ, SizeType first, std::uint64_t v) const;
    void drain();

    std::uint64_t m_nSteps = 0;
};
