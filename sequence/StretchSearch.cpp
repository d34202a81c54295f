#include "sequence/StretchSearch.h"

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

// Below this many cells the table is quicker than building an automaton.
constexpr std::size_t kRowsUpTo = 1 << 10;

bool byRows(const StretchSearch::Codes& x, const StretchSearch::Codes& y)
{
    return x.size() * y.size() <= kRowsUpTo;
}

} // namespace

Stretch StretchSearch::longestCommonRun(const Codes& x, const Codes& y)
{
    return byRows(x, y) ? longestCommonRunByRows(x, y) : longestCommonRunByAutomaton(x, y);
}

Stretch StretchSearch::longestStemBeforeSplit(const Codes& s, const Codes& r)
{
    return byRows(s, r) ? longestStemBeforeSplitByRows(s, r) : longestStemBeforeSplitByAutomaton(s, r);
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
