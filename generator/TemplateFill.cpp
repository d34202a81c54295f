#include "generator/TemplateFill.h"

#include "sequence/BaseCode.h"

#include <array>
#include <vector>

namespace {

bool isPlainBase(const SYSDNACharEx& code)
{
    return BaseCode::of(code.letter()) != BaseCode::kNone;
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
                if (probe.Matches(SYSDNACharEx(BaseCode::letter(h))))
                    bases[letter] |= static_cast<unsigned char>(1u << h);
        }
        return bases;
    }();
    return table[static_cast<unsigned char>(code.letter())];
}

} // namespace

unsigned int TemplateFill::fill(unsigned int k)
{
    m_context.progress.start(m_templates.size(), 0);
    // A template's start is drawn among the candidates that fit it, read word by word over every
    // word that may hold one, which a dense graph gives fastest.
    const std::uint64_t nodes = std::uint64_t{1} << (2 * k);
    m_walk.build(k, m_context.markLayout(nodes, nodes));
    m_walk.forbidPoolStrands();
    reserveTemplateStrands();
    m_walk.graph().resetMarks();

    SYSVector<std::size_t> done;
    const unsigned int completed =
        m_context.strategy == DesignStrategy::Walk ? completeInOrder(done) : searchInOrder(done);
    for (auto position = done.content().rbegin(); position != done.content().rend(); ++position)
        m_templates.erase(m_templates.begin() + static_cast<std::ptrdiff_t>(*position));
    return completed;
}

unsigned int TemplateFill::completeInOrder(SYSVector<std::size_t>& done)
{
    const SizeType k = m_walk.baseLength();
    std::uint64_t attempts = 0;
    unsigned int completed = 0;
    std::size_t current = 0;
    // Cancellable like de novo generation, since a walk can search exponentially long; templates
    // completed before the cancel still leave the list, as they are in the pool.
    while (completed < m_templates.size() && !m_context.cancelled()) {
        const SYSDNAEx& templ = m_templates[current];
        m_context.progress.setAttempts(++attempts);
        const std::optional<std::uint64_t> start = pickStart(templ);
        if (!start)
            break;
        m_walk.begin(*start);
        const SizeType n = templ.length();
        SYSDNA seq;
        seq.Resize(n, SYSDNAChar('a'));
        const auto successor = [this, &templ, k](SYS_INT w, StrandWalk::Step& step, unsigned int bases) {
            return chooseSuccessor(templ, static_cast<SizeType>(w) + k, step, bases);
        };
        const auto passes = [this, completed](const SYSDNA& candidate) { return m_test.passes(candidate, completed); };
        const StrandWalk::Outcome outcome = m_walk.walk(seq, *start, n, successor, passes);
        if (outcome == StrandWalk::Outcome::Cancelled)
            break;
        if (outcome == StrandWalk::Outcome::Failed)
            continue;
        accept(seq, ++completed, current++, done);
    }
    return completed;
}

unsigned int TemplateFill::searchInOrder(SYSVector<std::size_t>& done)
{
    PrunedSearch search(m_walk.graph(), m_context.pool, m_context.rules,
                        static_cast<std::uint64_t>(m_context.rng.counter()));
    unsigned int completed = 0;
    for (std::size_t current = 0; current < m_templates.size() && !m_context.cancelled(); ++current) {
        m_context.progress.setAttempts(current + 1);
        const std::optional<SYSDNA> found = search.next(patternOf(m_templates[current]), completed, m_context.cancel);
        m_context.progress.setSteps(search.steps());
        if (!found)
            break;
        accept(*found, ++completed, current, done);
    }
    return completed;
}

void TemplateFill::accept(const SYSDNA& seq, unsigned int completed, std::size_t current, SYSVector<std::size_t>& done)
{
    m_context.pool.push_back(seq);
    m_context.progress.setAccepted(completed);
    done.push_back(current);
}

// A fixed position allows its base, a free one those of its code that the rules allow there, as
// the walk chooses them.
PrunedSearch::Pattern TemplateFill::patternOf(const SYSDNAEx& templ) const
{
    const SizeType n = templ.length(), k = m_walk.baseLength();
    PrunedSearch::Pattern pattern{std::vector<unsigned>(n), std::vector<bool>(n, false)};
    SizeType plainRun = 0;
    for (SizeType i = 0; i < n; ++i) {
        const SYSDNACharEx& code = templ[i];
        if (isFree(code))
            pattern.allowed[i] = basesOf(code) & m_context.rules.basesAt(i, n);
        else
            pattern.allowed[i] = 1u << BaseCode::digit(code.letter());
        plainRun = isFree(code) ? 0 : plainRun + 1;
        if (plainRun >= k)
            pattern.fixed[i + 1 - k] = true;
    }
    return pattern;
}

