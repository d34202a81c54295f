#include "tests/generator/LiteralUniqueDNAGen.h"

#include "framework/SYSException.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>

namespace {

// Node codes are held in unsigned int: at 16 letters the largest is 4^16 - 1, which just fits 32
// bits. The node count itself does not, hence the 64-bit type in nodeCount.
constexpr unsigned int kMaxBaseLength = 16;
constexpr unsigned int kAllBases = 0b1111; // bit h stands for base h: a 0, c 1, g 2, t 3
constexpr unsigned int kStrongBases = 0b0110;
constexpr char kBaseLetters[] = "acgt";

std::uint64_t nodeCount(SYS_INT k)
{
    return std::uint64_t{1} << (2 * k);
}

// The nodes that can ever lie in a sequence: all but the self-complementary ones, which exist
// only for even k.
SYS_DOUBLE usableNodes(SYS_INT k)
{
    // For k = 4 this is 256 - 16 = 240, as the first two letters fix a self-complementary strand.
    // With odd k the middle letter would have to pair with itself, so nothing is taken off.
    const auto nodes = static_cast<SYS_DOUBLE>(nodeCount(k));
    return k % 2 ? nodes : nodes - static_cast<SYS_DOUBLE>(nodeCount(k / 2));
}

// Letters other than c, g and t give 0, so a and an ambiguity code look alike here; the template
// code tests with isFree before it relies on the digit.
unsigned int baseDigit(char letter)
{
    switch (letter) {
    case 'c':
    case 'C':
        return 1;
    case 'g':
    case 'G':
        return 2;
    case 't':
    case 'T':
        return 3;
    default:
        return 0;
    }
}

bool isPlainBase(const SYSDNACharEx& code)
{
    const char letter = code.letter();
    return letter == 'a' || letter == 'A' || letter == 'c' || letter == 'C' || letter == 'g' || letter == 'G' ||
           letter == 't' || letter == 'T';
}

// A template position is free when it holds an ambiguity code; the generator chooses its base.
bool isFree(const SYSDNACharEx& code)
{
    return !isPlainBase(code);
}

bool isOpen(const SYSDNACharEx& code)
{
    return code.IsIdentical('n');
}

// The bases an ambiguity code stands for, as bits.
unsigned int basesOf(const SYSDNACharEx& code)
{
    unsigned int bases = 0;
    for (unsigned int h = 0; h < 4; ++h)
        if (code.Matches(SYSDNACharEx(kBaseLetters[h])))
            bases |= 1u << h;
    return bases;
}

} // namespace

LiteralUniqueDNAGen::LiteralUniqueDNAGen(SYSVector<SYSDNA>* pPool, SYSVector<SYSDNAEx>* pTemplatePool,
                                         const SYS_INT& seed)
    : m_pPool(pPool), m_pTemplatePool(pTemplatePool), m_Rng(seed)
{
}

void LiteralUniqueDNAGen::SetTmConditions(SYS_DOUBLE sample, SYS_DOUBLE salt, SYS_DOUBLE formamide, SYS_INT method)
{
    m_dSampleConc = sample;
    m_dSaltConc = salt;
    m_dFormConc = formamide;
    m_nTmMethod = method;
}

// Gives the run one bound per sequence by filling each list the caller left empty with the scalar
// limit. The destructor clears just the filled lists, on return and on a throw alike, so the
// caller's own lists stay and changed scalars take effect in the next run.
LiteralUniqueDNAGen::BoundLists::BoundLists(LiteralUniqueDNAGen& gen, std::size_t count)
{
    SYSVector<SYS_DOUBLE>* const lists[4] = {&gen.m_vecGCMin, &gen.m_vecGCMax, &gen.m_vecTmMin, &gen.m_vecTmMax};
    const SYS_DOUBLE scalars[4] = {gen.m_Constraints.gcMin, gen.m_Constraints.gcMax, gen.m_Constraints.tmMin,
                                   gen.m_Constraints.tmMax};
    for (int i = 0; i < 4; ++i) {
        if (lists[i]->empty()) {
            *lists[i] = SYSVector<SYS_DOUBLE>(count, scalars[i]);
            m_filled[i] = lists[i];
        }
    }
}

