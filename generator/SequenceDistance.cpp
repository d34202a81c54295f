#include "generator/SequenceDistance.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

bool sameLetter(char a, char b)
{
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

} // namespace

std::size_t hammingDistanceBelow(std::string_view a, std::string_view b, std::size_t limit)
{
    if (a.size() != b.size())
        return limit;
    std::size_t distance = 0;
    for (std::size_t i = 0; i < a.size() && distance < limit; ++i)
        distance += !sameLetter(a[i], b[i]);
    return std::min(distance, limit);
}

std::size_t editDistanceBelow(std::string_view a, std::string_view b, std::size_t limit)
{
    if (a.size() < b.size())
        std::swap(a, b);
    if (a.size() - b.size() >= limit)
        return limit;
    // row[j] is the distance of a[0, i) to b[0, j); cells outside the band hold `limit`, which
    // no path through the band can beat.
    std::vector<std::size_t> row(b.size() + 1, limit);
    for (std::size_t j = 0; j <= std::min(b.size(), limit); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        const std::size_t first = i > limit ? i - limit : 0;
        const std::size_t last = std::min(b.size(), i + limit);
        std::size_t diagonal = first == 0 ? i - 1 : row[first - 1];
        if (first == 0)
            row[0] = std::min(i, limit);
        else
            row[first - 1] = limit;
        std::size_t best = first == 0 ? row[0] : limit;
        for (std::size_t j = std::max<std::size_t>(first, 1); j <= last; ++j) {
            const std::size_t up = row[j];
            const std::size_t cell =
                std::min({diagonal + !sameLetter(a[i - 1], b[j - 1]), up + 1, row[j - 1] + 1, limit});
            diagonal = up;
            row[j] = cell;
            best = std::min(best, cell);
        }
        if (best >= limit)
            return limit;
    }
    return std::min(row[b.size()], limit);
}
