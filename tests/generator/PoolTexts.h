#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"

#include <string>
#include <vector>

// The letters of the pool's sequences from index `from` on.
inline std::vector<std::string> Texts(const SYSVector<SYSDNA>& pool, std::size_t from = 0)
{
    std::vector<std::string> texts;
    for (std::size_t i = from; i < pool.size(); ++i)
        texts.push_back(pool.content()[i].text());
    return texts;
}
