#include "sequence/StretchSearch.h"

#include <algorithm>
#include <vector>

namespace {

// One row of run lengths: current[k + 1] is the run of equal codes ending at (i, k), previous
// holds row i - 1 in the same layout and index 0 of both is a constant 0. Returns the row's
// largest run.
SizeType fillRow(std::uint8_t xi, const std::uint8_t* y, std::size_t count, const SizeType* previous,
                 SizeType* current)
{
    SizeType rowMax = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const SizeType run = (y[k] == xi) ? previous[k] + 1 : 0;
        current[k + 1] = run;
        rowMax = std::max(rowMax, run);
    }
    return rowMax;
}

} // namespace

Stretch StretchSearch::longestCommonRun(const Codes& x, const Codes& y)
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

Stretch StretchSearch::longestStemBeforeSplit(const Codes& s, const Codes& r)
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
