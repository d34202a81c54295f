#include "sequence/StretchSearch.h"

#include "sequence/CommonRunTree.h"
#include "sequence/SuffixAutomaton.h"

#include <algorithm>
#include <vector>

namespace {

// One row of run lengths: current[k + 1] is the run of equal codes ending at (i, k), previous
// holds row i - 1 in the same layout and index 0 of both is a constant 0. Returns the row's
// largest run.
SizeType fillRow(std::uint8_t xi, const std::uint8_t* y, std::size_t count, const SizeType* previous, SizeType* current)
{
    SizeType rowMax = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const SizeType run = (y[k] == xi) ? previous[k] + 1 : 0;
        current[k + 1] = run;
        rowMax = std::max(rowMax, run);
    }
    return rowMax;
}

// Below this many cells the table is quicker than building an automaton. Up to this many
// positions the automaton is quicker than the tree; beyond them its 80 bytes a position leave
// the cache, its stem search may follow long chains of links, and the compact tree wins.
constexpr std::size_t kRowsUpTo = 1 << 10;
constexpr std::size_t kAutomatonUpTo = 1 << 17;

enum class Method { Rows, Automaton, Tree };

Method methodFor(const StretchSearch::Codes& x, const StretchSearch::Codes& y)
{
    if (x.size() * y.size() <= kRowsUpTo)
        return Method::Rows;
    return x.size() + y.size() <= kAutomatonUpTo ? Method::Automaton : Method::Tree;
}

} // namespace

Stretch StretchSearch::longestCommonRun(const Codes& x, const Codes& y)
{
    switch (methodFor(x, y)) {
    case Method::Rows:
        return longestCommonRunByRows(x, y);
    case Method::Automaton:
        return longestCommonRunByAutomaton(x, y);
    case Method::Tree:
        break;
    }
    return longestCommonRunByTree(x, y);
}

Stretch StretchSearch::longestStemBeforeSplit(const Codes& s, const Codes& r)
{
    switch (methodFor(s, r)) {
    case Method::Rows:
        return longestStemBeforeSplitByRows(s, r);
    case Method::Automaton:
        return longestStemBeforeSplitByAutomaton(s, r);
    case Method::Tree:
        break;
    }
    return longestStemBeforeSplitByTree(s, r);
}

std::pair<Stretch, Stretch> StretchSearch::stemAndCommonRun(const Codes& s, const Codes& r)
{
    switch (methodFor(s, r)) {
    case Method::Rows:
        return {longestStemBeforeSplitByRows(s, r), longestCommonRunByRows(s, r)};
    case Method::Automaton:
        return {longestStemBeforeSplitByAutomaton(s, r), longestCommonRunByAutomaton(s, r)};
    case Method::Tree:
        break;
    }
    return stemAndCommonRunByTree(s, r);
}

// Row i's longest run ends at x[i] and, among the runs ending there, the one on the largest
// diagonal at the last end in y of the longest match read up to x[i]. The row wins as the
// table's rows do: longer, or as long on a larger diagonal.
Stretch StretchSearch::longestCommonRunByAutomaton(const Codes& x, const Codes& y)
{
    Stretch best;
    if (x.empty() || y.empty())
        return best;
    const SuffixAutomaton automaton(y);
    SuffixAutomaton::Walk walk(automaton);
    long long bestDiagonal = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        walk.read(x[i]);
        const SizeType run = walk.length();
        if (run == 0 || run < best.length)
            continue;
        const std::size_t k = automaton.state(walk.state()).lastEnd;
        const long long diagonal = static_cast<long long>(k) - static_cast<long long>(i);
        if (run > best.length || diagonal > bestDiagonal) {
            best = {run, static_cast<SizeType>(i + 1 - run), static_cast<SizeType>(k + 1 - run)};
            bestDiagonal = diagonal;
        }
    }
    return best;
}

// Row i may only use ends k <= |s| - 2 - i in r: the longest match read up to s[i] is cut back,
// along the links, to the longest suffix that ends early enough in r. Rows that cannot beat the
// best so far (a stem ending at s[i] is at most |s| - 1 - i long) are not searched.
Stretch StretchSearch::longestStemBeforeSplitByAutomaton(const Codes& s, const Codes& r)
{
    const std::size_t length = s.size();
    Stretch best;
    if (length < 2)
        return best;
    const SuffixAutomaton automaton(r);
    SuffixAutomaton::Walk walk(automaton);
    for (std::size_t i = 0; i + 1 < length; ++i) {
        walk.read(s[i]);
        const std::size_t bound = length - 2 - i;
        if (std::min<std::size_t>(walk.length(), bound + 1) <= best.length)
            continue;
        std::int32_t state = walk.state();
        SizeType run = walk.length();
        while (automaton.state(state).firstEnd > bound) {
            state = automaton.state(state).link;
            run = automaton.state(state).length;
            if (run <= best.length)
                break;
        }
        if (run > best.length)
            best = {run, static_cast<SizeType>(i + 1 - run), 0};
    }
    return best;
}

