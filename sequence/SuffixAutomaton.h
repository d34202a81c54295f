#pragma once

#include "sequence/NucleotideCodes.h"

#include <array>
#include <cstdint>
#include <vector>

// The suffix automaton of a code string y: a state for each class of substrings of y that end at
// the same set of positions, reached from the start state by reading any of them. Built in time
// and memory linear in |y|. Each state knows the first and last of its end positions.
class SuffixAutomaton {
public:
    static constexpr std::uint8_t kCodes = NucleotideCodes::kEmpty + 1;
    static constexpr std::int32_t kNone = -1;

    explicit SuffixAutomaton(const NucleotideCodes::Codes& y);

    struct State {
        std::array<std::int32_t, kCodes> next;
        std::int32_t link;    // the state of the longest suffix that ends elsewhere too
        std::uint32_t length; // the longest substring of the state
        std::uint32_t firstEnd;
        std::uint32_t lastEnd;
    };

    const State& state(std::int32_t index) const { return m_states[static_cast<std::size_t>(index)]; }

    // Reading x one code after another: the state of the longest suffix of what was read that
    // occurs in y, and its length.
    class Walk {
    public:
        explicit Walk(const SuffixAutomaton& automaton) : m_automaton(automaton) {}
        void read(std::uint8_t code);
        std::int32_t state() const { return m_state; }
        std::uint32_t length() const { return m_length; }

    private:
        const SuffixAutomaton& m_automaton;
        std::int32_t m_state = 0;
        std::uint32_t m_length = 0;
    };

private:
    void extend(std::uint8_t code, std::uint32_t position);

    std::vector<State> m_states;
    std::int32_t m_last = 0;
};
