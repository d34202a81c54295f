#include "generator/MaxLibrary.h"

#include "generator/BitCount.h"

#include <bit>
#include <cmath>

namespace {

// Steps between two looks at the cancel flag.
constexpr std::uint64_t kPollSteps = 1 << 14;

unsigned strong(unsigned h)
{
    return h == 1 || h == 2 ? 1 : 0;
}

} // namespace

void MaxLibrary::Letters::push(unsigned h)
{
    // Words are added only when the slot is new; a reused one may hold older letters, so its two
    // bits are cleared first. Letter 33 goes to word 1 at bit 2.
    if ((m_nSize & 31) == 0 && m_nSize / 32 == m_vecWords.size())
        m_vecWords.push_back(0);
    std::uint64_t& word = m_vecWords[m_nSize >> 5];
    const unsigned shift = 2 * (m_nSize & 31);
    word = (word & ~(std::uint64_t{3} << shift)) | (std::uint64_t{h} << shift);
    ++m_nSize;
}

MaxLibrary::MaxLibrary(const BaseStrandGraph& graph, SizeType n, const Settings& settings)
    : m_graph(graph),
      m_nLength(n),
      m_settings(settings),
      m_random(settings.seed),
      m_nK(graph.baseLength()),
      m_nPrefixMask(graph.nodeCount() / 4 - 1)
{
}

unsigned MaxLibrary::inDegree(std::uint64_t v) const
{
    const std::uint64_t* open = m_open.denseWords();
    unsigned count = 0;
    for (std::uint64_t h = 0; h < 4; ++h) {
        const std::uint64_t u = (h << (2 * (m_nK - 1))) | v;
        count += (open[u >> 6] >> (u & 63)) & 1;
    }
    return count;
}

bool MaxLibrary::build(Sink& sink, const std::atomic<SYS_INT>& cancel, RunProgress& progress)
{
    if (m_nLength < m_nK)
        return true;
    m_open = NodeBitSet(m_graph.nodeCount());
    std::uint64_t* const open = m_open.denseWords();
    for (std::uint64_t w = 0; w < m_open.wordCount(); ++w) {
        open[w] = m_graph.openWord(w);
        m_nStrands += bitCount(open[w]);
    }
    if (cancel.load(std::memory_order_relaxed))
        return false;
    const bool joined = m_settings.wanted > m_nStrands / 4 / (m_nLength - m_nK + 1);
    const std::uint64_t nodes = m_nPrefixMask + 1;
    const std::uint64_t offset = m_random.below(nodes);
    // Trails from the nodes with more open strands out than in first, then from any node that
    // has one left.
    bool ok = true;
    for (const bool excess : {true, false})
        for (std::uint64_t i = 0; i < nodes && ok && !sink.full(); ++i) {
            // The scan alone takes seconds at k = 16.
            if (i % kPollSteps == 0 && cancel.load(std::memory_order_relaxed))
                ok = false;
            const std::uint64_t v = (offset + i) & m_nPrefixMask;
            while (ok && !sink.full() && (excess ? bitCount(outBits(v)) > inDegree(v) : outBits(v) != 0))
                ok = joined ? circuit(v, sink, cancel, progress) : trail(v, sink, cancel, progress);
        }
    m_open = NodeBitSet();
    m_path.clear();
    progress.setSteps(m_nSteps);
    return ok || sink.full();
}

// Hierholzer's method: walk until stuck, then step back strand by strand, leaving on a detour
// wherever a strand is still open. Strands come out last first, so their complements are handed
// on, which read forwards: for k = 3 the path aaca gives tgt, then gtt, joined to tgtt. A detour
// that does not return to its start breaks the join, and take begins a new trail.
bool MaxLibrary::circuit(std::uint64_t v, Sink& sink, const std::atomic<SYS_INT>& cancel, RunProgress& progress)
{
    m_path.clear();
    m_nPathGC = 0;
    for (unsigned i = m_nK - 1; i-- > 0;)
        push(static_cast<unsigned>(v >> (2 * i) & 3));
    std::uint64_t top = v;
    for (;;) {
        if (!poll(sink, cancel, progress))
            return false;
        if (const unsigned open = outBits(top)) {
            const unsigned h = chooseSuccessor(open);
            const std::uint64_t strand = (top << 2) | h;
            m_open.reset(strand);
            m_open.reset(m_graph.complement(strand));
            push(h);
            top = strand & m_nPrefixMask;
            continue;
        }
        // Only the k - 1 bases of the start node are left, so no strand remains to step back over.
        if (m_path.size() == m_nK - 1)
            return true;
        const std::uint64_t strand = (std::uint64_t{m_path.at(m_path.size() - m_nK)} << (2 * (m_nK - 1))) | top;
        pop();
        take(m_graph.complement(strand), sink);
        top = strand >> 2;
    }
}

