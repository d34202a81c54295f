/*
 * Widens access to LiteralUniqueDNAGen so that tests can drive single steps of a run and look at
 * its tables. The steps depend on their order: BuildGraph for a set base length, then MarkPool,
 * then ResetMarks, because the start candidates are taken from the nodes not forbidden by then.
 */
#pragma once

#include "tests/generator/LiteralUniqueDNAGen.h"

#include <set>

// Opens the plain generator's graph operations and tables to the tests.
class LiteralProbe : public LiteralUniqueDNAGen {
public:
    explicit LiteralProbe(SYSVector<SYSDNA>* pPool, SYSVector<SYSDNAEx>* pTemplates = nullptr, SYS_INT seed = 12345)
        : LiteralUniqueDNAGen(pPool, pTemplates, seed)
    {
    }

    // Builds the graph for k as a run does, without a run.
    void PrepareGraph(SYS_INT k)
    {
        // BuildGraph sizes its tables from this field. Used and retired marks and the start
        // candidates are left alone; a test that needs them calls ResetMarks.
        m_nBaseLength = k;
        BuildGraph();
    }

    // Collects the forbidden node codes into a set, which compares directly with an expected one.
    std::set<unsigned int> ForbiddenNodes() const
    {
        std::set<unsigned int> nodes;
        for (std::size_t v = 0; v < m_vecForbidden.size(); ++v)
            if (m_vecForbidden.content()[v])
                nodes.insert(static_cast<unsigned int>(v));
        return nodes;
    }

    using LiteralUniqueDNAGen::ApplyStrandBans;
    using LiteralUniqueDNAGen::BuildGraph;
    using LiteralUniqueDNAGen::ChooseSuccessor;
    using LiteralUniqueDNAGen::CompletionTest;
    using LiteralUniqueDNAGen::ExtractBaseStrands;
    using LiteralUniqueDNAGen::MarkPool;
    using LiteralUniqueDNAGen::MarkUsed;
    using LiteralUniqueDNAGen::NodeToStrand;
    using LiteralUniqueDNAGen::PickStart;
    using LiteralUniqueDNAGen::ResetMarks;
    using LiteralUniqueDNAGen::Retire;
    using LiteralUniqueDNAGen::StrandCode;
    using LiteralUniqueDNAGen::WriteStrand;
    using LiteralUniqueDNAGen::m_Constraints;
    using LiteralUniqueDNAGen::m_vecBaseStrands;
    using LiteralUniqueDNAGen::m_vecComplement;
    using LiteralUniqueDNAGen::m_vecForbidden;
    using LiteralUniqueDNAGen::m_vecRetired;
    using LiteralUniqueDNAGen::m_vecStartCandidates;
    using LiteralUniqueDNAGen::m_vecSuccessor;
    using LiteralUniqueDNAGen::m_vecTried;
    using LiteralUniqueDNAGen::m_vecUsed;
};
