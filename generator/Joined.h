#pragma once

#include <cstddef>
#include <vector>

// The lists one after the other; each is freed once it is copied.
template <class T>
std::vector<T> joined(std::vector<std::vector<T>>& lists)
{
    std::size_t size = 0;
    for (const std::vector<T>& list : lists)
        size += list.size();
    std::vector<T> all;
    all.reserve(size);
    for (std::vector<T>& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
        list = {};
    }
    return all;
}
