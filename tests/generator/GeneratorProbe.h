/*
 * Gives the tests a generator subclass with some inherited members made public, and a helper that
 * turns a pool into strings.
 */
#pragma once

#include "generator/SYSUniqueDNAGen.h"

#include <string>
#include <vector>

// Opens the generator's completion test and strand extraction to the tests.
class GeneratorProbe : public SYSUniqueDNAGen {
public:
    explicit GeneratorProbe(SYSVector<SYSDNA>* pPool, SYSVector<SYSDNAEx>* pTemplates = nullptr, SYS_INT seed = 12345)
        : SYSUniqueDNAGen(pPool, pTemplates, seed)
    {
    }

    using SYSUniqueDNAGen::CompletionTest;
    using SYSUniqueDNAGen::ExtraxtBaseStrands;
    using SYSUniqueDNAGen::m_vecBaseStrands;
};

// A start at `from` skips sequences that were in the pool before a run; at or past the end the
// result is empty.
inline std::vector<std::string> Texts(const SYSVector<SYSDNA>& pool, std::size_t from = 0)
{
    std::vector<std::string> texts;
    for (std::size_t i = from; i < pool.size(); ++i)
        texts.push_back(pool.content()[i].text());
    return texts;
}