LiteralUniqueDNAGen::BoundLists::~BoundLists()
{
    for (SYSVector<SYS_DOUBLE>* list : m_filled)
        if (list)
            list->clear();
}

// ---------------------------------------------------------------------------------------------
// Request checks

std::uint64_t LiteralUniqueDNAGen::checkDeNovoRequest(const SYSVector<unsigned int>& counts,
                                                      const SYSVector<unsigned int>& lengths,
                                                      const SYSVector<unsigned int>& baseLengths) const
{
    if (!m_pPool)
        throw SYSException("SYSUniqueDNAGen::GenerateDNA(): Invalid pool pointer!");
    if (counts.size() != lengths.size() || (!baseLengths.empty() && baseLengths.size() != lengths.size()))
        throw SYSException("SYSUniqueDNAGen::GenerateDNA(): Vectors have different sizes!");
    std::uint64_t requested = 0;
    for (unsigned int count : counts)
        requested += count;
    checkListLengths(requested, "GenerateDNA");
    for (std::size_t g = 0; g < baseLengths.size(); ++g) {
        // GenerateDNA stops at the first base length of 0, so groups from there on are not
        // checked.
        if (baseLengths[g] == 0)
            break;
        if (baseLengths[g] > kMaxBaseLength)
            throw SYSException("SYSUniqueDNAGen::GenerateDNA(): Invalid base length!");
        // n - k is later computed in unsigned arithmetic and would wrap if k were larger.
        if (lengths[g] < baseLengths[g])
            throw SYSException("SYSUniqueDNAGen::GenerateDNA(): Sequence length below base length!");
    }
    checkBaseGCBounds("GenerateDNA");
    return requested;
}

bool LiteralUniqueDNAGen::checkTemplateRequest(unsigned int k) const
{
    if (!m_pPool)
        throw SYSException("SYSUniqueDNAGen::FillTemplates(): Invalid pool pointer!");
    if (!m_pTemplatePool)
        throw SYSException("SYSUniqueDNAGen::FillTemplates(): Invalid template pool pointer!");
    if (m_pTemplatePool->empty() || k == 0)
        return false;
    if (k > kMaxBaseLength)
        throw SYSException("SYSUniqueDNAGen::FillTemplates(): Invalid base length!");
    for (const SYSDNAEx& templ : *m_pTemplatePool) {
        if (templ.length() < k)
            throw SYSException("SYSUniqueDNAGen::FillTemplates(): Template shorter than base length!");
        if (!templ.IsConvertible())
            throw SYSException("SYSUniqueDNAGen::FillTemplates(): Invalid template letter!");
    }
    checkListLengths(m_pTemplatePool->size(), "FillTemplates");
    checkBaseGCBounds("FillTemplates");
    return true;
}

void LiteralUniqueDNAGen::checkListLengths(std::uint64_t count, const char* method) const
{
    const SYSVector<SYS_DOUBLE>* const lists[4] = {&m_vecGCMin, &m_vecGCMax, &m_vecTmMin, &m_vecTmMax};
    const char* const names[4] = {"m_vecGCMin", "m_vecGCMax", "m_vecTmMin", "m_vecTmMax"};
    // An empty list passes, as it means that the scalar limit applies; otherwise there must be one
    // entry per sequence.
    for (int i = 0; i < 4; ++i)
        if (!lists[i]->empty() && lists[i]->size() != count)
            throw SYSException(
                SYSString(std::string("SYSUniqueDNAGen::") + method + "(): Invalid length of " + names[i] + "!"));
}

void LiteralUniqueDNAGen::checkBaseGCBounds(const char* method) const
{
    if (m_Constraints.baseGCMin > m_Constraints.baseGCMax)
        throw SYSException(
            SYSString(std::string("SYSUniqueDNAGen::") + method + "(): Base strand GC minimum above maximum!"));
}

// On the lists that the run has filled.
void LiteralUniqueDNAGen::checkBoundOrder(const char* method) const
{
    // Runs after BoundLists, when all four lists have one entry per sequence and minimum and
    // maximum can be read at the same index.
    for (std::size_t i = 0; i < m_vecGCMin.size(); ++i)
        if (m_vecGCMin[i] > m_vecGCMax[i])
            throw SYSException(SYSString(std::string("SYSUniqueDNAGen::") + method + "(): GC minimum above maximum!"));
    for (std::size_t i = 0; i < m_vecTmMin.size(); ++i)
        if (m_vecTmMin[i] > m_vecTmMax[i])
            throw SYSException(SYSString(std::string("SYSUniqueDNAGen::") + method + "(): Tm minimum above maximum!"));
}

