#include "generator/SYSUniqueDNAGen.h"

#include "framework/SYSException.h"
#include "generator/BitCount.h"
#include "sequence/AsciiCase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>
#include <unordered_set>

namespace {

constexpr SYS_INT kMaxBaseLength = 16;
constexpr std::uint64_t kReservedSequences = 1 << 20;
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
    const auto nodes = static_cast<SYS_DOUBLE>(nodeCount(k));
    return k % 2 ? nodes : nodes - static_cast<SYS_DOUBLE>(nodeCount(k / 2));
}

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
    const char letter = code.Letter();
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

// The bases an ambiguity code stands for, as bits, worked out once for every letter.
unsigned int basesOf(const SYSDNACharEx& code)
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> bases{};
        for (unsigned int letter = 0; letter < 256; ++letter) {
            const SYSDNACharEx probe(static_cast<char>(letter));
            for (unsigned int h = 0; h < 4; ++h)
                if (probe.Matches(SYSDNACharEx(kBaseLetters[h])))
                    bases[letter] |= static_cast<unsigned char>(1u << h);
        }
        return bases;
    }();
    return table[static_cast<unsigned char>(code.Letter())];
}

// The nucleotide of base h, copied rather than validated from a letter.
const SYSDNAChar& baseNucleotide(std::uint64_t h)
{
    static const std::array<SYSDNAChar, 4> nucleotides{'a', 'c', 'g', 't'};
    return nucleotides[h];
}

// Sets a flag for as long as it lives, however the scope is left.
class Running {
public:
    explicit Running(bool& flag) : m_bFlag(flag) { m_bFlag = true; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() { m_bFlag = false; }

private:
    bool& m_bFlag;
};

SYSString message(const char* method, const char* reason)
{
    return SYSString(std::string("SYSUniqueDNAGen::") + method + "(): " + reason);
}

} // namespace

// Fills the per-sequence bound lists that are empty with copies of their scalar bound, and
// empties exactly those again however the run ends.
SYSUniqueDNAGen::BoundLists::BoundLists(SYSUniqueDNAGen& gen, std::size_t count)
{
    const std::array<std::pair<SYSVector<SYS_DOUBLE>*, SYS_DOUBLE>, 4> lists{{{&gen.m_vecGCMin, gen.m_Constraints.gcMin},
                                                                              {&gen.m_vecGCMax, gen.m_Constraints.gcMax},
                                                                              {&gen.m_vecTmMin, gen.m_Constraints.tmMin},
                                                                              {&gen.m_vecTmMax, gen.m_Constraints.tmMax}}};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (lists[i].first->empty()) {
            *lists[i].first = SYSVector<SYS_DOUBLE>(count, lists[i].second);
            m_filled[i] = lists[i].first;
        }
    }
}

SYSUniqueDNAGen::BoundLists::~BoundLists()
{
    for (SYSVector<SYS_DOUBLE>* list : m_filled)
        if (list)
            list->clear();
}

SYSUniqueDNAGen::SYSUniqueDNAGen(SYSVector<SYSDNA>* pPool, SYSVector<SYSDNAEx>* pTemplatePool, const SYS_INT& seed)
    : m_pPool(pPool), m_pTemplatePool(pTemplatePool), m_Rng(seed)
{
}

SYSUniqueDNAGen::SYSUniqueDNAGen(const SYSUniqueDNAGen& other)
    : SYSObjectImpl(other), m_Rng(other.m_Rng)
{
    copyConfiguration(other);
}

SYSUniqueDNAGen& SYSUniqueDNAGen::operator=(const SYSUniqueDNAGen& other)
{
    if (this != &other) {
        SYSObjectImpl::operator=(other);
        copyConfiguration(other);
    }
    return *this;
}

