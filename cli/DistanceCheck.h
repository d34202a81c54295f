#pragma once

#include "generator/ClosePairs.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <string>
#include <vector>

struct PoolInput;

// check's --min-hamming D and --min-edit D: every pair of the pool's sequences closer than D, one
// line a pair (both numbers, both FASTA names where the input has them, and the distance), after
// a header line; the count goes to standard error.
class DistanceCheck {
public:
    void addOptions(CLI::App& command);
    bool requested() const { return m_nMinHamming > 0 || m_nMinEdit > 0; }
    // Whether any pair is too close.
    bool report(const PoolInput& input, std::ostream& out, std::ostream& err) const;

    static void writePairs(std::ostream& out, const std::vector<ClosePair>& pairs, const std::vector<std::string>& names);

private:
    unsigned int m_nMinHamming = 0;
    unsigned int m_nMinEdit = 0;
};