std::uint64_t LiteralUniqueDNAGen::attemptsAllowed(const SYSVector<unsigned int>& lengths,
                                                   const SYSVector<unsigned int>& baseLengths) const
{
    std::uint64_t total = 0;
    for (std::size_t g = 0; g < lengths.size(); ++g) {
        const SYS_DOUBLE usable = usableNodes(static_cast<SYS_INT>(baseLengths[g]));
        // A sequence of n letters takes n - k + 1 nodes and as many complements. With k = 4 and n
        // = 10 that is 14 of 240 usable nodes, so 17.14 is rounded up to 18 attempts, the most
        // that the loop in generateGroup makes.
        total += static_cast<std::uint64_t>(std::ceil(usable / (2.0 * (lengths[g] - baseLengths[g]) + 2.0)));
    }
    return total;
}

void LiteralUniqueDNAGen::operator()()
{
    switch (m_nFunction) {
    case 0:
        // GenerateDNA lowers m_vecNoOfSeqs itself, so calling the object again asks only for what
        // is still missing.
        if (!m_vecSeqLength.empty() && !m_vecNoOfSeqs.empty() && !m_vecBaseLength.empty())
            GenerateDNA(m_vecNoOfSeqs, m_vecSeqLength, m_vecBaseLength);
        break;
    case 1:
        if (!m_vecBaseLength.empty())
            FillTemplates(m_vecBaseLength[0]);
        break;
    default:
        throw SYSException("SYSUniqueDNAGen::operator (): Invalid function!");
    }
}

// ---------------------------------------------------------------------------------------------
// De novo generation

unsigned int LiteralUniqueDNAGen::GenerateDNA(SYSVector<unsigned int>& counts, const SYSVector<unsigned int>& lengths,
                                              const SYSVector<unsigned int>& baseLengths)
{
    const std::uint64_t requested = checkDeNovoRequest(counts, lengths, baseLengths);
    const BoundLists boundLists(*this, requested);
    checkBoundOrder("GenerateDNA");

    m_progress = {0, requested, 0, attemptsAllowed(lengths, baseLengths), 0};
    unsigned int added = 0;
    for (std::size_t g = 0; g < counts.size(); ++g) {
        if (IsCancelled())
            return 0;
        const SYS_INT k = static_cast<SYS_INT>(baseLengths[g]);
        if (k == 0)
            return 0;
        const SizeType n = lengths[g];
        const SYS_INT previous = m_nBaseLength;
        m_nBaseLength = k;
        m_dUsable = usableNodes(k);
        m_dCapacity = m_dUsable / (2.0 * (n - k) + 2.0);
        // Neighbouring groups with the same k keep the graph and its used marks, so they avoid
        // each other's strands. When k changes, the rebuild reads the pool again, including what
        // earlier groups added: with base lengths 4 and 3, the first group's sequences are
        // forbidden in windows of 3.
        if ((g == 0 || k != previous) && !prepareGraph())
            return 0;
        const std::optional<unsigned int> addedInGroup = generateGroup(counts[g], n, added);
        // No value means cancelled, unlike a 0 for a group that found nothing. The call then
        // returns 0, but sequences already accepted stay in the pool.
        if (!addedInGroup)
            return 0;
        counts[g] -= *addedInGroup;
        added += *addedInGroup;
    }
    return added;
}

// The order matters: BuildGraph clears the forbidden marks and fills the complement table that
// MarkPool needs, and ResetMarks collects the start candidates from what is still allowed. False
// means cancelled.
bool LiteralUniqueDNAGen::prepareGraph()
{
    BuildGraph();
    if (IsCancelled())
        return false;
    MarkPool();
    if (IsCancelled())
        return false;
    ResetMarks();
    return true;
}