void SYSUniqueDNAGen::copyConfiguration(const SYSUniqueDNAGen& other)
{
    m_pPool = other.m_pPool;
    m_pTemplatePool = other.m_pTemplatePool;
    m_Rng = other.m_Rng;
    m_Constraints = other.m_Constraints;
    m_vecGCMin = other.m_vecGCMin;
    m_vecGCMax = other.m_vecGCMax;
    m_vecTmMin = other.m_vecTmMin;
    m_vecTmMax = other.m_vecTmMax;
    m_dSampleConc = other.m_dSampleConc;
    m_dSaltConc = other.m_dSaltConc;
    m_dFormConc = other.m_dFormConc;
    m_nTmMethod = other.m_nTmMethod;
    m_nFunction = other.m_nFunction;
    m_bCancel.store(other.m_bCancel.load());
}

bool SYSUniqueDNAGen::operator==(const SYSUniqueDNAGen& rhs) const
{
    return SYSDefault::operator==(rhs) && m_pPool == rhs.m_pPool && m_pTemplatePool == rhs.m_pTemplatePool &&
           m_Rng == rhs.m_Rng && m_Constraints == rhs.m_Constraints &&
           m_vecGCMin == rhs.m_vecGCMin && m_vecGCMax == rhs.m_vecGCMax && m_vecTmMin == rhs.m_vecTmMin &&
           m_vecTmMax == rhs.m_vecTmMax && m_dSampleConc == rhs.m_dSampleConc && m_dSaltConc == rhs.m_dSaltConc &&
           m_dFormConc == rhs.m_dFormConc && m_nTmMethod == rhs.m_nTmMethod && m_nFunction == rhs.m_nFunction &&
           m_bCancel.load() == rhs.m_bCancel.load();
}

void SYSUniqueDNAGen::SetTmConditions(SYS_DOUBLE sample, SYS_DOUBLE salt, SYS_DOUBLE formamide, SYS_INT method)
{
    m_dSampleConc = sample;
    m_dSaltConc = salt;
    m_dFormConc = formamide;
    m_nTmMethod = method;
}

void SYSUniqueDNAGen::setRequest(const GenerationRequest& request)
{
    SetRandomSeed(request.randomSeed);
    SetNoOfSeqs(request.counts());
    SetSeqLength(request.lengths());
    SetBaseLength(request.baseLengths());
}

