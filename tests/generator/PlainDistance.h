#pragma once

#include "generator/ClosePairs.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

// The plain distances that the fast ones are tested against: every position compared, the whole
// dynamic-programming table filled.
inline std::size_t plainEditDistance(const std::string& a, const std::string& b)
{
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j)
            d[i][j] = std::min({d[i - 1][j - 1] + (std::tolower(a[i - 1]) != std::tolower(b[j - 1])), d[i - 1][j] + 1,
                                d[i][j - 1] + 1});
    return d[a.size()][b.size()];
}

inline std::size_t plainHamming(const std::string& a, const std::string& b)
{
    std::size_t distance = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        distance += std::tolower(a[i]) != std::tolower(b[i]);
    return distance;
}

// Whether a sequence of `earlier` is closer to text than the distance.
inline bool plainHasCloser(const std::vector<std::string>& earlier, const std::string& text, DistanceKind kind,
                    std::size_t minDistance)
{
    for (const std::string& other : earlier) {
        if (kind == DistanceKind::Hamming && other.size() != text.size())
            continue;
        if ((kind == DistanceKind::Hamming ? plainHamming(text, other) : plainEditDistance(text, other)) < minDistance)
            return true;
    }
    return false;
}