// Each attempt spends one start candidate, whether or not its walk succeeds; the group ends when
// the count is met, the attempts are used up or no start is left. `added` counts acceptances in
// earlier groups, and with those of this group it forms the index into the per-sequence bound
// lists.
std::optional<unsigned int> LiteralUniqueDNAGen::generateGroup(unsigned int count, SizeType n, unsigned int added)
{
    unsigned int addedInGroup = 0;
    SYSDNA seq;
    seq.Resize(n, SYSDNAChar('a'));
    SYSList<unsigned int> path;
    const Successor successor = [this](SYS_INT, unsigned int v, bool last) { return ChooseSuccessor(v, last); };
    // A group that asks for no sequence makes no attempt.
    for (std::uint64_t attempt = 0; static_cast<SYS_DOUBLE>(attempt) < m_dCapacity && addedInGroup != count;
         ++attempt) {
        ++m_progress.attempts;
        const std::optional<unsigned int> start = PickStart();
        if (!start)
            break;
        const unsigned int t = *start;
        MarkUsed(t);
        // Retired at once, so a start whose walk fails is not drawn again, though it can still
        // serve inside another sequence once unmarked.
        Retire(t);
        MarkUsed(m_vecComplement[t]);
        const WalkOutcome outcome = walk(seq, path, t, n, added + addedInGroup, successor);
        if (outcome == WalkOutcome::Cancelled)
            return std::nullopt;
        if (outcome == WalkOutcome::Completed) {
            m_pPool->push_back(seq);
            ++addedInGroup;
            m_progress.accepted = added + addedInGroup;
        }
    }
    return addedInGroup;
}

// Depth-first search from start t. After w steps, path holds w + 1 nodes and t is the last of
// them; seq has its full length from the outset, and letters beyond the current strand are
// overwritten as the walk advances. On success the used marks stay, which keeps later sequences
// off these strands.
LiteralUniqueDNAGen::WalkOutcome LiteralUniqueDNAGen::walk(SYSDNA& seq, SYSList<unsigned int>& path, unsigned int t,
                                                           SizeType n, SizeType index, const Successor& successor)
{
    const SYS_INT span = static_cast<SYS_INT>(n) - m_nBaseLength;
    SYS_INT w = 0;
    WriteStrand(seq, 0, t);
    path.push_back(t);
    while (w < span) {
        if (IsCancelled())
            return WalkOutcome::Cancelled;
        ++m_progress.steps;
        const bool last = m_Constraints.noFraying && w == span - 1;
        bool failed = true;
        if (const std::optional<unsigned int> u = successor(w, t, last)) {
            MarkUsed(*u);
            // Marking the complement too keeps the reverse strand of the sequence from sharing a
            // window with it.
            MarkUsed(m_vecComplement[*u]);
            ++w;
            t = *u;
            WriteStrand(seq, static_cast<SizeType>(w), t);
            path.push_back(t);
            // GC, Tm and homology are tested only on the full sequence; a miss counts as a dead
            // end, so the walk backs up one letter and tries another.
            failed = w == span && !CompletionTest(seq, index);
        }
        if (!failed)
            continue;
        // Backing out frees the strand and its tried flags, as it may be reached again by another
        // route. The flag set in its predecessor remains, so the same step is not repeated from
        // there and the search ends.
        Unmark(t);
        Unmark(m_vecComplement[t]);
        clearTried(t);
        if (w == 0)
            break;
        --w;
        path.content().pop_back();
        t = path.content().back();
    }
    drain(path);
    return w > 0 ? WalkOutcome::Completed : WalkOutcome::Failed;
}

// Takes the path's strands and their complements out of the start candidates and resets the path's
// tried flags for the next walk. After a failed walk only the start is left in the path.
void LiteralUniqueDNAGen::drain(SYSList<unsigned int>& path)
{
    while (!path.empty()) {
        const unsigned int a = path.content().front();
        Retire(a);
        Retire(m_vecComplement[a]);
        clearTried(a);
        path.erase(path.begin());
    }
}

void LiteralUniqueDNAGen::clearTried(unsigned int v)
{
    for (SYSVector<int>& tried : m_vecTried)
        tried[v] = 0;
}

// ---------------------------------------------------------------------------------------------
// Base-strand graph

