#pragma once

#include "sequence/BaseCode.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class BaseStrandGraph;

// Sequences whose base strands new sequences must not contain in either orientation: a host
// genome, a plasmid, an earlier order. Only the letters matter; nothing of them enters a pool.
// Letters other than a, c, g, t (either case) split a sequence: windows that hold one are skipped.
class ReferenceStrands {
public:
    struct Record {
        std::string name;
        std::string letters;
    };

    void add(std::string name, std::string letters);
    const std::vector<Record>& records() const { return m_vecRecords; }
    bool empty() const { return m_vecRecords.empty(); }
    std::uint64_t baseCount() const { return m_nBases; }

    // Forbids every strand of the graph's length in the records and its reverse complement;
    // returns the number of nodes that were not forbidden before. Long records are marked by
    // several threads at once.
    std::uint64_t forbidIn(BaseStrandGraph& graph) const;
    // The strands of length k (1 ... 16) that the records hold, with their reverse complements,
    // leaving out those that are their own: what forbidIn() takes from a graph without bans.
    std::uint64_t distinctStrands(unsigned k) const;

    // Calls visit(record, position, code) for every window of k plain bases, in order.
    template <class Visit>
    static void forEachStrand(const std::string& letters, unsigned k, std::size_t first, std::size_t last, Visit visit);

private:
    std::vector<Record> m_vecRecords;
    std::uint64_t m_nBases = 0;
};

// The windows starting at first ... last - 1 (each reaching k - 1 letters further, within the
// sequence), their codes rolled along.
template <class Visit>
void ReferenceStrands::forEachStrand(const std::string& letters, unsigned k, std::size_t first, std::size_t last,
                                     Visit visit)
{
    const std::uint64_t mask = k >= 32 ? ~std::uint64_t{0} : (std::uint64_t{1} << (2 * k)) - 1;
    const std::size_t end = std::min(letters.size(), last + k - 1);
    std::uint64_t code = 0;
    std::size_t plain = 0;
    for (std::size_t i = first; i < end; ++i) {
        const unsigned base = BaseCode::of(letters[i]);
        plain = base != BaseCode::kNone ? plain + 1 : 0;
        code = ((code << 2) | (base & 3)) & mask;
        if (plain >= k)
            visit(i + 1 - k, code);
    }
}