// The windows of k plain bases, by a code rolled along each template.
void TemplateFill::reserveTemplateStrands()
{
    BaseStrandGraph& graph = m_walk.graph();
    const SizeType k = m_walk.baseLength();
    const std::uint64_t mask = graph.nodeCount() - 1;
    for (const SYSDNAEx& templ : m_templates) {
        std::uint64_t code = 0;
        SizeType plainRun = 0;
        for (SizeType i = 0; i < templ.length(); ++i) {
            plainRun = isFree(templ[i]) ? 0 : plainRun + 1;
            code = ((code << 2) | BaseCode::digit(templ[i].letter())) & mask;
            if (plainRun >= k) {
                graph.forbid(code);
                graph.forbid(graph.complement(code));
            }
        }
    }
}

// The prefix's fillings are the candidates whose bases lie, position by position, in the sets
// that the prefix allows: one base at a fixed position, the bases of the code at a free one.
std::optional<std::uint64_t> TemplateFill::pickStart(const SYSDNAEx& templ)
{
    const BaseStrandGraph& graph = m_walk.graph();
    const StartCandidates& candidates = graph.candidates();
    if (candidates.empty())
        return std::nullopt;
    const SizeType k = m_walk.baseLength();
    std::vector<unsigned int> allowed(k);
    SizeType freeCount = 0;
    bool allOpen = true;
    std::uint64_t fixedCode = 0;
    for (SizeType i = 0; i < k; ++i) {
        const SYSDNACharEx& code = templ[i];
        fixedCode = 4 * fixedCode + BaseCode::digit(code.letter());
        if (isFree(code)) {
            ++freeCount;
            allOpen = allOpen && isOpen(code);
            allowed[i] = basesOf(code);
        } else {
            allowed[i] = 1u << BaseCode::digit(code.letter());
        }
    }
    if (freeCount == k && allOpen)
        return m_walk.pickStart(templ.length());

    if (freeCount == 0) {
        if (!graph.isUsed(fixedCode) && !candidates.isRetired(fixedCode))
            return fixedCode;
        return std::nullopt;
    }

    // A used node is always retired here (marks of accepted sequences stay, those of a failed
    // walk go), so the fillings that are neither used, forbidden nor retired are candidates. As
    // the walk's own start, the prefix answers to the rules at its first base alone.
    if (isFree(templ[0]))
        allowed[0] &= m_context.rules.basesAt(0, templ.length());
    const std::uint64_t count = candidates.countMatching(allowed);
    if (count == 0)
        return std::nullopt;
    return candidates.selectMatching(allowed, m_context.rng.PickIndex(count));
}

// A fixed base stands whatever the rules allow at its position: the template gives it.
std::optional<std::uint64_t> TemplateFill::chooseSuccessor(const SYSDNAEx& templ, SizeType pos, StrandWalk::Step& step,
                                                           unsigned int bases)
{
    const SYSDNACharEx& code = templ[pos];
    if (isFree(code))
        return m_walk.chooseAmong(step, basesOf(code) & bases);

    const BaseStrandGraph& graph = m_walk.graph();
    const unsigned int h = BaseCode::digit(code.letter());
    const std::uint64_t u = graph.successor(step.node, h);
    if (graph.isUsed(u) || (step.tried >> h & 1))
        return std::nullopt;
    if (graph.isForbidden(u) && !fixesWindow(templ, pos + 1 - m_walk.baseLength(), u))
        return std::nullopt;
    step.tried |= 1u << h;
    return u;
}

// Whether the template holds exactly the strand v at first ... first + k - 1, case ignored: a
// forbidden strand may only stand where the template fixes that window itself.
bool TemplateFill::fixesWindow(const SYSDNAEx& templ, SizeType first, std::uint64_t v) const
{
    for (SizeType i = m_walk.baseLength(); i-- > 0; v /= 4)
        if (!templ[first + i].IsIdentical(BaseCode::letter(static_cast<unsigned int>(v % 4))))
            return false;
    return true;
}