void LiteralUniqueDNAGen::BuildGraph()
{
    const std::uint64_t nodes = nodeCount(m_nBaseLength);
    m_dNodes = static_cast<SYS_DOUBLE>(nodes);
    const auto reset = [nodes](auto& table) {
        table.clear();
        table.resize(nodes, 0);
    };
    reset(m_vecComplement);
    for (SYSVector<unsigned int>& successor : m_vecSuccessor)
        reset(successor);
    reset(m_vecForbidden);
    for (SYSVector<int>& tried : m_vecTried)
        reset(tried);

    const bool baseGC = m_Constraints.baseGCMin > 0 || m_Constraints.baseGCMax < 1;
    for (std::uint64_t node = 0; node < nodes; ++node) {
        const auto v = static_cast<unsigned int>(node);
        unsigned int e = 0;
        unsigned int w = v;
        // Reads digits from the last letter on and appends their complements. For k = 3, acg = 6
        // has the digits 2, 1, 0 from the end, giving 1, 2, 3, which is 27 = cgt.
        for (SYS_INT i = 0; i < m_nBaseLength; ++i) {
            e = 4 * e + (3 - w % 4);
            w /= 4;
        }
        m_vecComplement[v] = e;
        // A strand that is its own reverse complement, such as "at", would occur in both strands
        // at once.
        if (e == v)
            Forbid(v);
        // Reads m_vecComplement[v], so it has to follow the assignment above.
        ApplyStrandBans(v);
        if (baseGC && !BaseGCAllowed(v))
            Forbid(v);
        // Drops the first letter and appends base h: with k = 3, acg = 6 and h = 3 give 24 % 64 +
        // 3 = 27 = cgt. The product uses the 64-bit node, as 4 * v would overflow at k = 16.
        for (unsigned int h = 0; h < 4; ++h)
            m_vecSuccessor[h][v] = static_cast<unsigned int>((4 * node) % nodes) + h;
    }
}

unsigned int LiteralUniqueDNAGen::ExtractBaseStrands(SYS_INT k)
{
    if (!m_pPool)
        throw SYSException("SYSUniqueDNAGen::ExtractBaseStrands(): Invalid pool pointer!");
    const SYSVector<SYSDNA>& pool = *m_pPool;
    return ExtractBaseStrands(pool.begin(), pool.end(), k);
}

unsigned int LiteralUniqueDNAGen::ExtractBaseStrands(SYSVector<SYSDNA>::const_iterator first,
                                                     SYSVector<SYSDNA>::const_iterator last, SYS_INT k)
{
    if (!m_pPool)
        throw SYSException("SYSUniqueDNAGen::ExtractBaseStrands(): Invalid pool pointer!");
    m_vecBaseStrands.clear();
    const auto length = static_cast<SizeType>(k);
    for (auto sequence = first; sequence != last; ++sequence) {
        if (sequence->length() < length)
            continue;
        for (SizeType i = 0; i <= sequence->length() - length; ++i) {
            const SYSDNA window = sequence->SubSequence(i, length);
            if (std::find(m_vecBaseStrands.begin(), m_vecBaseStrands.end(), window) == m_vecBaseStrands.end())
                m_vecBaseStrands.push_back(window);
        }
    }
    return static_cast<unsigned int>(m_vecBaseStrands.size());
}

void LiteralUniqueDNAGen::MarkPool()
{
    ExtractBaseStrands(m_nBaseLength);
    for (const SYSDNA& strand : m_vecBaseStrands) {
        const unsigned int c = StrandCode(strand);
        Forbid(c);
        // The complement is barred as well, since the reverse strand of a new sequence must not
        // repeat a pool strand either.
        Forbid(m_vecComplement[c]);
    }
}

void LiteralUniqueDNAGen::ResetMarks()
{
    const std::uint64_t nodes = nodeCount(m_nBaseLength);
    m_vecUsed.clear();
    m_vecUsed.resize(nodes, 0);
    m_vecRetired.clear();
    m_vecRetired.resize(nodes, 0);
    m_vecStartCandidates.clear();
    // Forbidden marks set after this loop would not remove a node from the list, so the bans must
    // be in place before.
    for (std::uint64_t node = 0; node < nodes; ++node)
        if (!m_vecForbidden[node])
            m_vecStartCandidates.push_back(static_cast<unsigned int>(node));
}

