#pragma once

#include "framework/SYSDefault.h"
#include "framework/SYSVector.h"
#include "generator/DesignStrategy.h"
#include "generator/GenerationConstraints.h"
#include "generator/GenerationRequest.h"
#include "generator/GeneratorProgress.h"
#include "generator/RunContext.h"
#include "generator/RunProgress.h"
#include "generator/SYSRngDes.h"
#include "generator/SequenceBounds.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"
#include "sequence/TmConditions.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class ReferenceStrands;

SYS_DECLARE_META(SYSUniqueDNAGenMeta, SYSDefaultMeta);

// Adds sequences to a pool so that no base strand (window of k bases) occurs twice among the
// pool's sequences and their reverse complements, honouring GC, Tm and homology bounds and the
// strand bans. Each sequence is a random walk with backtracking through the graph of all 4^k base
// strands; every random choice comes from m_Rng, so seed, pool and settings fix the result.
//
// The generator keeps the settings between runs and checks each request; the runs themselves are
// DeNovoRun (function 0, GenerateDNA) and TemplateFill (function 1, FillTemplates), which walk
// with StrandWalk and accept with CompletionTest under the rules that the settings give
// (SequenceRules).
// Only Cancel(), IsCancelled() and progress() may be called from another thread during a run.
class SYSUniqueDNAGen : public SYSObjectImpl<SYSUniqueDNAGen, SYSDefault, SYSUniqueDNAGenMeta> {
public:
    SYSUniqueDNAGen(SYSVector<SYSDNA>* pPool, SYSVector<SYSDNAEx>* pTemplatePool, const SYS_INT& seed);
    // Copies carry the configuration; their run inputs start empty.
    SYSUniqueDNAGen(const SYSUniqueDNAGen& other);
    // Takes the configuration and keeps its own run inputs.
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

    // Per-sequence bounds: entry i applies to the i-th sequence accepted in a run; a list that is
    // set has one entry per sequence requested (or template), and an empty list stands for its
    // scalar bound. Runs read the lists and leave them as they are.
    void setGCMinList(const SYSVector<SYS_DOUBLE>& list) { m_vecGCMin = list; }
    const SYSVector<SYS_DOUBLE>& gcMinList() const { return m_vecGCMin; }
    void setGCMaxList(const SYSVector<SYS_DOUBLE>& list) { m_vecGCMax = list; }
    const SYSVector<SYS_DOUBLE>& gcMaxList() const { return m_vecGCMax; }
    void setTmMinList(const SYSVector<SYS_DOUBLE>& list) { m_vecTmMin = list; }
    const SYSVector<SYS_DOUBLE>& tmMinList() const { return m_vecTmMin; }
    void setTmMaxList(const SYSVector<SYS_DOUBLE>& list) { m_vecTmMax = list; }
    const SYSVector<SYS_DOUBLE>& tmMaxList() const { return m_vecTmMax; }

    // Concentrations in mol/l; the method is a TmMethod value. The pool document tells the
    // generator its pool's conditions for every run.
    void SetTmConditions(SYS_DOUBLE sample, SYS_DOUBLE salt, SYS_DOUBLE formamide, SYS_INT method);
    SYS_DOUBLE GetSampleConc() const { return m_TmConditions.sampleConc; }
    SYS_DOUBLE GetSaltConc() const { return m_TmConditions.saltConc; }
    SYS_DOUBLE GetFormConc() const { return m_TmConditions.formamideConc; }
    SYS_INT GetTmMethod() const { return m_TmConditions.method; }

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

    // How a de novo run finds its sequences; the walk unless set.
    void setStrategy(DesignStrategy strategy) { m_eStrategy = strategy; }
    DesignStrategy strategy() const { return m_eStrategy; }
    // Sequences whose strands, in either orientation, no new sequence may hold; none when null.
    void setAvoid(std::shared_ptr<const ReferenceStrands> avoid) { m_pAvoid = std::move(avoid); }
    const std::shared_ptr<const ReferenceStrands>& avoid() const { return m_pAvoid; }
    // The layout of the base-strand graph's marks, which changes no result; by the request's size
    // unless set.
    void setMarkLayout(std::optional<MarkLayout> layout) { m_oLayout = layout; }

    void SetFunction(SYS_INT n) { m_nFunction = n; }
    SYS_INT GetFunction() const { return m_nFunction; }

    void Cancel() { m_bCancel.store(1, std::memory_order_relaxed); }
    void ResetCancel() { m_bCancel.store(0, std::memory_order_relaxed); }
    bool IsCancelled() const { return m_bCancel.load(std::memory_order_relaxed) != 0; }

    // Cheap to call from another thread while a run is on.
    GeneratorProgress progress() const { return m_progress.snapshot(); }

    // De novo generation: group g asks for counts[g] sequences of length lengths[g] with base
    // strand length baseLengths[g]. Lowers the count of every group that the run finished by the
    // number it added. Returns the number added, or 0 when the run ends early: cancelled, or at a
    // group of base length 0. An early end keeps in the pool what the groups before added, and
    // their counts stay lowered.
    unsigned int GenerateDNA(SYSVector<unsigned int>& counts, const SYSVector<unsigned int>& lengths,
                             const SYSVector<unsigned int>& baseLengths);
    // Completes the templates in list order, appends them to the pool and removes them from the
    // template list; stops at the first template that cannot be completed, or when cancelled.
    // Returns the number completed.
    unsigned int FillTemplates(unsigned int k);

    // The sequences that each group of the last de novo run added, for the groups it reached.
    const std::vector<unsigned int>& addedPerGroup() const { return m_vecAddedPerGroup; }

    bool operator==(const SYSUniqueDNAGen& rhs) const;

private:
    void copyConfiguration(const SYSUniqueDNAGen& other);
    // In the order of ConstraintTable's fields with lists.
    SequenceBounds::Lists boundLists() const { return {m_vecGCMin, m_vecGCMax, m_vecTmMin, m_vecTmMax}; }
    RunContext runContext(const SequenceBounds& bounds);

    // Configuration.
    SYSVector<SYSDNA>* m_pPool;
    SYSVector<SYSDNAEx>* m_pTemplatePool;
    SYSRngDes m_Rng;
    GenerationConstraints m_Constraints;
    SYSVector<SYS_DOUBLE> m_vecGCMin;
    SYSVector<SYS_DOUBLE> m_vecGCMax;
    SYSVector<SYS_DOUBLE> m_vecTmMin;
    SYSVector<SYS_DOUBLE> m_vecTmMax;
    // A new generator's conditions, which differ from a new pool's in the method (NNBreslauer, not
    // Automatic); the pool document hands the generator the pool's before every run.
    TmConditions m_TmConditions{2e-7, 0.05, 0.0, NNBreslauer};
    SYSVector<unsigned int> m_vecNoOfSeqs;
    SYSVector<unsigned int> m_vecSeqLength;
    SYSVector<unsigned int> m_vecBaseLength;
    SYS_INT m_nFunction = 0;
    std::atomic<SYS_INT> m_bCancel{0};
    DesignStrategy m_eStrategy = DesignStrategy::Walk;
    std::shared_ptr<const ReferenceStrands> m_pAvoid;
    std::optional<MarkLayout> m_oLayout;

    RunProgress m_progress;
    std::vector<unsigned int> m_vecAddedPerGroup;
};
