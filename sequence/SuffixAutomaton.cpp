#include "sequence/SuffixAutomaton.h"

#include <algorithm>

namespace {

SuffixAutomaton::State emptyState(std::uint32_t length, std::uint32_t end)
{
    SuffixAutomaton::State state{};
    state.next.fill(SuffixAutomaton::kNone);
    state.link = SuffixAutomaton::kNone;
    state.length = length;
    state.firstEnd = end;
    state.lastEnd = end;
    return state;
}

} // namespace

SuffixAutomaton::SuffixAutomaton(const NucleotideCodes::Codes& y)
{
    m_states.reserve(2 * y.size() + 1);
    m_states.push_back(emptyState(0, 0));
    for (std::size_t i = 0; i < y.size(); ++i)
        extend(y[i], static_cast<std::uint32_t>(i));
    // A state's end positions are its own and those of every state whose link leads to it; a
    // state's link is shorter, so going from the longest states down passes each on in time.
    std::vector<std::int32_t> order(m_states.size());
    std::vector<std::uint32_t> count(y.size() + 2, 0);
    for (const State& s : m_states)
        ++count[s.length + 1];
    for (std::size_t i = 1; i < count.size(); ++i)
        count[i] += count[i - 1];
    for (std::size_t i = 0; i < m_states.size(); ++i)
        order[count[m_states[i].length]++] = static_cast<std::int32_t>(i);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const State& s = m_states[static_cast<std::size_t>(*it)];
        if (s.link == kNone)
            continue;
        State& parent = m_states[static_cast<std::size_t>(s.link)];
        parent.lastEnd = std::max(parent.lastEnd, s.lastEnd);
        parent.firstEnd = std::min(parent.firstEnd, s.firstEnd);
    }
}

void SuffixAutomaton::extend(std::uint8_t code, std::uint32_t position)
{
    const auto at = [this](std::int32_t index) -> State& { return m_states[static_cast<std::size_t>(index)]; };
    const auto current = static_cast<std::int32_t>(m_states.size());
    m_states.push_back(emptyState(at(m_last).length + 1, position));
    std::int32_t p = m_last;
    while (p != kNone && at(p).next[code] == kNone) {
        at(p).next[code] = current;
        p = at(p).link;
    }
    if (p == kNone) {
        at(current).link = 0;
    } else {
        const std::int32_t q = at(p).next[code];
        if (at(p).length + 1 == at(q).length) {
            at(current).link = q;
        } else {
            // A clone takes q's shorter strings and ends wherever q does (and later elsewhere
            // too); the pass over the links gives it its last end.
            const auto clone = static_cast<std::int32_t>(m_states.size());
            State copy = at(q);
            copy.length = at(p).length + 1;
            copy.lastEnd = 0;
            m_states.push_back(copy);
            while (p != kNone && at(p).next[code] == q) {
                at(p).next[code] = clone;
                p = at(p).link;
            }
            at(q).link = clone;
            at(current).link = clone;
        }
    }
    m_last = current;
}

void SuffixAutomaton::Walk::read(std::uint8_t code)
{
    while (m_state != 0 && m_automaton.state(m_state).next[code] == kNone) {
        m_state = m_automaton.state(m_state).link;
        m_length = m_automaton.state(m_state).length;
    }
    const std::int32_t next = m_automaton.state(m_state).next[code];
    if (next == kNone) {
        m_length = 0;
        return;
    }
    m_state = next;
    ++m_length;
}