// A node that is not a candidate just gets the flag. Erasing in place keeps the order of the rest,
// and with it which node a later random index selects.
void LiteralUniqueDNAGen::Retire(unsigned int v)
{
    m_vecRetired[v] = 1;
    for (auto it = m_vecStartCandidates.begin(); it != m_vecStartCandidates.end(); ++it) {
        if (*it == v) {
            m_vecStartCandidates.erase(it);
            return;
        }
    }
}

std::optional<unsigned int> LiteralUniqueDNAGen::PickStart()
{
    // Selects the first letter's digit: for k = 3 the mask is 48, where 0 means a and 48 means t.
    // Under noFraying such starts are refused and retired, so the list shrinks and the loop ends.
    const unsigned int mask = 3u << (2 * (m_nBaseLength - 1));
    while (!m_vecStartCandidates.empty()) {
        const unsigned int v = m_vecStartCandidates[m_Rng.PickIndex(m_vecStartCandidates.size())];
        if (m_Constraints.noFraying && ((v & mask) == 0 || (v & mask) == mask)) {
            Retire(v);
            continue;
        }
        return v;
    }
    return std::nullopt;
}

std::optional<unsigned int> LiteralUniqueDNAGen::ChooseSuccessor(unsigned int v, bool last)
{
    return chooseAmong(v, last ? kStrongBases : kAllBases);
}

// ChooseSuccessor over the bases in the bit set `bases`, collected in ascending order.
std::optional<unsigned int> LiteralUniqueDNAGen::chooseAmong(unsigned int v, unsigned int bases)
{
    std::array<unsigned int, 4> collected{};
    std::size_t count = 0;
    for (unsigned int h = 0; h < 4; ++h) {
        if (!(bases >> h & 1))
            continue;
        const unsigned int u = m_vecSuccessor[h][v];
        if (!m_vecUsed[u] && !m_vecForbidden[u] && !m_vecTried[h][v])
            collected[count++] = h;
    }
    if (count == 0)
        return std::nullopt;
    const unsigned int h = collected[m_Rng.PickIndex(count)];
    // Remembered per node and base, so that coming back to v picks a different base.
    m_vecTried[h][v] = 1;
    return m_vecSuccessor[h][v];
}

unsigned int LiteralUniqueDNAGen::StrandCode(const SYSDNA& strand) const
{
    unsigned int code = 0;
    for (const SYSDNAChar& nucleotide : strand)
        code = 4 * code + baseDigit(nucleotide.letter());
    return code;
}

SYSDNA LiteralUniqueDNAGen::NodeToStrand(unsigned int v) const
{
    std::string letters(static_cast<std::size_t>(m_nBaseLength), 'a');
    for (auto position = letters.rbegin(); position != letters.rend(); ++position, v /= 4)
        *position = kBaseLetters[v % 4];
    return SYSDNA(letters.c_str());
}

void LiteralUniqueDNAGen::WriteStrand(SYSDNA& seq, SizeType pos, unsigned int v) const
{
    const SYSDNA strand = NodeToStrand(v);
    for (SizeType i = 0; i < strand.length(); ++i)
        seq[pos + i] = strand[i];
}

// ---------------------------------------------------------------------------------------------
// Acceptance tests

void LiteralUniqueDNAGen::ApplyStrandBans(unsigned int v)
{
    if (m_nBaseLength <= 2)
        return;
    // Codes of three-letter windows, such as ggg = 2 * 16 + 2 * 4 + 2 = 42. cat, cac and caa are
    // the reverse complements of atg, gtg and ttg, so barring a node together with its complement
    // covers both forms.
    constexpr unsigned int ggg = 42, cat = 19, cac = 17, caa = 16;
    const auto forbidPair = [this, v] {
        Forbid(v);
        Forbid(m_vecComplement[v]);
    };
    if (m_Constraints.noGGG) {
        for (SYS_INT j = 0; j <= m_nBaseLength - 3; ++j) {
            if ((v >> (2 * j)) % 64 == ggg) {
                forbidPair();
                break;
            }
        }
    }
    if (m_Constraints.noAUG || m_Constraints.noGUG || m_Constraints.noUUG) {
        for (SYS_INT j = 0; j <= m_nBaseLength - 3; ++j) {
            // Shifting by 2 * j drops j letters from the end and % 64 keeps three. For k = 4, acat
            // = 19 matches cat at j = 0, which bars acat and its complement atgt.
            const unsigned int window = (v >> (2 * j)) % 64;
            if ((window == cat && m_Constraints.noAUG) || (window == cac && m_Constraints.noGUG) ||
                (window == caa && m_Constraints.noUUG)) {
                forbidPair();
                break;
            }
        }
    }
}