namespace {

using Node = CommonRunTree::Node;

// The cells of the table holding the longest run lie in the deepest nodes that hold ends in both
// strings; in each, the one on the largest diagonal is at its first end in x and its last in y.
// Nodes win as the table's rows do: deeper, or as deep on a larger diagonal, or on the same one
// at a smaller i.
class CommonRunChoice {
public:
    void offer(const Node& node)
    {
        if (node.firstEndX == CommonRunTree::kNone || node.firstEndY == CommonRunTree::kNone ||
            node.depth < m_best.length)
            return;
        const long long diagonal = static_cast<long long>(node.lastEndY) - static_cast<long long>(node.firstEndX);
        if (node.depth == m_best.length &&
            (diagonal < m_diagonal || (diagonal == m_diagonal && node.firstEndX >= m_end)))
            return;
        m_best = {node.depth, node.firstEndX + 1 - node.depth, node.lastEndY + 1 - node.depth};
        m_diagonal = diagonal;
        m_end = node.firstEndX;
    }
    Stretch best() const { return m_best; }

private:
    Stretch m_best;
    long long m_diagonal = 0;
    SizeType m_end = 0;
};

// A run ending at s[i] and r[k] may serve as a stem when i + k <= |s| - 2: a node offers its
// first end in s against its first end in r. The deepest such node wins, then the smallest i.
class StemChoice {
public:
    explicit StemChoice(SizeType length) : m_length(length) {}
    void offer(const Node& node)
    {
        if (node.firstEndX == CommonRunTree::kNone || node.firstEndY == CommonRunTree::kNone ||
            std::uint64_t{node.firstEndX} + node.firstEndY + 2 > m_length || node.depth < m_best.length)
            return;
        if (node.depth == m_best.length && node.firstEndX >= m_end)
            return;
        m_best = {node.depth, node.firstEndX + 1 - node.depth, 0};
        m_end = node.firstEndX;
    }
    Stretch best() const { return m_best; }

private:
    SizeType m_length;
    Stretch m_best;
    SizeType m_end = 0;
};

} // namespace

Stretch StretchSearch::longestCommonRunByTree(const Codes& x, const Codes& y)
{
    CommonRunChoice choice;
    CommonRunTree(x, y).forEachNode([&](const Node& node) { choice.offer(node); });
    return choice.best();
}

Stretch StretchSearch::longestStemBeforeSplitByTree(const Codes& s, const Codes& r)
{
    StemChoice choice(static_cast<SizeType>(s.size()));
    CommonRunTree(s, r).forEachNode([&](const Node& node) { choice.offer(node); });
    return choice.best();
}

std::pair<Stretch, Stretch> StretchSearch::stemAndCommonRunByTree(const Codes& s, const Codes& r)
{
    StemChoice stem(static_cast<SizeType>(s.size()));
    CommonRunChoice run;
    CommonRunTree(s, r).forEachNode([&](const Node& node) {
        stem.offer(node);
        run.offer(node);
    });
    return {stem.best(), run.best()};
}

Stretch StretchSearch::longestCommonRunByRows(const Codes& x, const Codes& y)
{
    const std::size_t m = y.size();
    Stretch best;
    long long bestDiagonal = 0;
    std::vector<SizeType> previous(m + 1, 0);
    std::vector<SizeType> current(m + 1, 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const SizeType rowMax = fillRow(x[i], y.data(), m, previous.data(), current.data());
        if (rowMax > 0 && rowMax >= best.length) {
            // The last cell of the row holding rowMax lies on the row's largest diagonal.
            std::size_t end = m;
            while (current[end] != rowMax)
                --end;
            const std::size_t k = end - 1;
            const long long diagonal = static_cast<long long>(k) - static_cast<long long>(i);
            if (rowMax > best.length || diagonal > bestDiagonal) {
                best = {rowMax, static_cast<SizeType>(i + 1 - rowMax), static_cast<SizeType>(k + 1 - rowMax)};
                bestDiagonal = diagonal;
            }
        }
        std::swap(previous, current);
    }
    return best;
}

Stretch StretchSearch::longestStemBeforeSplitByRows(const Codes& s, const Codes& r)
{
    const std::size_t length = s.size();
    Stretch best;
    std::vector<SizeType> previous(length + 1, 0);
    std::vector<SizeType> current(length + 1, 0);
    for (std::size_t i = 0; i + 1 < length; ++i) {
        // Row i needs the cells k <= length - 2 - i only, and they read row i - 1 at k - 1.
        const SizeType rowMax = fillRow(s[i], r.data(), length - 1 - i, previous.data(), current.data());
        if (rowMax > best.length)
            best = {rowMax, static_cast<SizeType>(i + 1 - rowMax), 0};
        std::swap(previous, current);
    }
    return best;
}

SizeType StretchSearch::matchCount(const Codes& x, const Codes& y, SizeType shiftOther, SizeType shiftThis)
{
    if (shiftOther >= y.size() || shiftThis >= x.size())
        return 0;
    const std::size_t overlap = std::min(y.size() - shiftOther, x.size() - shiftThis);
    const std::uint8_t* a = x.data() + shiftThis;
    const std::uint8_t* b = y.data() + shiftOther;
    SizeType count = 0;
    for (std::size_t j = 0; j < overlap; ++j)
        count += (a[j] == b[j]);
    return count;
}

SizeType StretchSearch::maxMatchCount(const Codes& x, const Codes& y)
{
    SizeType best = 0;
    for (std::size_t shiftOther = 1; shiftOther < y.size(); ++shiftOther)
        best = std::max(best, matchCount(x, y, static_cast<SizeType>(shiftOther), 0));
    for (std::size_t shiftThis = 0; shiftThis < x.size(); ++shiftThis)
        best = std::max(best, matchCount(x, y, 0, static_cast<SizeType>(shiftThis)));
    return best;
}
