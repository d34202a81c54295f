#include "framework/AvailableMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>

namespace {

constexpr std::uint64_t kUnbounded = std::numeric_limits<std::uint64_t>::max();

std::uint64_t leftUnder(int resource, std::uint64_t used)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kUnbounded;
    return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

} // namespace

std::uint64_t AvailableMemory::bytes()
{
    const long pageSize = sysconf(_SC_PAGESIZE);
    const auto page = static_cast<std::uint64_t>(pageSize > 0 ? pageSize : 4096);
    // In pages: the address space first, data and stack sixth (what RLIMIT_DATA counts).
    std::uint64_t size = 0, resident = 0, shared = 0, text = 0, library = 0, data = 0;
    std::ifstream("/proc/self/statm") >> size >> resident >> shared >> text >> library >> data;
    const long physicalPages = sysconf(_SC_PHYS_PAGES);
    const std::uint64_t physical = physicalPages > 0 ? static_cast<std::uint64_t>(physicalPages) * page : kUnbounded;
    return std::min({physical, leftUnder(RLIMIT_AS, size * page), leftUnder(RLIMIT_DATA, data * page)});
}
