#pragma once

#include "generator/SYSUniqueDNAGen.h"

#include <set>
#include <string>
#include <vector>

// Opens the generator's graph operations and tables to the tests.
class GeneratorProbe : public SYSUniqueDNAGen {
public:
    explicit GeneratorProbe(SYSVector<SYSDNA>* pPool, SYSVector<SYSDNAEx>* pTemplates = nullptr, SYS_INT seed = 12345)
        : SYSUniqueDNAGen(pPool, pTemplates, seed)
    {
    }

    // Builds the graph for k as a run does, without a run.
    void PrepareGraph(SYS_INT k)
    {
        m_nBaseLength = k;
        BuildGraph();
    }

    std::set<unsigned int> ForbiddenNodes() const
    {
        std::set<unsigned int> nodes;
        for (std::size_t v = 0; v < m_vecForbidden.size(); ++v)
            if (m_vecForbidden.content()[v])
                nodes.insert(static_cast<unsigned int>(v));
        return nodes;
    }

    using SYSUniqueDNAGen::ApplyStrandBans;
    using SYSUniqueDNAGen::BuildGraph;
    using SYSUniqueDNAGen::ChooseSuccessor;
    using SYSUniqueDNAGen::CompletionTest;
    using SYSUniqueDNAGen::ExtraxtBaseStrands;
    using SYSUniqueDNAGen::MarkPool;
    using SYSUniqueDNAGen::MarkUsed;
    using SYSUniqueDNAGen::NodeToStrand;
    using SYSUniqueDNAGen::PickStart;
    using SYSUniqueDNAGen::ResetMarks;
    using SYSUniqueDNAGen::Retire;
    using SYSUniqueDNAGen::StrandCode;
    using SYSUniqueDNAGen::WriteStrand;
    using SYSUniqueDNAGen::m_vecComplement;
    using SYSUniqueDNAGen::m_vecForbidden;
    using SYSUniqueDNAGen::m_vecRetired;
    using SYSUniqueDNAGen::m_vecStartCandidates;
    using SYSUniqueDNAGen::m_vecSuccessor;
    using SYSUniqueDNAGen::m_vecTried;
    using SYSUniqueDNAGen::m_vecUsed;
};

inline std::vector<std::string> Texts(const SYSVector<SYSDNA>& pool, std::size_t from = 0)
{
    std::vector<std::string> texts;
    for (std::size_t i = from; i < pool.size(); ++i)
        texts.push_back(pool.content()[i].text());
    return texts;
}