bool LiteralUniqueDNAGen::BaseGCAllowed(unsigned int v) const
{
    const SYS_DOUBLE c = NodeToStrand(v).GCContent();
    return m_Constraints.baseGCMin <= c && c <= m_Constraints.baseGCMax;
}

// Index i selects this sequence's bounds, whose ends count as allowed. Sequences accepted earlier
// in the run are already in the pool and so take part in the homology test.
bool LiteralUniqueDNAGen::CompletionTest(const SYSDNA& seq, SizeType i)
{
    const SYS_DOUBLE gc = seq.GCContent();
    const SYS_DOUBLE tm = seq.Tm(m_dSampleConc, m_dSaltConc, m_dFormConc, static_cast<TmMethod>(m_nTmMethod));
    if (gc < m_vecGCMin[i] || gc > m_vecGCMax[i] || tm < m_vecTmMin[i] || tm > m_vecTmMax[i])
        return false;
    if (m_Constraints.maxHomology < 1.0) {
        const SYSDNA reverseComplement = seq.GetReverseComplement();
        for (const SYSDNA& other : *m_pPool) {
            if (seq.Homology(other) > m_Constraints.maxHomology ||
                reverseComplement.Homology(other) > m_Constraints.maxHomology)
                return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Template filling

unsigned int LiteralUniqueDNAGen::FillTemplates(unsigned int k)
{
    if (!checkTemplateRequest(k))
        return 0;
    SYSVector<SYSDNAEx>& templates = *m_pTemplatePool;
    const BoundLists boundLists(*this, templates.size());
    checkBoundOrder("FillTemplates");

    m_progress = {0, templates.size(), 0, 0, 0};
    m_nBaseLength = static_cast<SYS_INT>(k);
    BuildGraph();
    MarkPool();
    // Strands that templates fix are reserved before the start candidates are listed, so that free
    // parts do not use up a strand a template needs.
    ReserveTemplateStrands();
    ResetMarks();

    SYSVector<std::size_t> done;
    const unsigned int completed = completeInOrder(templates, done);
    // Erased from the back, so that the positions still to come stay valid: with 0 and 1 done, 1
    // goes first.
    for (auto position = done.content().rbegin(); position != done.content().rend(); ++position)
        templates.erase(templates.begin() + static_cast<std::ptrdiff_t>(*position));
    return completed;
}

unsigned int LiteralUniqueDNAGen::completeInOrder(const SYSVector<SYSDNAEx>& templates, SYSVector<std::size_t>& done)
{
    const auto k = static_cast<SizeType>(m_nBaseLength);
    unsigned int completed = 0;
    std::size_t current = 0;
    SYSList<unsigned int> path;
    // Cancellable like de novo generation, since a walk can search exponentially long; templates
    // completed before the cancel still leave the list, as they are in the pool.
    while (completed < templates.size() && !IsCancelled()) {
        const SYSDNAEx& templ = templates[current];
        ++m_progress.attempts;
        const std::optional<unsigned int> start = PickTemplateStart(templ);
        if (!start)
            break;
        const unsigned int t = *start;
        Retire(t);
        const SizeType n = templ.length();
        SYSDNA seq;
        seq.Resize(n, SYSDNAChar('a'));
        MarkUsed(t);
        MarkUsed(m_vecComplement[t]);
        const Successor successor = [this, &templ, k](SYS_INT w, unsigned int v, bool last) {
            return ChooseTemplateSuccessor(templ, static_cast<SizeType>(w) + k, v, last);
        };
        const WalkOutcome outcome = walk(seq, path, t, n, completed, successor);
        if (outcome == WalkOutcome::Cancelled)
            break;
        if (outcome == WalkOutcome::Failed)
            continue;
        m_pPool->push_back(seq);
        ++completed;
        m_progress.accepted = completed;
        done.push_back(current);
        ++current;
    }
    return completed;
}

void LiteralUniqueDNAGen::ReserveTemplateStrands()
{
    const auto k = static_cast<SizeType>(m_nBaseLength);
    for (const SYSDNAEx& templ : *m_pTemplatePool) {
        for (SizeType i = 0; i + k <= templ.length(); ++i) {
            bool fixed = true;
            for (SizeType j = i; j < i + k; ++j)
                fixed = fixed && !isFree(templ[j]);
            if (!fixed)
                continue;
            const unsigned int c = StrandCode(SYSDNA(templ.SubSequence(i, k)));
            Forbid(c);
            Forbid(m_vecComplement[c]);
        }
    }
}

std::optional<unsigned int> LiteralUniqueDNAGen::PickTemplateStart(const SYSDNAEx& templ)
{
    if (m_vecStartCandidates.empty())
        return std::nullopt;
    const auto k = static_cast<SizeType>(m_nBaseLength);
    const SYSDNAEx prefix = templ.SubSequence(0, k);
    SYSVector<SizeType> freePositions;
    bool allOpen = true;
    for (SizeType i = 0; i < k; ++i) {
        if (isFree(prefix[i])) {
            freePositions.push_back(i);
            allOpen = allOpen && isOpen(prefix[i]);
        }
    }
    if (freePositions.size() == k && allOpen)
        return PickStart();

    SYSDNA strand(prefix);
    // Forbidden marks are not tested here, because ReserveTemplateStrands has forbidden this very
    // strand. Once its walk has failed it is retired, and the next call yields nothing.
    if (freePositions.empty()) {
        const unsigned int v = StrandCode(strand);
        if (!m_vecUsed[v] && !m_vecRetired[v])
            return v;
        return std::nullopt;
    }

    // Every filling of the free positions in ascending order of its code, the first free
    // position most significant; a code at a free position admits only the bases it stands for.
    const bool freeStart = m_Constraints.noFraying && isFree(templ[0]);
    const auto f = static_cast<SYS_INT>(freePositions.size());
    SYSVector<unsigned int> collected;
    for (std::uint64_t s = 0; s < nodeCount(f); ++s) {
        bool admitted = true;
        for (SYS_INT j = 0; j < f; ++j) {
            // Digit j of s in base 4: with f = 2, s = 6 gives c for the first free position (6 >>
            // 2 = 1) and g for the second (6 % 4 = 2).
            const unsigned int h = static_cast<unsigned int>(s >> (2 * (f - 1 - j))) % 4;
            const SYSDNACharEx& code = prefix[freePositions[static_cast<std::size_t>(j)]];
            unsigned int allowed = basesOf(code);
            // If the template's first letter is free, it is the first free position, and noFraying
            // limits it to c or g.
            if (j == 0 && freeStart)
                allowed &= kStrongBases;
            admitted = admitted && (allowed >> h & 1);
            strand[freePositions[static_cast<std::size_t>(j)]] = kBaseLetters[h];
        }
        if (!admitted)
            continue;
        const unsigned int v = StrandCode(strand);
        if (m_vecUsed[v])
            continue;
        if (!m_vecForbidden[v] && !m_vecRetired[v])
            collected.push_back(v);
    }
    if (collected.empty())
        return std::nullopt;
    return collected[m_Rng.PickIndex(collected.size())];
}

std::optional<unsigned int> LiteralUniqueDNAGen::ChooseTemplateSuccessor(const SYSDNAEx& templ, SizeType pos,
                                                                         unsigned int v, bool last)
{
    const SYSDNACharEx& code = templ[pos];
    if (isOpen(code))
        return ChooseSuccessor(v, last);
    if (isFree(code))
        return chooseAmong(v, basesOf(code) & (last ? kStrongBases : kAllBases));

    const unsigned int h = baseDigit(code.letter());
    const unsigned int u = m_vecSuccessor[h][v];
    bool possible = true;
    if (m_vecForbidden[u]) {
        // A forbidden strand may only stand where the template fixes exactly that window.
        const SYSDNA strand = NodeToStrand(u);
        const SizeType first = pos + 1 - static_cast<SizeType>(m_nBaseLength);
        for (SizeType i = 0; i < strand.length(); ++i)
            possible = possible && templ[first + i].IsIdentical(strand[i]);
    }
    if (m_vecUsed[u] || !possible || m_vecTried[h][v])
        return std::nullopt;
    m_vecTried[h][v] = 1;
    return u;
}