void SYSUniqueDNAGen::operator()()
{
    switch (m_nFunction) {
    case 0:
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
// Validation before a run

std::uint64_t SYSUniqueDNAGen::checkDeNovoRequest(const SYSVector<unsigned int>& counts,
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
    const std::array<std::pair<const SYSVector<SYS_DOUBLE>*, const char*>, 4> lists{
        {{&m_vecGCMin, "SYSUniqueDNAGen::GenerateDNA(): Invalid length of m_vecGCMin!"},
         {&m_vecGCMax, "SYSUniqueDNAGen::GenerateDNA(): Invalid length of m_vecGCMax!"},
         {&m_vecTmMin, "SYSUniqueDNAGen::GenerateDNA(): Invalid length of m_vecTmMin!"},
         {&m_vecTmMax, "SYSUniqueDNAGen::GenerateDNA(): Invalid length of m_vecTmMax!"}}};
    for (const auto& [list, text] : lists)
        if (!list->empty() && list->size() != requested)
            throw SYSException(text);
    validateGroups(lengths, baseLengths);
    validateBaseGCBounds("GenerateDNA");
    return requested;
}

bool SYSUniqueDNAGen::checkTemplateRequest(unsigned int k) const
{
    if (!m_pPool)
        throw SYSException("SYSUniqueDNAGen::FillTemplates(): Invalid pool pointer!");
    if (!m_pTemplatePool)
        throw SYSException("SYSUniqueDNAGen::FillTemplates(): Invalid template pool pointer!");
    if (m_pTemplatePool->empty() || k == 0)
        return false;
    validateTemplates(k);
    validateBaseGCBounds("FillTemplates");
    return true;
}

void SYSUniqueDNAGen::validateGroups(const SYSVector<unsigned int>& lengths,
                                     const SYSVector<unsigned int>& baseLengths) const
{
    // The run ends at the first group of base length 0; later groups are never made.
    for (std::size_t g = 0; g < baseLengths.size() && baseLengths[g] > 0; ++g) {
        if (baseLengths[g] > kMaxBaseLength)
            throw SYSException(message("GenerateDNA", "Invalid base length!"));
        if (lengths[g] < baseLengths[g])
            throw SYSException(message("GenerateDNA", "Sequence length below base length!"));
    }
}

void SYSUniqueDNAGen::validateTemplates(unsigned int k) const
{
    if (k > kMaxBaseLength)
        throw SYSException(message("FillTemplates", "Invalid base length!"));
    for (const SYSDNAEx& templ : *m_pTemplatePool) {
        if (templ.Length() < k)
            throw SYSException(message("FillTemplates", "Template shorter than base length!"));
        if (!templ.IsConvertible())
            throw SYSException(message("FillTemplates", "Invalid template letter!"));
    }
}

void SYSUniqueDNAGen::validateBaseGCBounds(const char* method) const
{
    if (m_Constraints.baseGCMin > m_Constraints.baseGCMax)
        throw SYSException(message(method, "Base strand GC minimum above maximum!"));
}

void SYSUniqueDNAGen::validateBoundLists(const char* method) const
{
    for (std::size_t i = 0; i < m_vecGCMin.size() && i < m_vecGCMax.size(); ++i)
        if (m_vecGCMin[i] > m_vecGCMax[i])
            throw SYSException(message(method, "GC minimum above maximum!"));
    for (std::size_t i = 0; i < m_vecTmMin.size() && i < m_vecTmMax.size(); ++i)
        if (m_vecTmMin[i] > m_vecTmMax[i])
            throw SYSException(message(method, "Tm minimum above maximum!"));
}

std::uint64_t SYSUniqueDNAGen::attemptsAllowed(const SYSVector<unsigned int>& lengths,
                                               const SYSVector<unsigned int>& baseLengths) const
{
    std::uint64_t total = 0;
    for (std::size_t g = 0; g < lengths.size(); ++g) {
        const SYS_DOUBLE usable = usableNodes(static_cast<SYS_INT>(baseLengths[g]));
        total += static_cast<std::uint64_t>(std::ceil(usable / (2.0 * (lengths[g] - baseLengths[g]) + 2.0)));
    }
    return total;
}

// ---------------------------------------------------------------------------------------------
// De novo generation

unsigned int SYSUniqueDNAGen::GenerateDNA(SYSVector<unsigned int>& counts, const SYSVector<unsigned int>& lengths,
                                          const SYSVector<unsigned int>& baseLengths)
{
    const std::uint64_t requested = checkDeNovoRequest(counts, lengths, baseLengths);
    const BoundLists boundLists(*this, requested);
    validateBoundLists("GenerateDNA");

    m_nSteps = 0;
    const std::uint64_t allowed = attemptsAllowed(lengths, baseLengths);
    m_progress.start(requested, allowed);
    m_homology.reset(m_pPool, m_Constraints.maxHomology);
    const Running running(m_bRunning);
    // Room for the sequences the run can add (within reason), so the pool is not copied as it
    // grows.
    m_pPool->reserve(m_pPool->size() + std::min({requested, allowed, kReservedSequences}));
    std::uint64_t attempts = 0;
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
        if ((g == 0 || k != previous) && !prepareGraph())
            return 0;
        const std::optional<unsigned int> addedInGroup = generateGroup(counts[g], n, added, attempts);
        if (!addedInGroup)
            return 0;
        counts[g] -= *addedInGroup;
        added += *addedInGroup;
    }
    return added;
}

bool SYSUniqueDNAGen::prepareGraph()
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

std::optional<unsigned int> SYSUniqueDNAGen::generateGroup(unsigned int count, SizeType n, unsigned int added,
                                                           std::uint64_t& attempts)
{
    unsigned int addedInGroup = 0;
    SYSDNA seq;
    seq.Resize(n, SYSDNAChar('a'));
    const auto successor = [this](SYS_INT, PathStep& step, bool last) { return ChooseSuccessor(step, last); };
    // A group that asks for no sequence makes no attempt.
    for (std::uint64_t attempt = 0; static_cast<SYS_DOUBLE>(attempt) < m_dCapacity && addedInGroup != count;
         ++attempt) {
        m_progress.setAttempts(++attempts);
        const std::optional<std::uint64_t> start = PickStart();
        if (!start)
            break;
        const std::uint64_t t = *start;
        MarkUsed(t);
        Retire(t);
        MarkUsed(m_graph.complement(t));
        const WalkOutcome outcome = walk(seq, t, n, added + addedInGroup, successor);
        if (outcome == WalkOutcome::Cancelled)
            return std::nullopt;
        if (outcome == WalkOutcome::Completed) {
            m_pPool->push_back(seq);
            ++addedInGroup;
            m_progress.setAccepted(added + addedInGroup);
        }
    }
    return addedInGroup;
}

template <class Successor>
SYSUniqueDNAGen::WalkOutcome SYSUniqueDNAGen::walk(SYSDNA& seq, std::uint64_t t, SizeType n, SizeType index,
                                                   Successor successor)
{
    const SYS_INT span = static_cast<SYS_INT>(n) - m_nBaseLength;
    SYS_INT w = 0;
    m_vecPath.clear();
    m_vecPath.push_back({t, 0});
    while (w < span) {
        if (IsCancelled())
            return WalkOutcome::Cancelled;
        m_progress.setSteps(++m_nSteps);
        const bool last = m_Constraints.noFraying && w == span - 1;
        bool failed = true;
        if (const std::optional<std::uint64_t> u = successor(w, m_vecPath.back(), last)) {
            MarkUsed(*u);
            MarkUsed(m_graph.complement(*u));
            ++w;
            t = *u;
            m_vecPath.push_back({t, 0});
            if (w == span) {
                writePath(seq);
                failed = !CompletionTest(seq, index);
            } else {
                failed = false;
            }
        }
        if (!failed)
            continue;
        Unmark(t);
        Unmark(m_graph.complement(t));
        m_vecPath.back().tried = 0;
        if (w == 0)
            break;
        --w;
        m_vecPath.pop_back();
        t = m_vecPath.back().node;
    }
    drain();
    return w > 0 ? WalkOutcome::Completed : WalkOutcome::Failed;
}

// The sequence spelt by the path: the first strand, then the last base of every later one.
void SYSUniqueDNAGen::writePath(SYSDNA& seq) const
{
    WriteStrand(seq, 0, m_vecPath.front().node);
    const auto k = static_cast<SizeType>(m_nBaseLength);
    for (std::size_t w = 1; w < m_vecPath.size(); ++w)
        seq[static_cast<SizeType>(w) + k - 1] = baseNucleotide(m_vecPath[w].node & 3);
}

void SYSUniqueDNAGen::drain()
{
    for (const PathStep& step : m_vecPath) {
        Retire(step.node);
        Retire(m_graph.complement(step.node));
    }
    m_vecPath.clear();
}

// ---------------------------------------------------------------------------------------------
// Base-strand graph

void SYSUniqueDNAGen::BuildGraph()
{
    m_dNodes = static_cast<SYS_DOUBLE>(nodeCount(m_nBaseLength));
    m_graph.build(static_cast<unsigned int>(m_nBaseLength), StrandRules());
}

unsigned int SYSUniqueDNAGen::ExtraxtBaseStrands(SYS_INT k)
{
    if (!m_pPool)
        throw SYSException("SYSUniqueDNAGen::ExtraxtBaseStrands(): Invalid pool pointer!");
    const SYSVector<SYSDNA>& pool = *m_pPool;
    return ExtraxtBaseStrands(pool.begin(), pool.end(), k);
}

// Distinct as the sequences compare: case ignored, the invalid marker a letter of its own.
unsigned int SYSUniqueDNAGen::ExtraxtBaseStrands(SYSVector<SYSDNA>::const_iterator first,
                                                 SYSVector<SYSDNA>::const_iterator last, SYS_INT k)
{
    if (!m_pPool)
        throw SYSException("SYSUniqueDNAGen::ExtraxtBaseStrands(): Invalid pool pointer!");
    m_vecBaseStrands.clear();
    const auto length = static_cast<SizeType>(k);
    std::unordered_set<std::string> seen;
    for (auto sequence = first; sequence != last; ++sequence) {
        if (sequence->Length() < length)
            continue;
        std::string letters = sequence->text();
        std::transform(letters.begin(), letters.end(), letters.begin(), toLowerAscii);
        for (SizeType i = 0; i <= sequence->Length() - length; ++i)
            if (seen.insert(letters.substr(i, length)).second)
                m_vecBaseStrands.push_back(sequence->SubSequence(i, length));
    }
    return static_cast<unsigned int>(m_vecBaseStrands.size());
}

// Every window of every pool sequence, and its reverse complement, by a code rolled along the
// sequence.
void SYSUniqueDNAGen::MarkPool()
{
    const auto k = static_cast<SizeType>(m_nBaseLength);
    const std::uint64_t mask = nodeCount(m_nBaseLength) - 1;
    for (const SYSDNA& sequence : *m_pPool) {
        std::uint64_t code = 0;
        for (SizeType i = 0; i < sequence.Length(); ++i) {
            code = ((code << 2) | baseDigit(sequence[i].Letter())) & mask;
            if (i + 1 >= k) {
                Forbid(code);
                Forbid(m_graph.complement(code));
            }
        }
    }
}

void SYSUniqueDNAGen::ResetMarks()
{
    m_graph.resetMarks();
}

std::optional<std::uint64_t> SYSUniqueDNAGen::PickStart()
{
    StartCandidates& candidates = m_graph.candidates();
    while (!candidates.empty()) {
        const std::uint64_t v = candidates.select(m_Rng.PickIndex(candidates.size()));
        const unsigned int first = m_graph.coding().firstBase(v);
        if (m_Constraints.noFraying && (first == 0 || first == 3)) {
            Retire(v);
            continue;
        }
        return v;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> SYSUniqueDNAGen::ChooseSuccessor(PathStep& step, bool last)
{
    return chooseAmong(step, last ? kStrongBases : kAllBases);
}

// ChooseSuccessor over the bases in the bit set `bases`, collected in ascending order.
std::optional<std::uint64_t> SYSUniqueDNAGen::chooseAmong(PathStep& step, unsigned int bases)
{
    unsigned int open = m_graph.openSuccessors(step.node) & bases & ~step.tried;
    if (open == 0)
        return std::nullopt;
    for (std::uint64_t i = m_Rng.PickIndex(std::uint64_t{bitCount(open)}); i > 0; --i)
        open &= open - 1;
    const auto h = static_cast<unsigned int>(std::countr_zero(open));
    step.tried |= 1u << h;
    return m_graph.successor(step.node, h);
}

std::uint64_t SYSUniqueDNAGen::StrandCode(const SYSDNA& strand) const
{
    std::uint64_t code = 0;
    for (const SYSDNAChar& nucleotide : strand)
        code = 4 * code + baseDigit(nucleotide.Letter());
    return code;
}

SYSDNA SYSUniqueDNAGen::NodeToStrand(std::uint64_t v) const
{
    std::string letters(static_cast<std::size_t>(m_nBaseLength), 'a');
    for (auto position = letters.rbegin(); position != letters.rend(); ++position, v /= 4)
        *position = kBaseLetters[v % 4];
    return SYSDNA(letters.c_str());
}

void SYSUniqueDNAGen::WriteStrand(SYSDNA& seq, SizeType pos, std::uint64_t v) const
{
    for (SizeType i = static_cast<SizeType>(m_nBaseLength); i-- > 0; v /= 4)
        seq[pos + i] = baseNucleotide(v % 4);
}

// ---------------------------------------------------------------------------------------------
// Acceptance tests

BaseStrandGraph::Rules SYSUniqueDNAGen::StrandRules() const
{
    BaseStrandGraph::Rules rules;
    rules.noGGG = m_Constraints.noGGG != 0;
    rules.noAUG = m_Constraints.noAUG != 0;
    rules.noGUG = m_Constraints.noGUG != 0;
    rules.noUUG = m_Constraints.noUUG != 0;
    if (m_Constraints.baseGCMin > 0 || m_Constraints.baseGCMax < 1)
        for (SYS_INT c = 0; c <= m_nBaseLength; ++c)
            rules.gcAllowed.push_back(BaseGCAllowed(static_cast<unsigned int>(c)));
    return rules;
}

// The GC content of a strand depends on its number of c and g alone; this one is computed as
// that of any strand with so many.
bool SYSUniqueDNAGen::BaseGCAllowed(unsigned int gcCount) const
{
    const std::string letters = std::string(gcCount, 'g') + std::string(static_cast<std::size_t>(m_nBaseLength) - gcCount, 'a');
    const SYS_DOUBLE c = SYSDNA(letters.c_str()).GCContent();
    return m_Constraints.baseGCMin <= c && c <= m_Constraints.baseGCMax;
}

bool SYSUniqueDNAGen::CompletionTest(const SYSDNA& seq, SizeType i)
{
    const SYS_DOUBLE gc = seq.GCContent();
    const SYS_DOUBLE tm = seq.Tm(m_dSampleConc, m_dSaltConc, m_dFormConc, static_cast<TmMethod>(m_nTmMethod));
    if (gc < m_vecGCMin[i] || gc > m_vecGCMax[i] || tm < m_vecTmMin[i] || tm > m_vecTmMax[i])
        return false;
    if (m_Constraints.maxHomology < 1.0) {
        // Within a run the pool only grows, so the filter keeps the codes of what it has seen.
        if (!m_bRunning || !m_homology.follows(m_pPool, m_Constraints.maxHomology))
            m_homology.reset(m_pPool, m_Constraints.maxHomology);
        return !m_homology.exceedsBound(seq);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Template filling

unsigned int SYSUniqueDNAGen::FillTemplates(unsigned int k)
{
    if (!checkTemplateRequest(k))
        return 0;
    SYSVector<SYSDNAEx>& templates = *m_pTemplatePool;
    const BoundLists boundLists(*this, templates.size());
    validateBoundLists("FillTemplates");

    m_nSteps = 0;
    m_progress.start(templates.size(), 0);
    m_homology.reset(m_pPool, m_Constraints.maxHomology);
    const Running running(m_bRunning);
    m_nBaseLength = static_cast<SYS_INT>(k);
    BuildGraph();
    MarkPool();
    ReserveTemplateStrands();
    ResetMarks();

    SYSVector<std::size_t> done;
    const unsigned int completed = completeInOrder(templates, done);
    for (auto position = done.content().rbegin(); position != done.content().rend(); ++position)
        templates.erase(templates.begin() + static_cast<std::ptrdiff_t>(*position));
    return completed;
}

unsigned int SYSUniqueDNAGen::completeInOrder(const SYSVector<SYSDNAEx>& templates, SYSVector<std::size_t>& done)
{
    const auto k = static_cast<SizeType>(m_nBaseLength);
    std::uint64_t attempts = 0;
    unsigned int completed = 0;
    std::size_t current = 0;
    // Cancellable like de novo generation, since a walk can search exponentially long; templates
    // completed before the cancel still leave the list, as they are in the pool.
    while (completed < templates.size() && !IsCancelled()) {
        const SYSDNAEx& templ = templates[current];
        m_progress.setAttempts(++attempts);
        const std::optional<std::uint64_t> start = PickTemplateStart(templ);
        if (!start)
            break;
        const std::uint64_t t = *start;
        Retire(t);
        const SizeType n = templ.Length();
        SYSDNA seq;
        seq.Resize(n, SYSDNAChar('a'));
        MarkUsed(t);
        MarkUsed(m_graph.complement(t));
        const auto successor = [this, &templ, k](SYS_INT w, PathStep& step, bool last) {
            return ChooseTemplateSuccessor(templ, static_cast<SizeType>(w) + k, step, last);
        };
        const WalkOutcome outcome = walk(seq, t, n, completed, successor);
        if (outcome == WalkOutcome::Cancelled)
            break;
        if (outcome == WalkOutcome::Failed)
            continue;
        m_pPool->push_back(seq);
        ++completed;
        m_progress.setAccepted(completed);
        done.push_back(current);
        ++current;
    }
    return completed;
}

// The windows of k plain bases, by a code rolled along each template.
void SYSUniqueDNAGen::ReserveTemplateStrands()
{
    const auto k = static_cast<SizeType>(m_nBaseLength);
    const std::uint64_t mask = nodeCount(m_nBaseLength) - 1;
    for (const SYSDNAEx& templ : *m_pTemplatePool) {
        std::uint64_t code = 0;
        SizeType plainRun = 0;
        for (SizeType i = 0; i < templ.Length(); ++i) {
            plainRun = isFree(templ[i]) ? 0 : plainRun + 1;
            code = ((code << 2) | baseDigit(templ[i].Letter())) & mask;
            if (plainRun >= k) {
                Forbid(code);
                Forbid(m_graph.complement(code));
            }
        }
    }
}

// The prefix's fillings are the candidates whose bases lie, position by position, in the sets
// that the prefix allows: one base at a fixed position, the bases of the code at a free one.
std::optional<std::uint64_t> SYSUniqueDNAGen::PickTemplateStart(const SYSDNAEx& templ)
{
    const StartCandidates& candidates = m_graph.candidates();
    if (candidates.empty())
        return std::nullopt;
    const auto k = static_cast<SizeType>(m_nBaseLength);
    std::vector<unsigned int> allowed(k);
    SizeType freeCount = 0;
    bool allOpen = true;
    for (SizeType i = 0; i < k; ++i) {
        const SYSDNACharEx& code = templ[i];
        if (isFree(code)) {
            ++freeCount;
            allOpen = allOpen && isOpen(code);
            allowed[i] = basesOf(code);
        } else {
            allowed[i] = 1u << baseDigit(code.Letter());
        }
    }
    if (freeCount == k && allOpen)
        return PickStart();

    if (freeCount == 0) {
        const std::uint64_t v = StrandCode(SYSDNA(templ.SubSequence(0, k)));
        if (!m_graph.isUsed(v) && !candidates.isRetired(v))
            return v;
        return std::nullopt;
    }

    // A used node is always retired here (marks of accepted sequences stay, those of a failed
    // walk go), so the fillings that are neither used, forbidden nor retired are candidates.
    if (m_Constraints.noFraying && isFree(templ[0]))
        allowed[0] &= kStrongBases;
    const std::uint64_t count = candidates.countMatching(allowed);
    if (count == 0)
        return std::nullopt;
    return candidates.selectMatching(allowed, m_Rng.PickIndex(count));
}

std::optional<std::uint64_t> SYSUniqueDNAGen::ChooseTemplateSuccessor(const SYSDNAEx& templ, SizeType pos,
                                                                      PathStep& step, bool last)
{
    const SYSDNACharEx& code = templ[pos];
    if (isOpen(code))
        return ChooseSuccessor(step, last);
    if (isFree(code))
        return chooseAmong(step, basesOf(code) & (last ? kStrongBases : kAllBases));

    const unsigned int h = baseDigit(code.Letter());
    const std::uint64_t u = m_graph.successor(step.node, h);
    if (m_graph.isUsed(u) || (step.tried >> h & 1))
        return std::nullopt;
    if (m_graph.isForbidden(u) && !fixesWindow(templ, pos + 1 - static_cast<SizeType>(m_nBaseLength), u))
        return std::nullopt;
    step.tried |= 1u << h;
    return u;
}

// Whether the template holds exactly the strand v at first ... first + k - 1, case ignored: a
// forbidden strand may only stand where the template fixes that window itself.
bool SYSUniqueDNAGen::fixesWindow(const SYSDNAEx& templ, SizeType first, std::uint64_t v) const
{
    for (SizeType i = static_cast<SizeType>(m_nBaseLength); i-- > 0; v /= 4)
        if (!templ[first + i].IsIdentical(kBaseLetters[v % 4]))
            return false;
    return true;
}