// The simple walk hands each strand on at once and stops at the first dead end, without detours.
bool MaxLibrary::trail(std::uint64_t v, Sink& sink, const std::atomic<SYS_INT>& cancel, RunProgress& progress)
{
    m_path.clear();
    m_nPathGC = 0;
    for (unsigned i = m_nK - 1; i-- > 0;)
        push(static_cast<unsigned>(v >> (2 * i) & 3));
    for (unsigned open = outBits(v); open; open = outBits(v)) {
        if (!poll(sink, cancel, progress))
            return false;
        const unsigned h = chooseSuccessor(open);
        const std::uint64_t strand = (v << 2) | h;
        m_open.reset(strand);
        m_open.reset(m_graph.complement(strand));
        push(h);
        take(strand, sink);
        v = strand & m_nPrefixMask;
        // Only the last n - 1 bases count for the GC content: the path keeps no more than twice
        // as many.
        if (m_path.size() >= 2 * m_nLength) {
            std::vector<unsigned> last;
            for (std::uint64_t i = m_path.size() - (m_nLength - 1); i < m_path.size(); ++i)
                last.push_back(m_path.at(i));
            m_path.clear();
            // Letters::push is called directly because m_nPathGC already counts these letters.
            for (const unsigned letter : last)
                m_path.push(letter);
        }
    }
    return true;
}

bool MaxLibrary::poll(Sink& sink, const std::atomic<SYS_INT>& cancel, RunProgress& progress)
{
    if (++m_nSteps % kPollSteps != 0)
        return true;
    progress.setSteps(m_nSteps);
    return !cancel.load(std::memory_order_relaxed) && !sink.full();
}

// At random among the open successors, or among those that keep the GC content of the path's
// last n bases nearest the target.
unsigned MaxLibrary::chooseSuccessor(unsigned open)
{
    unsigned ties = open;
    if (m_settings.gcTarget) {
        const double target = *m_settings.gcTarget * static_cast<double>(m_nLength);
        double best = INFINITY;
        ties = 0;
        // Takes the set bits from the lowest up. With n = 20, a target of 0.5 and 9 strong bases
        // in the path's window, c and g give distance 0 and a and t give 1, so the draw is between
        // the open ones of c and g.
        for (unsigned rest = open; rest; rest &= rest - 1) {
            const auto h = static_cast<unsigned>(std::countr_zero(rest));
            const double distance = std::fabs(static_cast<double>(m_nPathGC + strong(h)) - target);
            if (distance < best) {
                best = distance;
                ties = 0;
            }
            ties |= distance == best ? 1u << h : 0u;
        }
    }
    return m_random.setBit(ties);
}

// m_nPathGC covers the last n - 1 letters, leaving room for the candidate base; for n = 20 the
// 20th letter pushes out the first.
void MaxLibrary::push(unsigned h)
{
    m_path.push(h);
    m_nPathGC += strong(h);
    const std::uint64_t window = m_nLength - 1;
    if (m_path.size() > window)
        m_nPathGC -= strong(m_path.at(m_path.size() - 1 - window));
}

// Exact reverse of push: the letter that had left the window counts again. The letters are read
// before the path shrinks.
void MaxLibrary::pop()
{
    const std::uint64_t window = m_nLength - 1;
    m_nPathGC -= strong(m_path.at(m_path.size() - 1));
    if (m_path.size() > window)
        m_nPathGC += strong(m_path.at(m_path.size() - 1 - window));
    m_path.pop();
}

// A strand whose first k - 1 bases are the last ones of its predecessor adds one base; any other
// restarts the trail with all k.
void MaxLibrary::take(std::uint64_t strand, Sink& sink)
{
    if (m_lastStrand && (strand >> 2) == (*m_lastStrand & m_nPrefixMask)) {
        m_lastStrand = strand;
        append(static_cast<unsigned>(strand & 3), sink);
        return;
    }
    m_lastStrand = strand;
    m_vecTrail.clear();
    m_nTrailStart = 0;
    for (unsigned i = m_nK; i-- > 0;)
        append(static_cast<unsigned>(strand >> (2 * i) & 3), sink);
}

void MaxLibrary::append(unsigned h, Sink& sink)
{
    m_vecTrail.push_back(static_cast<std::uint8_t>(h));
    if (m_vecTrail.size() - m_nTrailStart < m_nLength)
        return;
    // After an accepted sequence the next may reuse its last k - 1 bases but no whole strand: for
    // k = 6 and n = 20 it starts at 15 and is complete at 35 letters. A refused window moves on by
    // one base. The sink's pointer is good only until the trail changes.
    if (!sink.full() && sink.offer(m_vecTrail.data() + m_nTrailStart))
        m_nTrailStart = m_vecTrail.size() - (m_nK - 1);
    else
        ++m_nTrailStart;
    // Used letters are dropped in batches, so the trail stays short without moving its letters at
    // every step.
    if (m_nTrailStart > m_nLength) {
        m_vecTrail.erase(m_vecTrail.begin(), m_vecTrail.begin() + static_cast<std::ptrdiff_t>(m_nTrailStart));
        m_nTrailStart = 0;
    }
}
