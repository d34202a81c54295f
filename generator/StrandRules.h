#pragma once

#include "generator/GenerationConstraints.h"

#include <array>
#include <cstdint>
#include <vector>

// The rules that judge a base strand on its own: the strand bans and the bounds on a strand's GC
// content. Building the base-strand graph forbids every strand that breaks one, so that no search
// ever meets it. A ban forbids a strand that holds its triple or the triple's reverse complement
// in any window.
struct StrandRules {
    bool noGGG = false; // ggg and ccc
    bool noAUG = false; // atg and cat
    bool noGUG = false; // gtg and cac
    bool noUUG = false; // ttg and caa
    // Indexed by the number of c and g in a strand: whether its GC content is allowed.
    // Empty: the GC content of strands is not tested.
    std::vector<bool> gcAllowed;

    // The rules of a run for strands of k bases: its bans, and its base-strand GC bounds where
    // they narrow [0, 1].
    static StrandRules of(const GenerationConstraints& constraints, unsigned k);

    // The strands that the rules forbid, a word of 64 nodes at a time: word w covers the nodes
    // 64w ... 64w + 63, whose low three bases run through all 64 values while the bases above are
    // those of w. The rules are judged once for the part above and combined with tables over the
    // low part.
    class Masks {
    public:
        Masks(unsigned k, const StrandRules& rules);

        bool forbidsNothing() const { return (m_nK <= 2 || m_nTriples == 0) && m_vecGCLow.empty(); }
        std::uint64_t forbiddenIn(std::uint64_t w) const;

    private:
        // Whether a code of the given number of bases holds one of the banned triples.
        bool holdsTriple(std::uint64_t v, unsigned digits) const;

        unsigned m_nK;
        // The banned triples as codes of three bases, each beside its reverse complement.
        std::array<unsigned, 8> m_arrTriples{};
        unsigned m_nTriples = 0;
        std::array<std::uint64_t, 16> m_arrBanLow{};
        std::vector<std::uint64_t> m_vecGCLow;
    };
};
